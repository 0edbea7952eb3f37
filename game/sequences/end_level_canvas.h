#pragma once
// The overlay that closes a run: a victory panel (celebration sound, a cheering text, the
// level's victory animation) or a defeat panel (a short vertical camera shake, a consoling
// text, the level's defeat animation). Both fade in over the board; their buttons lead to
// the next level or to another attempt, each press first offering an interstitial.
//
// Scene layout the overlay expects: each panel's own Image is the dimming backdrop, the
// Image of its first child a second tint layer; the level's animation is put just above
// that tint (sibling index 1). The object holding this component stays active; the panels
// are shown and hidden.
#include <random>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/random_seed.h"
#include "engine/core/routine.h"
#include "game/sequences/event_manager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Sequences {

class EndLevelCanvas : public engine::Component {
 public:
  static constexpr float kBackdropAlpha = 0.95f;
  static constexpr float kTintAlpha = 0.15f;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kTintDelay = 0.4f;
  static constexpr float kLeaveSeconds = 0.2f;
  static constexpr int kVictoryTexts = 9;
  static constexpr int kDefeatTexts = 4;

  engine::Handle<engine::GameObject> _endLevelVictoryPanel;
  engine::Handle<engine::GameObject> _banner_vicotry, _button_Again_vicotry, _button_Next_vicotry;
  engine::Handle<engine::Text> victoryText;
  engine::Handle<engine::GameObject> _endLevelDefeatPanel;
  engine::Handle<engine::GameObject> _banner_Defeat, _button_Again_defeat;
  engine::Handle<engine::Text> defeatText;
  engine::Handle<engine::GameObject> currentVictory, currentDefeat;
  bool clicked = false;
  bool GoalReach = false;

  void ShowVicotryPopUp();
  void ShowDefeatPopUp();
  void LoadAnimations(const std::string& victoryAnimation, const std::string& defeatAnimation);
  void HidePopUps();
  void NextLevel();
  void TryAgain();

  // For a repeatable run (tests, screenshots): the texts are drawn from this generator.
  void SeedTexts(unsigned seed) { random_.seed(seed); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Backdrop and tint fade in; then the animation and the text appear.
  void OpenPanel(engine::GameObject& panel, engine::GameObject* animation, engine::Text* text);
  engine::GameObject* ReplaceAnimation(engine::GameObject* old, const std::string& templateName,
                                       engine::GameObject* panel);
  std::string RandomText(std::string_view prefix, int count);
  // The accepted press: one interstitial offer, then the event after the short wait.
  void Leave(void (EventManager::*raise)() const);
  engine::Routine LeaveAfterWait(void (EventManager::*raise)() const);

  engine::Connections hub_;
  std::mt19937 random_{engine::RandomSeed()};
};

}  // namespace Sequences
