#pragma once
// The privacy-options button of the parental area: hidden until the consent service says the
// user may change their consent (only where privacy options are required); a press loads and
// shows the consent form again.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace Vantora {

class ModifyConsentButton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _buttonObject;

  void ButtonClick();
  void OnConsentFormModificationEnabled();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection enabled_;
};

}  // namespace Vantora
