/*
 * Drives a button by calling its pointer handlers directly and checks its state, the tint or
 * sprite it puts on the image beside it, and how often onClick fires. Clicks are tried with the
 * button enabled, with its parent group disabled and with the button itself disabled. A second
 * case checks that a press swaps the image's sprite and a release puts the first one back.
 */
#include "engine/render/ui/button.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/image.h"

using namespace engine;

namespace {

TEST(Button, ClicksOnlyWhileItAndItsGroupsAreInteractable) {
  World world;
  GameObject* root = GameObject::CreateUI("Canvas", nullptr);
  root->AddComponent<Canvas>();
  GameObject* panel = GameObject::CreateUI("Panel", &root->transform());
  auto* group = panel->AddComponent<CanvasGroup>();
  GameObject* o = GameObject::CreateUI("Button", &panel->transform());
  auto* image = o->AddComponent<Image>();
  auto* button = o->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  PointerEventData e;
  button->OnPointerDown(e);
  EXPECT_EQ(button->state(), Button::State::Pressed);
  EXPECT_EQ(image->stateTint, button->pressedColor);
  EXPECT_EQ(image->color, Color::white());  // the author's colour is left alone
  button->OnPointerUp(e);
  // Neither the press nor the release is expected to count; the one click comes from this call.
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);

  group->interactable = false;
  // The group's flag is a plain field, so the test runs a frame before it expects the button to be
  // Disabled and tinted.
  world.Step();
  EXPECT_EQ(button->state(), Button::State::Disabled);
  EXPECT_EQ(image->stateTint, button->disabledColor);
  button->OnPointerClick(e);
  group->interactable = true;
  // The group is enabled again, so only the button's own flag can block the next click and hold
  // the count at 1.
  button->SetInteractable(false);
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  button->Click();
  EXPECT_EQ(clicks, 2);
}

TEST(Button, SwapsSpritesForItsStates) {
  World world;
  GameObject* o = GameObject::CreateUI("Button", nullptr);
  auto* image = o->AddComponent<Image>();
  // Both sprites come from the same bytes; the checks below compare pointers, so they tell which
  // object is shown, not how it looks.
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
  auto normal = Sprite::FromBytes("n", {svg.begin(), svg.end()}, true);
  auto pressed = Sprite::FromBytes("p", {svg.begin(), svg.end()}, true);
  image->sprite = normal;
  auto* button = o->AddComponent<Button>();
  button->transition = Button::Transition::SpriteSwap;
  button->pressedSprite = pressed;
  PointerEventData e;
  button->OnPointerDown(e);
  EXPECT_EQ(image->sprite, pressed);
  button->OnPointerUp(e);
  EXPECT_EQ(image->sprite, normal);
}

}  // namespace
