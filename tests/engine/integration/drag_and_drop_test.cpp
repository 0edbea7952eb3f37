#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/drag_follower.h"
#include "tests/engine/integration/interface_scene.h"

namespace engine::testing {
namespace {

// A card carried by the engine's DragFollower. While carried it takes no pointer hits, either
// through its own CanvasGroup or through its image, so whatever lies beneath is seen.
class Card : public Noting, public IBeginDragHandler, public IEndDragHandler {
 public:
  bool hideByGroup = true;
  void OnBeginDrag(PointerEventData& e) override {
    Note("begin", e);
    TakeHits(false);
  }
  void OnEndDrag(PointerEventData& e) override {
    Note("end", e);
    TakeHits(true);
  }

 private:
  void TakeHits(bool on) {
    if (hideByGroup)
      GetComponent<CanvasGroup>()->blocksRaycasts = on;
    else
      GetComponent<Image>()->raycastTarget = on;
  }
};

using InterfaceDragAndDrop = InterfaceScene;

GameObject* MakeCard(GameObject* o, bool hideByGroup, EventLog& log) {
  o->AddComponent<CanvasGroup>();
  o->AddComponent<DragFollower>();
  auto* card = o->AddComponent<Card>();
  card->log = &log;
  card->hideByGroup = hideByGroup;
  return o;
}

// Presses on the card's centre, starts the drag with a 12-pixel nudge to the right (the
// follower keeps the offset the pointer has when the drag starts), carries it to `to` in ten
// moves and lets go there.
void Carry(PointerDriver& driver, const GameObject& card, Vector2 to) {
  const Vector2 from = driver.ScreenOf(card);
  driver.Press(from);
  const Vector2 started{from.x + 12, from.y};
  driver.Move(started);
  for (int i = 1; i <= 10; ++i)
    driver.Move(Vector2::Lerp(started, to, static_cast<float>(i) / 10.f));
  driver.Release(to);
}

TEST_F(InterfaceDragAndDrop, CardDroppedOnASlotLandsThereInTheReleaseOrder) {
  auto* slot = Add<Slot>(Box("Slot", {250, 0}, {120, 120}));
  GameObject* card = MakeCard(Box("Card", {-250, 0}, {80, 80}), true, log);
  world.Step();
  Carry(driver, *card, driver.ScreenOf(slot->gameObject()));
  EXPECT_EQ(log, (EventLog{"begin:Card", "enter:Slot", "drop:Slot", "end:Card",
                           // the card takes hits again and now covers the slot's centre
                           "exit:Slot"}));
  EXPECT_EQ(slot->atDrop.pointerDrag.get(), card);
  EXPECT_EQ(slot->atDrop.pointerPress.get(), nullptr);  // nobody took the press
  EXPECT_NEAR(card->rectTransform()->anchoredPosition.x, 250 - 12, 1e-3f);
  EXPECT_NEAR(card->rectTransform()->anchoredPosition.y, 0, 1e-3f);
  EXPECT_FALSE(world.System<InputSystem>().dragging());
}

TEST_F(InterfaceDragAndDrop, CardReleasedOverNothingEndsWithoutDrop) {
  Add<Slot>(Box("Slot", {250, 0}, {120, 120}));
  GameObject* card = MakeCard(Box("Card", {-250, 0}, {80, 80}), true, log);
  world.Step();
  Carry(driver, *card, Screen({0, 150}));
  EXPECT_EQ(log, (EventLog{"begin:Card", "end:Card"}));
  EXPECT_NEAR(card->rectTransform()->anchoredPosition.x, -12, 1e-3f);
  EXPECT_NEAR(card->rectTransform()->anchoredPosition.y, 150, 1e-3f);
}

// Carried left to right over two slots with a gap between them; either way of not taking
// hits lets the slots beneath see the pointer come and go.
class CarriedOverSlots : public InterfaceScene, public ::testing::WithParamInterface<bool> {};

TEST_P(CarriedOverSlots, SlotsBeneathTheCarriedCardSeeEnterAndLeave) {
  auto* a = Add<Slot>(Box("A", {-50, 0}, {100, 100}));
  Add<Slot>(Box("B", {200, 0}, {100, 100}));
  GameObject* card = MakeCard(Box("Card", {-350, 0}, {60, 60}), GetParam(), log);
  world.Step();
  driver.Press(Screen({-350, 0}));
  for (float x = -330; x <= 200; x += 20) driver.Move(Screen({x, 0}));
  EXPECT_EQ(log, (EventLog{"begin:Card", "enter:A", "exit:A", "enter:B"}));
  EXPECT_EQ(a->last.pointerDrag.get(), card);  // the slot knows what is carried over it
  driver.Release(Screen({190, 0}));
  EXPECT_EQ(log, (EventLog{"begin:Card", "enter:A", "exit:A", "enter:B", "drop:B", "end:Card",
                           "exit:B"}));
}

INSTANTIATE_TEST_SUITE_P(ByGroupOrByImage, CarriedOverSlots, ::testing::Bool());

// A palette button: when a drag starts on it, it puts a new piece under the pointer and hands
// the rest of the gesture to it, starting the piece's follower itself.
class Palette : public Noting, public IPointerUpHandler, public IBeginDragHandler {
 public:
  Transform* into = nullptr;
  GameObject* created = nullptr;
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnBeginDrag(PointerEventData& e) override {
    Note("begin", e);
    created = World::Current().Instantiate("Piece", into);
    created->transform().SetPosition(e.worldPosition);
    created->GetComponent<Card>()->log = log;
    created->GetComponent<DragFollower>()->OnBeginDrag(e);
    World::Current().System<InputSystem>().HandOverDrag(created);
  }
};

TEST_F(InterfaceDragAndDrop, PaletteHandsTheDragToANewPieceThatFollowsAndIsDropped) {
  world.RegisterTemplate("Piece", [](GameObject& root) {
    root.rectTransform()->sizeDelta = {60, 60};
    root.AddComponent<Image>()->raycastTarget = false;  // carried from birth
    root.AddComponent<CanvasGroup>();
    root.AddComponent<DragFollower>();
    root.AddComponent<Card>();
  });
  GameObject* source = Box("Palette", {-400, 150}, {80, 80});
  auto* button = source->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  auto* palette = Add<Palette>(source);
  palette->into = &canvas->transform();
  auto* slot = Add<Slot>(Box("Slot", {200, -100}, {120, 120}));
  world.Step();

  driver.Press(driver.ScreenOf(*source));
  driver.Move(Screen({-380, 150}));  // past the threshold: the piece appears here
  ASSERT_NE(palette->created, nullptr);
  GameObject* piece = palette->created;
  EXPECT_NEAR(piece->rectTransform()->anchoredPosition.x, -380, 1e-3f);
  for (int i = 1; i <= 6; ++i) {
    const float t = static_cast<float>(i) / 6;
    const Vector2 at{-380 + t * 580, 150 - t * 250};
    driver.Move(Screen(at));
    EXPECT_NEAR(piece->rectTransform()->anchoredPosition.x, at.x, 1e-3f) << i;
    EXPECT_NEAR(piece->rectTransform()->anchoredPosition.y, at.y, 1e-3f) << i;
  }
  driver.Release(Screen({200, -100}));
  EXPECT_EQ(log, (EventLog{"begin:Palette", "enter:Slot", "up:Palette", "drop:Slot", "end:Piece"}));
  EXPECT_EQ(slot->atDrop.pointerDrag.get(), piece);
  EXPECT_EQ(slot->atDrop.pointerPress.get(), source);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->state(), Button::State::Normal);
}

}  // namespace
}  // namespace engine::testing
