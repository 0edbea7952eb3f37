/*
 * Tests the analytics manager's path from start-up to sending: the first frame asks for a
 * dependency check, a worker thread answers it, and a later frame acts on the answer. Success
 * raises OnFirebaseInitialized and then empties the queue of waiting events; failure leaves the
 * queue in place. The service is a fake whose shared state records the checks and sent events, so
 * a test chooses when the answer comes and can still read the state after the manager is gone.
 */
#include "game/analytics/firebase_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "tests/game/analytics/analytics_fixture.h"

using namespace analytics_test;
using services::DependencyStatus;
using services::EventParameter;

namespace {

struct FirebaseManagerTest : AnalyticsFixture {
  std::vector<std::string> order;  // OnFirebaseInitialized and sends, as they happen
  // Declared after `order`, so it disconnects before that vector is destroyed. The scene is a base
  // class and is torn down later still, so nothing raised during the world's teardown reaches this
  // callback.
  engine::ScopedConnection initialized =
      engine::ScopedConnection::Connect(FirebaseManager::OnFirebaseInitialized, [this] {
        order.push_back("initialized");
        initializedOnThread = std::this_thread::get_id();
        sentWhenAnnounced = analytics->sent.size();
      });
  std::thread::id initializedOnThread;
  // Events already sent when the announcement was raised; 0 shows that the queue is emptied after
  // the listeners have run, not before.
  std::size_t sentWhenAnnounced = 0;

  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->sent) names.push_back(e.name);
    return names;
  }
};

}  // namespace

TEST_F(FirebaseManagerTest, EventsCalledBeforeReadinessGoOutInCallOrderRightAfterTheAnnouncement) {
  firebase->FirebaseEvent("first", "p", "1");
  firebase->FirebaseEvent("second", "p", "2");
  firebase->FirebaseEvent("third", "p", "3");
  // The first frame only asks for the check. The three events were called before it and must stay
  // queued until an answer is handled.
  world.Step();
  EXPECT_TRUE(analytics->sent.empty());
  ASSERT_EQ(analytics->checks.size(), 1u);

  analytics->Complete(DependencyStatus::Available);
  world.Step();

  EXPECT_TRUE(firebase->IsFireBaseReady());
  EXPECT_EQ(order, (std::vector<std::string>{"initialized"}));
  EXPECT_EQ(sentWhenAnnounced, 0u);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(analytics->sent[1].parameters, (std::vector<EventParameter>{{"p", "2"}}));
  EXPECT_TRUE(firebase->eventList.empty());

  firebase->FirebaseEvent("fourth", "p", "4");
  // No frame runs between the call and this check: once ready, an event is sent at once and
  // bypasses the queue.
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
  EXPECT_TRUE(firebase->eventList.empty());
}

TEST_F(FirebaseManagerTest, CheckCompletedOnAWorkerIsHandledOnTheMainLoop) {
  world.Step();
  // Complete joins its worker, so the callback has already returned when the next lines find the
  // manager unchanged.
  analytics->Complete(DependencyStatus::Available);
  // Answered on the worker, but nothing changed yet: the answer waits for the next frame.
  EXPECT_FALSE(firebase->IsFireBaseReady());
  EXPECT_TRUE(order.empty());
  world.Step();
  EXPECT_TRUE(firebase->IsFireBaseReady());
  EXPECT_EQ(initializedOnThread, std::this_thread::get_id());
}

TEST_F(FirebaseManagerTest, FailedCheckLogsTheStatusAndLeavesAnalyticsOffForTheRun) {
  engine::log::LogCapture log;
  firebase->FirebaseEvent("queued", "p", "v");
  world.Step();
  analytics->Complete(DependencyStatus::UnavailablePermission);
  world.RunFrames(3);

  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailablePermission"));
  EXPECT_FALSE(firebase->IsFireBaseReady());
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(analytics->checks.size(), 1u);  // no retry
  // Three-text events pile up, multi-parameter ones are dropped, LogEvent goes straight out.
  firebase->FirebaseEvent("also_queued", "p", "v");
  firebase->FirebaseEventMultiParam("dropped", {{"a", "1"}});
  firebase->LogEvent("low_memory", {{"memory", "4"}, {"model", "Phone"}, {"action", "none"}});
  EXPECT_EQ(firebase->eventList,
            (std::vector<FirebaseEvent>{{"queued", "p", "v"}, {"also_queued", "p", "v"}}));
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"low_memory"}));
  EXPECT_EQ(analytics->sent[0].parameters.size(), 3u);
}

TEST_F(FirebaseManagerTest, MultiParamEventSendsOneToThreePairsInOrderAndNothingElse) {
  firebase->FirebaseEventMultiParam("before_ready", {{"a", "1"}});
  MakeAnalyticsReady();
  EXPECT_TRUE(analytics->sent.empty());

  const std::vector<std::pair<std::string, std::string>> four = {
      {"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
  // Counts 0 to 4 cover both sides of the limit. Four pairs send nothing at all, rather than the
  // first three; with two pairs the last parameter must be b=2.
  for (std::size_t count = 0; count <= four.size(); ++count) {
    SCOPED_TRACE(count);
    analytics->sent.clear();
    firebase->FirebaseEventMultiParam("level_end", {four.begin(), four.begin() + count});
    if (count >= 1 && count <= 3) {
      ASSERT_EQ(analytics->sent.size(), 1u);
      EXPECT_EQ(analytics->sent[0].parameters.size(), count);
      EXPECT_EQ(analytics->sent[0].parameters.back(),
                (EventParameter{four[count - 1].first, four[count - 1].second}));
    } else {
      EXPECT_TRUE(analytics->sent.empty());
    }
  }
}

TEST_F(FirebaseManagerTest, SecondManagerInALaterSceneRemovesItselfAndInstanceStaysTheFirst) {
  MakeAnalyticsReady();
  FirebaseManager* second = engine::GameObject::Create("Later")->AddComponent<FirebaseManager>();
  // The second manager gets its own fake, so an empty list of checks proves that it removed itself
  // without starting a check of its own.
  auto secondService = Install(*second);
  engine::Handle<FirebaseManager> secondHandle(second);
  world.RunFrames(2);

  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(FirebaseManager::Instance(), firebase);
  EXPECT_TRUE(secondService->checks.empty());
  EXPECT_EQ(order, (std::vector<std::string>{"initialized"}));  // announced once
}

TEST_F(FirebaseManagerTest, AnswerArrivingAfterTheManagerIsGoneIsIgnored) {
  world.Step();
  // From here on `root` and `firebase` must not be used. The fake's state is still held by the
  // scene, including the callback the manager left in it.
  engine::GameObject::Destroy(root);
  world.Step();
  EXPECT_EQ(FirebaseManager::Instance(), nullptr);
  // The service died with its manager; a late answer from its worker must not reach anything.
  analytics->Complete(DependencyStatus::Available);
  // Gives an answer that was wrongly passed on to the main loop the frame it would need to show up
  // in `order`.
  world.Step();
  EXPECT_TRUE(order.empty());
}
