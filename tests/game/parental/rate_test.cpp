/*
 * Covers when the rating popup appears and what happens after the player agrees to rate. The popup
 * tests build the scene repeatedly over one preference store, which is how a decision carries from
 * one start to the next. The flow tests hold the callbacks of a scripted review service and
 * complete them by hand, stepping the world in between so the routine can react. In the end either
 * a dialog has taken the focus or the store page has been opened. The last group repeats this with
 * the desktop service and the stars dialog.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "game/parental/rate_controller.h"
#include "game/parental/rate_functions.h"
#include "game/parental/rate_nativo.h"
#include "game/parental/review_stars_dialog.h"
#include "services/review/desktop_review_service.h"
#include "tests/game/parental/parental_fixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::World;
using parental_testing::FakeDeviceAndPrefs;

namespace {

// One start of the scene that holds the rating popup.
struct RateScene {
  // A new RateScene brings a new World and stands for a new start of the app, while Revisit keeps
  // the World and stands for returning to the menu.
  World world;
  RateController* controller;
  RateFunctions* popup;
  RateScene() { Build(); }
  // The menu again in the same run of the app: the scene is torn down and built afresh.
  void Revisit() {
    GameObject::Destroy(&popup->gameObject());
    GameObject::Destroy(&controller->gameObject());
    // The step lets the destroyed objects go before their replacements are built.
    world.Step();
    Build();
  }
  bool shown() const { return popup->gameObject().activeSelf(); }

 private:
  void Build() {
    GameObject* popupObject = GameObject::Create("RatePopup");
    popup = popupObject->AddComponent<RateFunctions>();
    // Hidden before the controller exists, so a visible popup after the step can only mean that it
    // was shown during the start.
    popupObject->SetActive(false);
    controller = GameObject::Create("Rate")->AddComponent<RateController>();
    controller->rateFunctions = popup;
    world.Step();
  }
};

}  // namespace

TEST(RatePopup, NeverOnTheFirstStartThenOnEveryStartUntilRatedOrRefused) {
  // The fake lives outside the inner blocks, so the preferences outlast each scene as they would
  // between real starts.
  FakeDeviceAndPrefs fake;
  {
    RateScene first;
    EXPECT_FALSE(first.shown());
    EXPECT_EQ(PlayerPrefs::GetInt("PP_TRIEDSHOW"), 1);
  }
  {
    RateScene second;
    EXPECT_TRUE(second.shown());
    second.popup->CloseRate();
    EXPECT_FALSE(second.shown());
  }
  {
    RateScene third;
    EXPECT_TRUE(third.shown()) << "closing only puts it off";
  }
}

// A child who cannot read must not meet the dialog on every return to the menu.
TEST(RatePopup, AtMostOncePerStartOfTheAppOnItsFirstVisitOfTheMenu) {
  FakeDeviceAndPrefs fake;
  {
    RateScene first;
    // The first build has already stored PP_TRIEDSHOW, so that value alone cannot be what holds
    // the popup back on a revisit within the same run.
    first.Revisit();
    EXPECT_FALSE(first.shown()) << "the very first start never shows it";
  }
  {
    RateScene second;
    ASSERT_TRUE(second.shown());
    second.popup->CloseRate();
    for (int visit = 0; visit < 2; ++visit) {
      second.Revisit();
      EXPECT_FALSE(second.shown()) << "visit " << visit;
    }
  }
  RateScene third;
  EXPECT_TRUE(third.shown()) << "a new start gives it its chance again";
}

TEST(RatePopup, RateOrNeverStopsItForGood) {
  for (const char* answer : {"OpenRate", "DontShowAgainRate"}) {
    SCOPED_TRACE(answer);
    // A fresh store for each answer; otherwise PP_NoShow from the first would keep the popup
    // hidden in the second.
    FakeDeviceAndPrefs fake;
    { RateScene first; }
    {
      RateScene second;
      ASSERT_TRUE(second.shown());
      ASSERT_TRUE(second.popup->CallOperation(answer));
      EXPECT_FALSE(second.shown());
      EXPECT_EQ(PlayerPrefs::GetInt("PP_NoShow"), 1);
    }
    for (int start = 0; start < 2; ++start) {
      RateScene later;
      EXPECT_FALSE(later.shown());
    }
  }
}

namespace {

// A review service whose answers the test gives by hand.
class ScriptedReview : public services::ReviewService {
 public:
  // Both callbacks stay empty until the flow asks for them, so testing them tells how far it has
  // got. Nothing completes until a test calls them.
  std::function<void(services::ReviewRequestResult)> request;
  std::function<void(int)> launch;
  void RequestReviewFlow(std::function<void(services::ReviewRequestResult)> done) override {
    request = std::move(done);
  }
  void LaunchReviewFlow(const services::ReviewInfo&, std::function<void(int)> done) override {
    launch = std::move(done);
  }
};

class ReviewFlow : public ::testing::Test {
 protected:
  FakeDeviceAndPrefs fake;
  World world;
  // Declared before nativo, whose initializer passes it on and steps the world; the same holds for
  // fake and world above.
  std::shared_ptr<ScriptedReview> review = std::make_shared<ScriptedReview>();
  RateNativo* nativo = MakeNativo(review);
  const std::string storePage = "https://play.example/store/apps/details?id=com.pasito.game";

  RateNativo* MakeNativo(std::shared_ptr<services::ReviewService> client) {
    auto* n = GameObject::Create("RateNativo")->AddComponent<RateNativo>();
    // The package id is appended to this prefix, which gives the address held in storePage.
    n->androidRateUrl = "https://play.example/store/apps/details?id=";
    // Set before the step below, because that is when the component starts.
    n->createReviewClient = [client] { return client; };
    world.Step();
    return n;
  }
  void SetUp() override { fake.device->package_id = "com.pasito.game"; }
};

}  // namespace

TEST_F(ReviewFlow, AFailedRequestOpensTheStorePageAtOnce) {
  nativo->Rate();
  // Calling an empty std::function throws, so the test stops here if no request was made.
  ASSERT_TRUE(review->request);
  review->request({services::kReviewServiceUnavailable, std::nullopt});
  world.Step();  // the routine sees the completion: no 0.25 s wait
  EXPECT_EQ(fake.opened(), std::vector<std::string>{storePage});
  // The launch was never asked for, since a failed request goes straight to the store page.
  EXPECT_FALSE(review->launch);
}

TEST_F(ReviewFlow, AFailedLaunchOpensTheStorePageAtOnce) {
  nativo->Rate();
  review->request({0, services::ReviewInfo{"flow"}});
  // Gives the routine time to notice the finished request and ask for the launch.
  world.RunFrames(2);
  ASSERT_TRUE(review->launch);
  review->launch(services::kReviewInvalidRequest);
  world.Step();
  EXPECT_EQ(fake.opened(), std::vector<std::string>{storePage});
}

TEST_F(ReviewFlow, NoDialogComingUpOpensTheStorePageAfterAQuarterSecond) {
  nativo->Rate();
  review->request({0, services::ReviewInfo{"flow"}});
  world.RunFrames(2);
  review->launch(0);
  // 0.2 s is still inside the 0.25 s wait; the further 0.1 s takes it to about 0.3 s, past the
  // end.
  world.RunFor(0.2);
  EXPECT_TRUE(fake.opened().empty());
  world.RunFor(0.1);
  EXPECT_EQ(fake.opened(), std::vector<std::string>{storePage});
}

TEST_F(ReviewFlow, ADialogThatTakesTheFocusOpensNoStorePage) {
  nativo->Rate();
  review->request({0, services::ReviewInfo{"flow"}});
  world.RunFrames(2);
  // Focus is lost and regained before the launch completes, so the flow has to remember the loss;
  // the focus at completion would look as if no dialog had come up.
  world.SetApplicationFocus(false);  // the store's dialog covers the app
  world.SetApplicationFocus(true);
  review->launch(0);
  world.RunFor(1.0);
  EXPECT_TRUE(fake.opened().empty());
}

TEST_F(ReviewFlow, ASecondRateNativoStandsDown) {
  GameObject* secondObject = GameObject::Create("Second");
  secondObject->AddComponent<RateNativo>();
  world.Step();  // its Start finds the live instance and removes itself
  EXPECT_TRUE(RateNativo::Instance.Is(nativo));
  // The component that was there first stays in place, and only the newcomer is removed. Its
  // object remains, with no RateNativo on it.
  EXPECT_EQ(nativo->gameObject().GetComponent<RateNativo>(), nativo);
  EXPECT_EQ(secondObject->GetComponents<RateNativo>().size(), 0u);
}

TEST_F(ReviewFlow, AnEmptyStoreAddressOpensNothing) {
  // With no base address nothing may be opened, not even the package id by itself, although the
  // failed request would normally lead to the store page.
  nativo->androidRateUrl = "";
  nativo->Rate();
  review->request({1, std::nullopt});
  world.Step();
  EXPECT_TRUE(fake.opened().empty());
}

namespace {

// The desktop service end to end with the in-game stars dialog.
class DesktopReviewFlow : public ReviewFlow {
 protected:
  // Points at the dialog of the latest MakeDesktop call; each call creates another one.
  ReviewStarsDialog* dialog = nullptr;
  RateNativo* MakeDesktop(services::ReviewConfig config) {
    GameObject* dialogObject = GameObject::Create("ReviewDialog");
    dialog = dialogObject->AddComponent<ReviewStarsDialog>();
    dialogObject->SetActive(false);
    auto service = std::make_shared<services::DesktopReviewService>(
        std::make_shared<InGameReviewDialog>(dialog), config);
    // The instance made by the base fixture has to be gone first, or the new one would find it at
    // its start and remove itself.
    GameObject::Destroy(&RateNativo::Instance->gameObject());
    world.Step();
    return MakeNativo(service);
  }
};

}  // namespace

TEST_F(DesktopReviewFlow, StarsDialogTakesTheFocusSoNoStorePageOpens) {
  RateNativo* desktop = MakeDesktop({});
  desktop->Rate();
  world.RunFrames(3);
  ASSERT_TRUE(dialog->gameObject().activeSelf());
  // The flag is already down while the dialog is up, before any stars are given, so the answer
  // itself does not decide about the store page.
  EXPECT_FALSE(desktop->abrirUrl);
  dialog->GiveStars(5);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  // Four times the 0.25 s wait, so a store page opened late would still be caught.
  world.RunFor(1.0);
  EXPECT_TRUE(fake.opened().empty());
}

TEST_F(DesktopReviewFlow, ConfiguredFailuresAndAHeldBackDialogEndOnTheStorePage) {
  // In order: a failing request, a failing launch, and a flow that succeeds while the dialog is
  // held back. The three must end alike.
  for (const services::ReviewConfig config :
       {services::ReviewConfig{-1, 0, true}, services::ReviewConfig{0, -100, true},
        services::ReviewConfig{0, 0, false}}) {
    // The device is shared by the three rounds, so the address from the previous one is removed
    // before comparing.
    fake.opened().clear();
    RateNativo* desktop = MakeDesktop(config);
    desktop->Rate();
    world.RunFor(1.0);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_EQ(fake.opened(), std::vector<std::string>{storePage});
  }
}
