#pragma once
// The victory screen. When the level is built it prepares the level's own victory
// animation (hidden); when the figure reaches the goal it plays the celebration, picks a
// cheering text and fades in, showing the animation and the text once faded. Next and again
// each give the ads manager a chance to show an interstitial, then act 0.2 s later; a
// second press in between is ignored.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/ui/text.h"
#include "game/basic_coding/shuffle.h"

namespace BasicCoding {

class EndLevelCanvas : public engine::Component {
 public:
  // The panel carries an image, and so does its first child.
  engine::Handle<engine::GameObject> _endLevelVictoryPanel;
  engine::Handle<engine::Text> victoryText;
  bool clicked = false;
  engine::Handle<engine::GameObject> currentVictory;
  // Assigned by the scene, used by no operation.
  engine::Handle<engine::GameObject> _banner_vicotry;
  engine::Handle<engine::GameObject> _button_Again_vicotry;
  engine::Handle<engine::GameObject> _button_Next_vicotry;

  EndLevelCanvas();

  void NextLevel();
  void TryAgain();

  // The cheering text key last picked ("victoria1" to "victoria9").
  const std::string& victoryKey() const { return victory_key_; }
  // Repeatable cheering texts (tests).
  void SeedVictoryTexts(std::uint64_t seed) { random_ = RandomRange(seed); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PrepareAnimation(const std::string& victoryAnimation);
  void ShowVictory();
  void HideVictory();
  engine::Routine AfterPress(bool next);

  RandomRange random_;
  std::string victory_key_;
  engine::Connections connections_;
};

}  // namespace BasicCoding
