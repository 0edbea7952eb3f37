// The ad screen as the game builds it: a full-screen ad covers the banner strip (the game
// behind an ad may ask for its banner, e.g. a level opened by a rewarded ad's reward), so a tap
// at the bottom of the screen reaches the banner only while no ad is up.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/pointer_driver.h"
#include "engine/render/render_system.h"
#include "scenes/ad_overlay_builder.h"
#include "services/ads/ad_device.h"

namespace {

using services::ads::AdDevice;

TEST(AdOverlay, FullScreenAdCoversTheBanner) {
  AdDevice::Reset();
  {
    engine::World world;
    world.System<engine::RenderSystem>().SetScreenSize({1280, 720});
    engine::GameObject* screen;
    {
      // Built as the persistent root builds it: wired first, awake after.
      engine::World::ConstructionScope scope(world);
      screen = scenes::BuildAdOverlay();
    }
    world.AwakenNow(*screen);
    int bannerTaps = 0, adTaps = 0;
    AdDevice& device = AdDevice::Get();
    device.banner() = {true, services::ads::BannerEdge::Bottom, 0.1f, "ads/banner_fruit",
                       [&] { ++bannerTaps; }};
    world.Step();
    engine::PointerDriver pointer(world);
    const engine::Vector2 bottom{640, 700};  // inside the strip (the bottom 72 px of 720)

    pointer.Tap(bottom);
    world.Step();
    EXPECT_EQ(bannerTaps, 1);

    services::ads::FullScreenAd ad;
    ad.creative = "ads/fruit_friends";
    ad.onClicked = [&] { ++adTaps; };
    ASSERT_TRUE(device.Present(ad));
    world.Step();
    ASSERT_NE(world.FindByPath("AdScreen/Banner"), nullptr);  // still wanted behind the ad
    pointer.Tap(bottom);
    world.Step();
    EXPECT_EQ(bannerTaps, 1) << "the banner took a tap through the full-screen ad";
    EXPECT_EQ(adTaps, 0);     // the backdrop takes it; only the picture is the ad
    pointer.Tap({640, 360});  // the picture, in the middle of the screen
    world.Step();
    EXPECT_EQ(adTaps, 1);
    EXPECT_EQ(bannerTaps, 1);
  }
  AdDevice::Reset();
}

}  // namespace
