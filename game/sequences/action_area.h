#pragma once
// The palette: the buttons the child takes new pieces from. Which buttons show is the loaded
// level's choice (Level raises its settings on LoadLevel).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/sequences/event_manager.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class ActionArea : public engine::Component {
 public:
  engine::Handle<engine::GameObject> LeftButton, RightButton, UpButton, DownButton;
  // Holds the level's extra action buttons (jump, shoot, grab), in palette order.
  engine::Handle<engine::GameObject> ActionsArea;
  engine::Handle<engine::GameObject> LoopButton;
  engine::Handle<engine::GameObject> FunctionButton;
  // The panel of the function body, shown together with the function button.
  engine::Handle<engine::GameObject> FunctionArea;

  void SetDirectionButtons(bool left, bool right, bool up, bool down);
  void SetActionsButton(const std::vector<std::string>& buttons);
  void SetLoopButton(bool enable);
  void SetFunctionButton(bool enable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connections hub_;
};

}  // namespace Sequences
