#pragma once
// The light bulb by the palette. After two runs of the same level that did not win it
// appears; a tap plays the tutorial's hand showing the one next step towards a winning
// program (hint.h): a piece to bring, a piece to take away, a loop count to change, or GO.
// The winning programs are searched on a worker thread the first time the bulb is due, so a
// frame never waits for the solver; a tap before the search is done plays as soon as it is.
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/hint.h"

namespace engine {
class GameObject;
}

namespace Sequences {

class ActionArea;
class Tutorial;

class HintButton : public engine::Component {
 public:
  static constexpr int kRunsBeforeHint = 2;

  engine::Handle<engine::GameObject> bulb;  // shown while the hint is offered
  engine::Handle<Tutorial> tutorial;
  engine::Handle<ActionArea> palette;

  // The bulb's tap.
  void ShowHint();

  // The hint the last tap played (none before one), and whether the search is done.
  const std::optional<Hint>& lastHint() const { return lastHint_; }
  bool solutionsReady() const;
  // Where the hand of `hint` starts and ends (world units); the same points a child's finger
  // would follow. False when the scene lacks an element the hint needs.
  bool GesturePoints(const Hint& hint, engine::GameObject*& from, engine::Vector3& to) const;
  // The way the hand carries `piece` (a palette button) to its spot `to`: up, higher than the
  // program row by a piece, across, and down onto the spot. A straight line would cross the
  // pieces in between, and a slot opening there shifts the spot away from under the finger.
  static std::vector<engine::Vector3> CarryPath(const engine::GameObject& piece,
                                                engine::Vector3 to);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { StopSearch(); }
  void Update() override;

 private:
  struct Search;

  void LevelLoaded();
  void RunFailed();
  void StartSearch();
  void StopSearch();
  void ShowBulb(bool shown);
  void Play(const Hint& hint);

  engine::Connections hub_;
  std::string levelFile_;
  int failedRuns_ = 0;
  bool tapPending_ = false;
  std::shared_ptr<Search> search_;
  std::thread worker_;
  std::optional<Hint> lastHint_;
};

}  // namespace Sequences
