/*
 * Reacts to the event hub: reaching the goal or dying opens a panel, a level load hides both, and
 * an animation notice swaps the level's animations. Opening fades in a backdrop, and the animation
 * and text appear when that fade completes. Both kinds of button press take one path that offers
 * an ad, waits briefly and raises the event. GoalReach keeps a late death from covering a victory,
 * and clicked keeps a second press from starting another departure.
 */
#include "game/sequences/end_level_canvas.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "engine/tween/shortcuts.h"
#include "game/AdsManager/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"

namespace Sequences {

namespace {

using engine::GameObject;
using engine::Image;

// The starting alpha is written at once, so a delayed fade does not show the old value while it
// waits. The tween is tied to the image, which is how StopFades reaches it.
engine::tween::TweenHandle FadeImage(Image& image, float from, float to, float duration) {
  image.color.a = from;
  return engine::tween::To<float>([&image] { return image.color.a; },
                                  [&image](float a) { image.color.a = a; }, to, duration,
                                  image.ref());
}

// Null when the panel has no child or that child carries no Image; the panel then opens without
// the second fade.
Image* TintLayer(const GameObject& panel) {
  if (panel.transform().childCount() == 0) return nullptr;
  return panel.transform().GetChild(0)->gameObject().GetComponent<Image>();
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

// A fade still running when the panel is hidden must not bring its text back later.
void StopFades(GameObject* panel) {
  if (!panel) return;
  if (auto* backdrop = panel->GetComponent<Image>()) engine::tween::Kill(*backdrop);
  if (auto* tint = TintLayer(*panel)) engine::tween::Kill(*tint);
}

}  // namespace

void EndLevelCanvas::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::PlayerDeath), [this] { ShowDefeatPopUp(); });
  hub_.Add(EventManager::Listen(&EventManager::GoalReach), [this] { ShowVicotryPopUp(); });
  hub_.Add(EventManager::Listen(&EventManager::SetAnimations),
           [this](const std::string& victory, const std::string& defeat) {
             LoadAnimations(victory, defeat);
           });
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { HidePopUps(); });
}

void EndLevelCanvas::OnDisable() {
  hub_.Clear();
  // Deactivation stops the leaving routine; a press must be possible when we come back.
  clicked = false;
}

void EndLevelCanvas::ShowVicotryPopUp() {
  if (AudioManager* audio = AudioManager::current.get()) audio->PlayCelebration();
  GoalReach = true;
  engine::Text* text = victoryText.get();
  if (text) text->SetText(RandomText(GlobalConstant::VICTORIATXT, kVictoryTexts));
  if (GameObject* panel = _endLevelVictoryPanel.get())
    OpenPanel(*panel, currentVictory.get(), text);
}

void EndLevelCanvas::ShowDefeatPopUp() {
  // A death raised after the goal is ignored until HidePopUps clears the flag for the next
  // attempt.
  if (GoalReach) return;
  if (engine::Camera* camera = engine::Camera::main()) {
    // A shake ends where it started: finish any earlier one so the camera never drifts.
    engine::tween::Kill(camera->transform(), true);
    engine::tween::DOShakePosition(camera->transform(), 0.4f, {0, 0.3f, 0}, 20, 0, true);
  }
  engine::Text* text = defeatText.get();
  if (text) text->SetText(RandomText(GlobalConstant::DERROTATXT, kDefeatTexts));
  if (GameObject* panel = _endLevelDefeatPanel.get()) OpenPanel(*panel, currentDefeat.get(), text);
}

