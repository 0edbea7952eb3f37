/*
 * Runs the victory panel from three events: SetAnimations prepares the level's animation,
 * GoalReach shows the panel and RestartGame hides it. The prepared copy waits in currentVictory,
 * inactive, until the panel's fade completes. The two buttons share one flag and one coroutine,
 * which after a short wait either asks the GameManager for the next level or raises RestartGame.
 */
#include "game/basic_coding/end_level_canvas.h"

#include "engine/core/log.h"
#include "engine/core/random_seed.h"
#include "engine/core/world.h"
#include "engine/render/ui/image.h"
#include "engine/tween/shortcuts.h"
#include "game/AdsManager/ads_manager.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/game_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"

namespace BasicCoding {

namespace {

constexpr float kFadeDelay = 0.4f;
constexpr float kFadeTime = 0.4f;
constexpr float kPressDelay = 0.2f;

// Starts from fully transparent each time, so a repeated victory fades in again. The lambdas hold
// the image by reference, and the tween is linked to it through image.ref(), which is also how
// HideVictory can kill it.
engine::tween::TweenHandle FadeIn(engine::Image& image, float alpha) {
  image.color.a = 0;
  return engine::tween::To<float>([&image] { return image.color.a; },
                                  [&image](float a) { image.color.a = a; }, alpha, kFadeTime,
                                  image.ref())
      .SetDelay(kFadeDelay);
}

engine::Image* FirstChildImage(engine::GameObject& panel) {
  if (panel.children().empty()) return nullptr;
  return panel.children().front()->GetComponent<engine::Image>();
}

}  // namespace

EndLevelCanvas::EndLevelCanvas() : random_(engine::RandomSeed()) {}

void EndLevelCanvas::OnEnable() {
  connections_.Add(EventManager::Listen(&EventManager::GoalReach), [this] { ShowVictory(); });
  connections_.Add(EventManager::Listen(&EventManager::SetAnimations),
                   [this](const std::string& animation) { PrepareAnimation(animation); });
  connections_.Add(EventManager::Listen(&EventManager::RestartGame), [this] { HideVictory(); });
}

void EndLevelCanvas::OnDisable() {
  connections_.Clear();
}

void EndLevelCanvas::PrepareAnimation(const std::string& victoryAnimation) {
  // The handle is emptied before anything can fail, so a missing panel or template leaves no
  // animation from an earlier level to be shown.
  if (engine::GameObject* old = currentVictory.get()) engine::GameObject::Destroy(old);
  currentVictory.reset();
  engine::GameObject* panel = _endLevelVictoryPanel.get();
  if (!panel) return;
  engine::World& world = engine::World::Current();
  if (!world.HasTemplate(victoryAnimation)) {
    engine::log::Error("BasicCoding: no victory animation template '" + victoryAnimation + "'");
    return;
  }
  engine::GameObject* copy = world.Instantiate(victoryAnimation, &panel->transform());
  if (!copy) return;
  // Above the panel's first child (its glow), below its other children (text, buttons).
  copy->transform().SetSiblingIndex(1);
  copy->SetActive(false);
  currentVictory = copy;
}

void EndLevelCanvas::ShowVictory() {
  if (AudioManager* audio = AudioManager::current.get()) audio->PlayCelebration();
  const int n = random_(1, 9);
  victory_key_ = std::string(GlobalConstant::VICTORIATXT) + std::to_string(n);
  if (engine::Text* text = victoryText.get())
    if (DataManager* data = DataManager::current()) text->SetText(data->Text(victory_key_));
  engine::GameObject* panel = _endLevelVictoryPanel.get();
  if (!panel) return;
  panel->SetActive(true);
  if (engine::Image* glow = FirstChildImage(*panel)) FadeIn(*glow, 0.15f);
  if (auto* image = panel->GetComponent<engine::Image>()) {
    // The callback runs about 0.8 s later (0.4 delay plus 0.4 fade), when this component may be
    // gone, so it holds a handle instead of `this`.
    engine::Handle<EndLevelCanvas> self(this);
    FadeIn(*image, 0.95f).OnComplete([self] {
      EndLevelCanvas* canvas = self.get();
      if (!canvas) return;
      if (engine::GameObject* animation = canvas->currentVictory.get()) animation->SetActive(true);
      if (engine::Text* text = canvas->victoryText.get()) text->gameObject().SetActive(true);
    });
  }
}

void EndLevelCanvas::HideVictory() {
  engine::GameObject* panel = _endLevelVictoryPanel.get();
  if (panel) {
    // A fade still running would otherwise show the animation on the hidden panel.
    if (auto* image = panel->GetComponent<engine::Image>()) engine::tween::Kill(*image);
    if (engine::Image* glow = FirstChildImage(*panel)) engine::tween::Kill(*glow);
    panel->SetActive(false);
  }
  // The animation and text are switched off on their own as well as with the panel; otherwise the
  // next victory would show them at once instead of after the fade.
  if (engine::GameObject* animation = currentVictory.get()) animation->SetActive(false);
  if (engine::Text* text = victoryText.get()) text->gameObject().SetActive(false);
}

void EndLevelCanvas::NextLevel() {
  // The flag is shared with TryAgain, so pressing one button also blocks the other until
  // AfterPress clears it.
  if (clicked) return;
  clicked = true;
  if (auto* ads = Vantora::AdsManager::Instance()) ads->ShowInterstitialAd();
  StartCoroutine(AfterPress(true));
}

void EndLevelCanvas::TryAgain() {
  if (clicked) return;
  clicked = true;
  if (auto* ads = Vantora::AdsManager::Instance()) ads->ShowInterstitialAd();
  StartCoroutine(AfterPress(false));
}

engine::Routine EndLevelCanvas::AfterPress(bool next) {
  co_await engine::WaitSeconds{kPressDelay};
  // Cleared before acting, because a restart keeps this canvas in use and its buttons must work
  // again after the next victory.
  clicked = false;
  if (next) {
    if (GameManager* game = GameManager::current()) game->NextLevel();
  } else if (EventManager* hub = EventManager::current()) {
    hub->RaiseRestartGame();
  }
}

}  // namespace BasicCoding
