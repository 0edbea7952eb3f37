/*
 * Drives a button behaviour through its disabled and enabled states and reads the outcome from the
 * canvas group and the indicator object it points at. The second test makes the same two calls
 * with neither reference set.
 */
#include "game/core/ui/loading_button_behavior.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/ui/canvas_group.h"

using engine::GameObject;
using engine::World;

TEST(LoadingButtonBehavior, LoadingStateFadesDisablesAndShowsTheIndicatorUntilEnabled) {
  World world;
  GameObject* button = GameObject::CreateUI("Play", nullptr);
  auto* group = button->AddComponent<engine::CanvasGroup>();
  GameObject* spinner = GameObject::CreateUI("Loading", &button->transform());
  spinner->SetActive(false);
  auto* behavior = button->AddComponent<LoadingButtonBehavior>();
  behavior->m_buttonCG = group;
  behavior->m_loadingGO = spinner;

  behavior->DisableButton();
  EXPECT_FLOAT_EQ(group->alpha, 0.15f);
  EXPECT_FALSE(group->interactable);
  EXPECT_TRUE(spinner->activeSelf());

  behavior->EnableButton();
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  EXPECT_TRUE(group->interactable);
  EXPECT_FALSE(spinner->activeSelf());

  // Each state can be asked for again.
  behavior->EnableButton();
  EXPECT_TRUE(group->interactable);
  // The same change requested by the method's name must return true and act on the group just as
  // the direct call did.
  EXPECT_TRUE(behavior->CallOperation("DisableButton"));
  EXPECT_FALSE(group->interactable);
}

TEST(LoadingButtonBehavior, MissingGroupOrIndicatorIsSkipped) {
  World world;
  auto* behavior = GameObject::Create("Bare")->AddComponent<LoadingButtonBehavior>();
  behavior->DisableButton();
  behavior->EnableButton();
  // Reaching this line is the whole check, since a null dereference in either call would have
  // ended the run.
  SUCCEED();
}
