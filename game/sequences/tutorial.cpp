#include "game/sequences/tutorial.h"

#include "engine/core/game_object.h"
#include "engine/render/ui/layout_rebuilder.h"
#include "engine/render/ui/text.h"
#include "engine/tween/shortcuts.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/ui/hand_gestures.h"
#include "game/sequences/slice_loop.h"

namespace Sequences {

namespace {

using engine::GameObject;
namespace tw = engine::tween;

int CurrentCategory() {
  DataManager* data = DataManager::current();
  return data ? data->GetCurrentCategory() : -1;
}

int CurrentLevel() {
  DataManager* data = DataManager::current();
  return data ? data->GetCurrentLevel() : -1;
}

constexpr int kLoops = static_cast<int>(GlobalConstant::Category::bucles);
constexpr int kFunctions = static_cast<int>(GlobalConstant::Category::funciones);

}  // namespace

engine::Vector3 CentreOf(const GameObject& element) {
  return HandGestures::CentreOf(element);
}

void Tutorial::OnEnable() {
  hub_.Add(EventManager::Listen(&EventManager::LoadLevel), [this] { RunTutorial(); });
  hub_.Add(EventManager::Listen(&EventManager::sliceDropped),
           [this](GameObject* piece) { LoopTutorial(piece); });
}

void Tutorial::OnDisable() {
  hub_.Clear();
  StopAnimation();
  HideHand();
}

void Tutorial::Start() {
  // A load during the first frame may already have queued the intro; it shows the hand
  // itself when it starts.
  if (!animation_.IsActive()) HideHand();
}

void Tutorial::RunTutorial() {
  StopAnimation();
  HideHand();
  if (CurrentLevel() != 0) return;
  GameObject* hand = _hand.get();
  if (!hand) return;
  engine::Transform& t = hand->transform();
  const int category = CurrentCategory();
  engine::Handle<Tutorial> self(this);
  engine::Handle<GameObject> start(category == kLoops ? _loopButton.get() : _directionsArea.get());

  auto seq = tw::NewSequence();
  seq.Pause();
  seq.OnPlay([self, start] {
    if (Tutorial* tutorial = self.get()) tutorial->ShowHandOn(start.get());
  });
  if (category == kFunctions) {
    engine::Handle<GameObject> button(_functionButton.get());
    seq.Append(tw::DOScale(t, kPressedScale, kPressSeconds));
    if (GameObject* body = _functionArea.get())
      seq.Append(tw::DOMove(t, CentreOf(*body), kDragSeconds).OnComplete([self, button] {
        if (Tutorial* tutorial = self.get()) tutorial->ShowHandOn(button.get());
      }));
  }
  seq.Append(tw::DOScale(t, kPressedScale, kPressSeconds));
  if (GameObject* area = _sequenceArea.get())
    seq.Append(tw::DOMove(t, CentreOf(*area), kDragSeconds));
  seq.Append(tw::DOScale(t, 1, kPressSeconds));
  seq.SetDelay(kStartDelay).SetLoops(kPasses).OnComplete([self] {
    if (Tutorial* tutorial = self.get()) tutorial->HideHand();
  });
  animation_ = seq;
  seq.Play();
}

void Tutorial::LoopTutorial(GameObject* piece) {
  if (!piece || CurrentCategory() != kLoops || CurrentLevel() != 0) return;
  const SliceLoop* loop = piece->GetComponent<SliceLoop>();
  if (!loop) return;
  GameObject* hand = _hand.get();
  if (!hand) return;
  // Cut the intro short: its end pose (full size) is where the tap starts from. The drop
  // has just happened: the layout puts the piece in its place before the next frame, so the
  // tap looks the piece up when it starts.
  animation_.Complete();
  // The finger goes where a child changes the count: on the count itself (a tap on the
  // body does nothing).
  GameObject* count = loop->loopCountText ? loop->loopCountText->gameObject().parent() : nullptr;
  ShowTap(count ? count : piece);
}

void Tutorial::ShowDrag(GameObject* from, engine::Vector3 to) {
  ShowDrag(from, std::vector<engine::Vector3>{to});
}

void Tutorial::ShowDrag(GameObject* from, const std::vector<engine::Vector3>& path) {
  GameObject* hand = _hand.get();
  if (!hand || !from) return;
  StopAnimation();
  HideHand();
  engine::Handle<Tutorial> self(this);
  engine::Handle<GameObject> start(from);
  animation_ = HandGestures::Drag(
      hand->transform(), path,
      [self, start] {
        if (Tutorial* tutorial = self.get()) tutorial->ShowHandOn(start.get());
      },
      [self] {
        if (Tutorial* tutorial = self.get()) tutorial->HideHand();
      });
}

void Tutorial::ShowTap(GameObject* target) {
  GameObject* hand = _hand.get();
  if (!hand || !target) return;
  StopAnimation();
  HideHand();
  engine::Handle<Tutorial> self(this);
  engine::Handle<GameObject> on(target);
  animation_ = HandGestures::Tap(
      hand->transform(),
      [self, on] {
        if (Tutorial* tutorial = self.get()) tutorial->ShowHandOn(on.get());
      },
      [self] {
        if (Tutorial* tutorial = self.get()) tutorial->HideHand();
      });
}

void Tutorial::ShowHandOn(GameObject* element) {
  GameObject* hand = _hand.get();
  if (!hand) return;
  hand->SetActive(true);
  if (!element) return;
  // A piece dropped a moment ago still stands where the finger let go until the canvas lays
  // out its areas before drawing; lay them out now so the hand lands on the piece's slot.
  if (engine::RectTransform* rt = element->rectTransform()) {
    engine::RectTransform* root = rt;
    while (auto* up = dynamic_cast<engine::RectTransform*>(root->parent())) root = up;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
  }
  hand->transform().SetPosition(CentreOf(*element));
}

void Tutorial::HideHand() {
  if (GameObject* hand = _hand.get()) {
    hand->SetActive(false);
    hand->transform().SetLocalScale({1, 1, 1});
  }
}

void Tutorial::StopAnimation() {
  animation_.Kill();
  animation_ = {};
}

}  // namespace Sequences
