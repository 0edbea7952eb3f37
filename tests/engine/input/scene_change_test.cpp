#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/input/pointer_fixture.h"

namespace engine::testing {
namespace {

// A button that opens the next scene when clicked; every scene puts one on the same spot, as
// the screens of the game put their main choice in the middle.
class SceneButton : public Pressable {
 public:
  int next = -1;
  void OnPointerClick(PointerEventData& e) override {
    Pressable::OnPointerClick(e);
    if (next >= 0) World::Current().LoadScene(next);
  }
};

class TapsAcrossScenes : public PointerTest {
 protected:
  TapsAcrossScenes() {
    for (int scene = 0; scene < 4; ++scene)
      world.RegisterScene(scene, "Scene" + std::to_string(scene), [this, scene] {
        Make<SceneButton>("Button" + std::to_string(scene), {0, 0, 100, 100})->next = scene + 1;
      });
    world.LoadSceneNow(0);
    world.Step();  // the first screen is drawn before the child touches it
  }
  int scene() { return world.activeScene().buildIndex(); }
  int clicks() {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [](auto& entry) { return entry.starts_with("click:"); }));
  }
};

TEST_F(TapsAcrossScenes, RepeatedTapsOnAButtonThatOpensAScreenActOnce) {
  // Taps frame after frame (the pointer driver), a child's double and triple taps (a tenth of
  // a second apart), and taps that reach one frame together (a slow frame, or a scene that
  // took long to build).
  for (int taps : {2, 3}) {
    for (double apart : {0.0, 0.1, 0.2}) {
      SCOPED_TRACE(::testing::Message() << taps << " taps " << apart << " s apart");
      log.clear();
      world.LoadSceneNow(0);
      world.Step();
      for (int i = 0; i < taps; ++i) {
        driver.Tap({50, 50});
        world.RunFor(apart);
      }
      world.RunFor(0.5);
      EXPECT_EQ(scene(), 1);
      EXPECT_EQ(clicks(), 1);
    }
    log.clear();
    world.LoadSceneNow(0);
    world.Step();
    for (int i = 0; i < taps; ++i) {
      input.PointerDown({50, 50});
      input.PointerUp({50, 50});
    }
    world.RunFor(0.5);
    EXPECT_EQ(scene(), 1);
    EXPECT_EQ(log, (EventLog{"down:Button0", "up:Button0", "click:Button0"}));
  }
}

TEST_F(TapsAcrossScenes, ASlowNewScreenDoesNotEatTheDoubleTapInterval) {
  // The second tap of a double tap is read only once the slow scene has shown its first frame
  // (half a second later on the clock): it still belongs to the double tap.
  driver.Press({50, 50});
  input.PointerUp({50, 50});
  world.Step(0.5f);  // the click, then the long build
  world.Step(0.5f);  // the first frame of the new screen
  ASSERT_EQ(scene(), 1);
  driver.Tap({50, 50});
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(TapsAcrossScenes, ASlowFirstDrawingOfTheNewScreenDoesNotEatTheDoubleTapInterval) {
  // The new screen's pictures are made while its first frame is drawn: the next step's clock
  // jumps by the window loop's longest step (a third of a second, more than the interval),
  // and the second tap, made meanwhile, is read only after it.
  driver.Press({50, 50});
  input.PointerUp({50, 50});
  world.Step();  // the click and the build
  world.Step();  // the first frame of the new screen, drawn slowly
  ASSERT_EQ(scene(), 1);
  world.Step(1.f / 3);
  driver.Tap({50, 50});
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(TapsAcrossScenes, TheReportedEndOfTheDoubleTapIntervalIsWhereTapsActAfterASlowNewScreen) {
  // What a tapping program (the browser test) waits for. Measured from the moment the new
  // scene is there, the interval would end too early: the slow build and the slow first drawing
  // each move the clock by the window loop's longest step before the interval starts.
  EXPECT_LE(input.multiTapEndsAt(), world.clock().unscaledTime);  // no interval runs
  driver.Press({50, 50});
  input.PointerUp({50, 50});
  world.Step(1.f / 3);  // the click, then the long build
  ASSERT_EQ(scene(), 1);
  const double sceneChangedAt = world.clock().unscaledTime;
  EXPECT_EQ(input.multiTapEndsAt(), std::numeric_limits<double>::infinity());
  world.Step(1.f / 3);  // the first frame of the new screen, drawn slowly
  world.Step(1.f / 3);
  const double end = input.multiTapEndsAt();
  ASSERT_TRUE(std::isfinite(end));
  EXPECT_GT(end, sceneChangedAt + input.multiTapSeconds + 0.5);
  ASSERT_TRUE(world.RunUntil([&] { return world.clock().unscaledTime >= end; }, 1.0));
  driver.Tap({50, 50});
  EXPECT_EQ(scene(), 2);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(TapsAcrossScenes, ATapAfterTheDoubleTapIntervalActsOnTheNewScreen) {
  driver.Tap({50, 50});
  world.RunFor(input.multiTapSeconds + 0.05);
  driver.Tap({50, 50});
  EXPECT_EQ(scene(), 2);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(TapsAcrossScenes, APressFedBeforeTheNewScreenIsDrawnIsDroppedWithItsWholeGesture) {
  world.LoadScene(1);  // something else than a tap (a timer, the end of a level) leaves
  world.Step();
  // Fed while the new scene had not been drawn yet: the child aimed at the old screen.
  input.PointerDown({50, 50});
  world.Step();
  driver.Move({55, 55});
  driver.Release({50, 50});
  EXPECT_EQ(scene(), 1);
  EXPECT_TRUE(log.empty());
  // Once the screen has been shown, a tap acts at once.
  driver.Tap({50, 50});
  EXPECT_EQ(scene(), 2);
}

TEST_F(TapsAcrossScenes, AGestureRunningWhenTheSceneChangesEndsWithoutAClickOnTheNextScreen) {
  driver.Press({50, 50});
  world.LoadScene(1);
  world.Step();
  world.Step();
  driver.Release({50, 50});
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(log, (EventLog{"down:Button0"}));
  driver.Tap({50, 50});
  EXPECT_EQ(scene(), 2);
}

}  // namespace
}  // namespace engine::testing
