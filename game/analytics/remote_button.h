#pragma once
// The cross-promotion button: shows the scene's default picture and link until the remote
// ones are loaded, then the remote ones. A press opens the link with the system, behind the
// parents' gate like every other way out of the game.
//
// The picture goes to `img`, the scene's binding to the button's image element (it receives
// the picture to show: encoded bytes, size, rectangle and pivot). `face` is the visible button:
// it is shown only while the link is one the system would open, so a child never meets a
// button that does nothing. The component sits on an object that stays active, so it hears
// the remote link arrive while the face is hidden.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/analytics/cross_promo_picture.h"

class AfterGate;

class RemoteButton : public engine::Component {
 public:
  using ShowPicture = std::function<void(const CrossPromoPicture&)>;

  ShowPicture img;
  std::string link;
  engine::Handle<engine::GameObject> face;
  engine::Handle<AfterGate> gate;  // the parents' gate in front of the link

  // Bound to the button's click. Only web and store addresses are handed to the system (the
  // link comes from the remote configuration), and only once the gate is passed.
  void PressButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GetRemoteInfo();
  void Show(const CrossPromoPicture& picture, std::string newLink);

  engine::Connections connections_;
};
