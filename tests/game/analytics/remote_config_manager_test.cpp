/*
 * Follows the remote configuration from analytics readiness to a loaded cross promotion. Readiness
 * registers the defaults and starts a fetch, a completed fetch marks remote ready and requests the
 * picture, and a good picture publishes sprite and link and raises the ready event. The tests
 * answer each service by hand and step the world, since results are handed over on a frame. A
 * failure at one stage must stop the stages after it and raise no event.
 */
#include "game/analytics/remote_config_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/analytics/analytics_fixture.h"

using namespace analytics_test;
using services::DownloadError;
using services::FetchStatus;

namespace {

struct RemoteConfigManagerTest : AnalyticsFixture {
  int readyEvents = 0;
  // The event belongs to the class, not to one manager, so the connection must end with the test.
  // Declared after the counter, it is destroyed first and cannot call into a counter that is gone.
  engine::ScopedConnection ready = engine::ScopedConnection::Connect(
      RemoteConfigManager::OnRemoteConfigReady, [this] { ++readyEvents; });

  // Call this before analytics is made ready, so that the values are in place when the fetch
  // completes.
  void ServeCrossPromo() {
    config->server = {{"cross_promo_img_android", "https://promo.example/picture.png"},
                      {"cross_promo_url_android", "market://details?id=com.other.game"},
                      {"AdSettings", "{}"}};
  }
};

}  // namespace

TEST_F(RemoteConfigManagerTest, AnalyticsReadinessRegistersTheFourDefaultsAndStartsOneFetch) {
  engine::log::LogCapture log;
  // A frame passes with analytics still undecided, to show that the manager waits for readiness
  // and does not start by itself.
  world.Step();
  EXPECT_TRUE(config->fetches.empty());  // nothing before analytics is ready
  analytics->Complete(services::DependencyStatus::Available);
  world.Step();

  EXPECT_TRUE(log.Contains("initRemote"));
  ASSERT_EQ(config->defaultsSet.size(), 1u);
  // The whole map is compared, so an extra key fails as well as a missing one. The keys of both
  // platforms are registered, whichever platform is running.
  EXPECT_EQ(config->defaultsSet[0], (std::map<std::string, std::string>{
                                        {"cross_promo_img_android", "DEFAULT"},
                                        {"cross_promo_url_android", "DEFAULT"},
                                        {"cross_promo_img_ios", "DEFAULT"},
                                        {"cross_promo_url_ios", "DEFAULT"},
                                    }));
  // The fetch has started but has no answer yet, which is why remote is still not ready on the
  // next line.
  EXPECT_EQ(config->fetches.size(), 1u);
  EXPECT_FALSE(firebase->isRemoteReady_);
}

TEST_F(RemoteConfigManagerTest, CompletedFetchMarksRemoteReadyAndLoadsTheCrossPromotion) {
  ServeCrossPromo();
  MakeAnalyticsReady();
  // Answers through the service itself instead of the CompleteFetch helper, to look at the state
  // between the answer and the frame that delivers it.
  config->Complete({FetchStatus::Completed, ""});
  EXPECT_FALSE(firebase->isRemoteReady_);  // answered on the worker, handed over next frame
  world.Step();
  EXPECT_TRUE(firebase->isRemoteReady_);
  EXPECT_EQ(pictures.urls, (std::vector<std::string>{"https://promo.example/picture.png"}));

  // The download takes a few frames.
  world.RunFrames(5);
  // Remote readiness and the promotion are separate states: the fetch is done, but nothing is
  // published while the picture is on its way.
  EXPECT_FALSE(remote->m_crossPromoInfoLoaded);
  EXPECT_EQ(readyEvents, 0);
  pictures.Answer(GoodPicture());
  world.Step();

  EXPECT_TRUE(remote->m_crossPromoInfoLoaded);
  EXPECT_EQ(readyEvents, 1);
  EXPECT_EQ(remote->m_cross_promo_linkURL, "market://details?id=com.other.game");
  const CrossPromoPicture& sprite = remote->m_crossPromoSprite;
  EXPECT_EQ(sprite.bytes, GoodPicture().bytes);
  // The rect starts at x 0 and spans 64 by 32, with its pivot in the corner at (0, 0) and not in
  // the middle.
  EXPECT_EQ(sprite.rect.width, 64);
  EXPECT_EQ(sprite.rect.height, 32);
  EXPECT_EQ(sprite.rect.x, 0);
  EXPECT_EQ(sprite.pivot.x, 0);
  EXPECT_EQ(sprite.pivot.y, 0);
}

TEST_F(RemoteConfigManagerTest, MissingServerImageKeyMeansDefaultAndNoDownload) {
  // The server sends a link but no image, so the image key falls back to the registered "DEFAULT".
  // That is not an address to download, and without a picture the promotion never counts as
  // loaded, even though the fetch itself succeeded.
  config->server = {{"cross_promo_url_android", "https://promo.example/"}};
  MakeAnalyticsReady();
  CompleteFetch(FetchStatus::Completed);
  world.RunFrames(3);

  EXPECT_TRUE(firebase->isRemoteReady_);
  EXPECT_EQ(remote->crossPromoImageUrl(), "DEFAULT");
  EXPECT_TRUE(pictures.urls.empty());
  EXPECT_FALSE(remote->m_crossPromoInfoLoaded);
  EXPECT_EQ(readyEvents, 0);
}

