/*
 * Checks scene changes in a bare world whose six scenes do little more than count how often they
 * are built. LoadSceneNow takes effect at once, while LoadScene needs a step before the result can
 * be read. The timed tests look shortly before and shortly after the expected moment, so a switch
 * that comes too early fails too.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/flow/ddol.h"
#include "game/core/flow/scene_loader.h"
#include "game/core/flow/test_button_go_to_scene.h"

namespace {
struct FlowTest : ::testing::Test {
  FlowTest() {
    for (int i = 0; i < 6; ++i)
      world.RegisterScene(i, i == 1 ? "MainMenu" : "Scene" + std::to_string(i), [this, i] {
        ++built[i];
        // Each build of scene 0 creates another Root, which is how a duplicate arises on the
        // second visit.
        if (i == 0) engine::GameObject::Create("Root")->AddComponent<DDOL>();
      });
  }
  engine::World world;
  int built[6] = {};
};
}  // namespace

TEST_F(FlowTest, SecondPersistentRootIsDestroyedWhenTheFirstSceneIsEnteredAgain) {
  world.LoadSceneNow(0);
  DDOL* first = DDOL::instance();
  ASSERT_NE(first, nullptr);
  world.LoadScene(1);
  world.Step();
  world.LoadScene(0);
  world.Step();
  // The extra frame lets the removal of the duplicate finish before the roots are counted.
  world.Step();
  EXPECT_EQ(DDOL::instance(), first);
  int roots = 0;
  world.ForEachObject([&](engine::GameObject& o) { roots += o.name() == "Root"; });
  EXPECT_EQ(roots, 1);
}

TEST_F(FlowTest, SceneLoaderOpensItsSceneAfterTheDelay) {
  world.LoadSceneNow(2);
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
  loader->_delay = 0.5f;
  world.RunFor(0.45);
  EXPECT_EQ(world.activeScene().buildIndex(), 2);
  // The total is now 0.55 seconds, past the 0.5 delay.
  world.RunFor(0.1);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
}

TEST_F(FlowTest, TestButtonOpensTheSceneByName) {
  world.LoadSceneNow(3);
  engine::GameObject::Create("B")->AddComponent<TestButtonGoToScene>()->GoToScene();
  world.Step();
  EXPECT_EQ(world.activeScene().name(), "MainMenu");
}

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/flow/splash_pellora.h"

TEST_F(FlowTest, SplashSwitchesAfterTheSoundLengthOnceTheLoadIsReady) {
  world.LoadSceneNow(0);
  auto* object = engine::GameObject::Create("Splash");
  auto* source = object->AddComponent<engine::AudioSource>();
  // 44100 samples at 44100 per second last one second, between the checks at 0.95 and 1.05.
  source->clip = engine::AudioClip::FromSamples("splash", std::vector<float>(44100, 0.f), 44100, 1);
  auto* splash = object->AddComponent<Splash_Pellora>();
  splash->audioSource = source;
  splash->sceneToGo = "MainMenu";
  world.RunFor(0.95);
  EXPECT_EQ(world.activeScene().buildIndex(), 0);
  world.RunFor(0.1);
  EXPECT_EQ(world.activeScene().name(), "MainMenu");
}
