#pragma once
// Shows a child which piece went wrong. When a run ends in a defeat, the piece that was
// running (inside its loop or the function body) is remembered; when a run ends without
// reaching the goal, its last piece is. Once the level is back for another try, that piece
// gets a red frame and a small shake, and a loop holding it shows in which repeat it
// happened. The mark goes at the next change of the program or at GO.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "game/sequences/event_manager.h"

namespace Sequences {

class FailedPieceMarker : public engine::Component {
 public:
  static constexpr const char* kMarkName = "FailMark";
  static constexpr const char* kRepeatName = "FailRepeat";
  static constexpr float kShakeDegrees = 14;
  static constexpr float kShakeSeconds = 0.6f;

  // The piece marked now (null when none) and, for a piece in a loop body, the loop and the
  // 1-based repeat shown on it (0 otherwise).
  engine::GameObject* markedPiece() const { return marked_.get(); }
  engine::GameObject* markedLoop() const { return markedLoop_.get(); }
  int markedRepeat() const { return markedRepeat_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RememberStep(int stepIndex);
  void Forget();
  void ShowMark();
  void ClearMark();
  std::string ProgramNow() const;

  engine::Connections hub_;
  // What a run left to show once the child is back at the editor.
  engine::Handle<engine::GameObject> failed_, failedLoop_;
  int failedRepeat_ = 0;
  // What shows now, and the program it was shown on.
  engine::Handle<engine::GameObject> marked_, markedLoop_;
  int markedRepeat_ = 0;
  std::string markedProgram_;
};

}  // namespace Sequences
