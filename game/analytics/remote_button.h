#pragma once
// The cross-promotion button: shows the scene's default picture and link until the remote
// ones are loaded, then the remote ones; a press opens the link with the system.
//
// The picture goes to `img`, the scene's binding to the button's image element (it receives
// the picture to show: encoded bytes, size, rectangle and pivot).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/analytics/cross_promo_picture.h"

class RemoteButton : public engine::Component {
 public:
  using ShowPicture = std::function<void(const CrossPromoPicture&)>;

  ShowPicture img;
  std::string link;

  // Bound to the button's click. Only web and store addresses are handed to the system: the
  // link comes from the remote configuration.
  void PressButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GetRemoteInfo();
  void Show(const CrossPromoPicture& picture);

  engine::Connections connections_;
};