TEST(RemoteConfigManager, FaultedOrCancelledFetchLeavesRemoteNotReadyAndNoCrossPromotion) {
  // The counter and its connection sit outside the loop, so one check at the end covers both
  // statuses.
  int readyEvents = 0;
  engine::ScopedConnection ready = engine::ScopedConnection::Connect(
      RemoteConfigManager::OnRemoteConfigReady, [&] { ++readyEvents; });
  for (FetchStatus status : {FetchStatus::Faulted, FetchStatus::Cancelled}) {
    SCOPED_TRACE(services::FetchStatusName(status));
    // A new scene for each status keeps the state of one pass out of the next.
    AnalyticsScene scene;
    // An image address is on offer, so a missing download can only come from the failed fetch and
    // not from a missing key.
    scene.config->server = {{"cross_promo_img_android", "https://promo.example/picture.png"}};
    scene.MakeAnalyticsReady();
    scene.CompleteFetch(status);
    scene.world.RunFrames(3);
    EXPECT_FALSE(scene.firebase->isRemoteReady_);
    EXPECT_TRUE(scene.pictures.urls.empty());
    EXPECT_FALSE(scene.remote->m_crossPromoInfoLoaded);
  }
  EXPECT_EQ(readyEvents, 0);
}

TEST(RemoteConfigManager, FailedPictureDownloadChangesNothingAndRaisesNoEvent) {
  int readyEvents = 0;
  engine::ScopedConnection ready = engine::ScopedConnection::Connect(
      RemoteConfigManager::OnRemoteConfigReady, [&] { ++readyEvents; });
  for (DownloadError error : {DownloadError::Protocol, DownloadError::Network,
                              DownloadError::TooLarge, DownloadError::NotAPicture}) {
    SCOPED_TRACE(services::DownloadErrorName(error));
    AnalyticsScene scene;
    scene.config->server = {{"cross_promo_img_android", "https://promo.example/missing.png"},
                            {"cross_promo_url_android", "https://promo.example/"}};
    scene.MakeAnalyticsReady();
    scene.CompleteFetch(FetchStatus::Completed);
    scene.pictures.Answer(FailedPicture(error));
    scene.world.RunFrames(2);
    // A lost picture does not undo the successful fetch: remote stays ready while the promotion
    // stays empty.
    EXPECT_TRUE(scene.firebase->isRemoteReady_);
    EXPECT_FALSE(scene.remote->m_crossPromoInfoLoaded);
    EXPECT_TRUE(scene.remote->m_crossPromoSprite.empty());
    // The server did send a link, but it is held back because it is published only together with
    // its picture.
    EXPECT_TRUE(scene.remote->m_cross_promo_linkURL.empty());
  }
  EXPECT_EQ(readyEvents, 0);
}

TEST_F(RemoteConfigManagerTest, AnalyticsThatNeverBecomesReadyNeverStartsTheConfiguration) {
  engine::log::LogCapture log;
  world.Step();
  analytics->Complete(services::DependencyStatus::UnavailableOther);
  // The extra frames leave room for a late start, which would show up as a log line, a set of
  // defaults or a fetch.
  world.RunFrames(3);
  EXPECT_FALSE(log.Contains("initRemote"));
  EXPECT_TRUE(config->defaultsSet.empty());
  EXPECT_TRUE(config->fetches.empty());
}

TEST_F(RemoteConfigManagerTest, InactiveManagerDoesNotListenAndALaterOneLeavesInstanceAlone) {
  RemoteConfigManager* later =
      engine::GameObject::Create("Later")->AddComponent<RemoteConfigManager>();
  EXPECT_EQ(RemoteConfigManager::Instance(), remote);
  EXPECT_NE(later, remote);
  // This has to happen before analytics becomes ready. Had the second manager still been listening
  // then, there would be two fetches.
  later->gameObject().SetActive(false);
  MakeAnalyticsReady();
  EXPECT_EQ(config->fetches.size(), 1u);  // only the active manager started
}

TEST_F(RemoteConfigManagerTest, ManagerDestroyedDuringTheDownloadDropsItQuietly) {
  ServeCrossPromo();
  MakeAnalyticsReady();
  CompleteFetch(FetchStatus::Completed);
  // Makes sure the download is under way, otherwise destroying the manager would prove nothing
  // about a late answer.
  ASSERT_EQ(pictures.urls.size(), 1u);
  engine::GameObject::Destroy(root);
  // Destruction takes effect during the step, so the answer below arrives when the manager is
  // already gone. From here on `remote` must not be used.
  world.Step();
  pictures.Answer(GoodPicture());  // the answer comes too late for anyone
  world.RunFrames(2);
  EXPECT_EQ(RemoteConfigManager::Instance(), nullptr);
  EXPECT_EQ(readyEvents, 0);
}
