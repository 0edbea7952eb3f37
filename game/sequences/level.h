#pragma once
// The component at the root of every level: which palette buttons, loop and function
// facilities and end-of-level animations the level has. On every LoadLevel it raises its
// settings for the editor and the end-of-level screen; the defaults (everything shown, no
// extra action buttons, no animations) are those of a new level.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/sequences/event_manager.h"

namespace Sequences {

class Level : public engine::Component {
 public:
  bool LeftDirection = true;
  bool RightDirection = true;
  bool UpDirection = true;
  bool DownDirection = true;
  bool LoopButton = true;
  bool FunctionButton = true;
  // Palette button templates of the extra actions (piece_templates.h), in palette order.
  std::vector<std::string> actionButtons;
  // Template names of the end-of-level animations; empty for none.
  std::string VictoryAnimation;
  std::string DefeatAnimation;
  // The cells the board spans, across and up (world units; the board is centred on the
  // level's parent).
  engine::Vector2 boardSize{};

  void SetDirectionButtons();
  void SetActionsButtons();
  void SetLoop();
  void SetFunction();
  void SetAnimations();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connections hub_;
};

}  // namespace Sequences