void EndLevelCanvas::OpenPanel(GameObject& panel, GameObject* animation, engine::Text* text) {
  StopFades(&panel);
  // Text and animation are hidden before the panel is activated, so nothing left from an earlier
  // opening shows during the fade.
  SetShown(text, false);
  if (animation) animation->SetActive(false);
  panel.SetActive(true);
  // With delay and fade both 0.4 s, the tint starts as the backdrop finishes and is complete at
  // 0.8 s.
  if (Image* tint = TintLayer(panel))
    FadeImage(*tint, 0, kTintAlpha, kFadeSeconds).SetDelay(kTintDelay);
  // Handles rather than pointers, because LoadAnimations may destroy the animation while the fade
  // that ends in reveal is still running.
  engine::Handle<GameObject> shownAnimation(animation);
  engine::Handle<engine::Text> shownText(text);
  auto reveal = [shownAnimation, shownText] {
    if (GameObject* a = shownAnimation.get()) a->SetActive(true);
    SetShown(shownText.get(), true);
  };
  if (Image* backdrop = panel.GetComponent<Image>())
    FadeImage(*backdrop, 0, kBackdropAlpha, kFadeSeconds).OnComplete(reveal);
  else
    reveal();
}

void EndLevelCanvas::LoadAnimations(const std::string& victoryAnimation,
                                    const std::string& defeatAnimation) {
  currentVictory =
      ReplaceAnimation(currentVictory.get(), victoryAnimation, _endLevelVictoryPanel.get());
  currentDefeat =
      ReplaceAnimation(currentDefeat.get(), defeatAnimation, _endLevelDefeatPanel.get());
}

// The old instance goes even when no new one can be made, so a level without an animation does not
// keep the previous level's. The new one stays inactive until OpenPanel reveals it.
GameObject* EndLevelCanvas::ReplaceAnimation(GameObject* old, const std::string& templateName,
                                             GameObject* panel) {
  if (old) {
    old->SetActive(false);
    GameObject::Destroy(old);
  }
  if (templateName.empty() || !panel) return nullptr;
  engine::World& world = engine::World::Current();
  if (!world.HasTemplate(templateName)) {
    engine::log::Warningf("EndLevelCanvas: no animation template '{}'; the panel opens without it",
                          templateName);
    return nullptr;
  }
  GameObject* instance = world.Instantiate(templateName, &panel->transform());
  if (!instance) return nullptr;
  instance->transform().SetSiblingIndex(1);
  instance->SetActive(false);
  return instance;
}

void EndLevelCanvas::HidePopUps() {
  GoalReach = false;
  for (GameObject* panel : {_endLevelVictoryPanel.get(), _endLevelDefeatPanel.get()}) {
    StopFades(panel);
    if (panel) panel->SetActive(false);
  }
  SetShown(victoryText.get(), false);
  SetShown(defeatText.get(), false);
}

void EndLevelCanvas::NextLevel() {
  Leave(&EventManager::RaiseGoToNextLevel);
}

void EndLevelCanvas::TryAgain() {
  Leave(&EventManager::RaiseRestartLevel);
}

// The flag is set before the wait, so further presses do nothing until LeaveAfterWait or OnDisable
// clears it.
void EndLevelCanvas::Leave(void (EventManager::*raise)() const) {
  if (clicked) return;
  clicked = true;
  if (Vantora::AdsManager* ads = Vantora::AdsManager::Instance()) ads->ShowInterstitialAd();
  StartCoroutine(LeaveAfterWait(raise));
}

engine::Routine EndLevelCanvas::LeaveAfterWait(void (EventManager::*raise)() const) {
  co_await engine::WaitSeconds{kLeaveSeconds};
  // Cleared before the raise, so handlers already find the buttons usable again. The hub is looked
  // up only after the wait, because it may have gone in the meantime.
  clicked = false;
  if (EventManager* hub = EventManager::current()) (hub->*raise)();
}

// Both ends of the range are included: a count of 4 draws 1 to 4, and the number is appended to
// the prefix. Without a data manager the key itself is returned.
std::string EndLevelCanvas::RandomText(std::string_view prefix, int count) {
  const int n = std::uniform_int_distribution<int>(1, count)(random_);
  const std::string key = std::string(prefix) + std::to_string(n);
  DataManager* data = DataManager::current();
  return data ? data->Text(key) : key;
}

}  // namespace Sequences
