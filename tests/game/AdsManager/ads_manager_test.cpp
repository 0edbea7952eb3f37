/*
 * Tests the ads manager with a fake back-end attached by hand, or with none at all. Calls made
 * before a back-end exists only leave a wish in the manager, and attaching one initializes it and
 * then passes the wanted banner on. A reward goes either to the callback given with the show call
 * or to a static event that the fixture counts.
 */
#include "game/AdsManager/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/support/fake_ads_system.h"

using namespace Vantora;

namespace {
// The member order matters: the world must exist before the object is created in it, and the
// counter before the connection whose callback raises it. Destruction runs in reverse, so the
// connection goes first.
struct AdsManagerTest : ::testing::Test {
  engine::World world;
  AdsManager* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  int earnedEvents = 0;
  engine::ScopedConnection earned =
      engine::ScopedConnection::Connect(AdsManager::OnRewardEarned, [this] { ++earnedEvents; });
  // A test calls this when it wants the back-end, so that it can make requests to the bare manager
  // first.
  FakeAdsSystem* Attach() {
    auto* backend = ads->gameObject().AddComponent<FakeAdsSystem>();
    ads->AttachBackend(backend);
    return backend;
  }
};
}  // namespace

TEST_F(AdsManagerTest, WithoutBackendOnlyRecordsTheWish) {
  EXPECT_EQ(AdsManager::Instance(), ads);
  ads->ShowBanner(true);
  EXPECT_EQ(ads->m_currentBanner, BannerType::COLLAPSIBLE);
  ads->HideBanner();
  EXPECT_EQ(ads->m_currentBanner, BannerType::NONE);
  ads->ShowBanner(false);
  EXPECT_EQ(ads->m_currentBanner, BannerType::NORMAL);
  EXPECT_FALSE(ads->IsRewardedAdLoaded());
  ads->ShowRewarded([] {});
  EXPECT_TRUE(static_cast<bool>(ads->m_rewardedCallback));
  // A show call without a callback clears the stored one, so that a later reward cannot run a
  // callback from an earlier request.
  ads->ShowRewarded();
  EXPECT_FALSE(static_cast<bool>(ads->m_rewardedCallback));
  ads->ShowInterstitialAd();
  EXPECT_EQ(earnedEvents, 0);
}

TEST_F(AdsManagerTest, BannerWishedBeforeTheBackendIsRequestedWhenItAttaches) {
  ads->ShowBanner(true);
  auto* backend = Attach();
  EXPECT_EQ(backend->calls, (std::vector<std::string>{"Initialize", "ShowBanner(collapsible)"}));
}

// Exactly one of the two happens for each reward: the first show runs its callback and raises no
// event, the second has no callback and raises the event.
TEST_F(AdsManagerTest, RewardRunsTheCallbackElseRaisesTheEvent) {
  auto* backend = Attach();
  int callbackRuns = 0;
  ads->ShowRewarded([&] { ++callbackRuns; });
  EXPECT_EQ(callbackRuns, 1);
  EXPECT_EQ(earnedEvents, 0);
  backend->MakeRewardedAvailable();
  ads->ShowRewarded();
  EXPECT_EQ(callbackRuns, 1);
  EXPECT_EQ(earnedEvents, 1);
}

// The first manager stays the instance. The second is gone after one step, which the handle can
// tell without touching freed memory.
TEST_F(AdsManagerTest, SecondManagerRemovesItself) {
  auto* second = engine::GameObject::Create("Ads2")->AddComponent<AdsManager>();
  engine::Handle<AdsManager> handle(second);
  world.Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(AdsManager::Instance(), ads);
}
