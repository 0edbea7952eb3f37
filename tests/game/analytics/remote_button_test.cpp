/*
 * Checks which picture and link a cross-promotion button shows, and when a press may leave the
 * game. The fixture supplies the scene, with hand-driven analytics, fetch and picture download, so
 * a test decides when each answer arrives and steps the world to deliver it. The button hands its
 * picture to a callback that copies the bytes into a vector owned by the test. Presses are judged
 * by the addresses a fake device records.
 */
#include "game/analytics/remote_button.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "game/parental/after_gate.h"
#include "game/parental/control_parental.h"
#include "game/parental/parental_control_manager.h"
#include "tests/game/analytics/analytics_fixture.h"

using namespace analytics_test;

namespace {

struct RemoteButtonTest : AnalyticsFixture {
  RemoteButtonTest() {
    // Picture and link both differ from the server's values set below, so a test can tell from
    // either one which source the button used.
    remote->m_defaultCrossPromoImage_Android = CrossPromoPicture::Whole({'d', 'e', 'f'}, 8, 8);
    remote->m_defaultCrossPromoLink_Android = "https://pasito.example/more-games";
    config->server = {{"cross_promo_img_android", "https://promo.example/picture.png"},
                      {"cross_promo_url_android", "market://details?id=com.other.game"}};
  }

  // A button on an inactive object, so the test binds its image before it becomes active.
  RemoteButton* MakeButton(std::vector<std::uint8_t>* shown) {
    // The callback keeps a bare pointer to the caller's vector, so that vector must live as long
    // as the button can still be given a picture.
    engine::GameObject* object = engine::GameObject::Create("CrossPromo");
    object->SetActive(false);
    auto* button = object->AddComponent<RemoteButton>();
    button->img = [shown](const CrossPromoPicture& picture) { *shown = picture.bytes; };
    return button;
  }

  // The order matters: the picture is requested only once the fetch has completed, and its answer
  // reaches the manager on the next step. A failed ASSERT here leaves only this helper, and the
  // calling test runs on.
  void LoadCrossPromotion() {
    MakeAnalyticsReady();
    CompleteFetch(services::FetchStatus::Completed);
    pictures.Answer(GoodPicture());
    world.Step();
    ASSERT_TRUE(remote->m_crossPromoInfoLoaded);
  }
};

// Swaps a recording device in for the length of a scope. The engine owns the fake, and `device` is
// only a view of it, valid until the destructor puts the previous device back. `device` must stay
// declared before `previous`, whose initializer hands that pointer over.
struct FakeDevice {
  engine::FakeDeviceInfo* device = new engine::FakeDeviceInfo;
  std::unique_ptr<engine::DeviceInfo> previous =
      engine::Device::Replace(std::unique_ptr<engine::DeviceInfo>(device));
  ~FakeDevice() { engine::Device::Replace(std::move(previous)); }
};

}  // namespace

TEST_F(RemoteButtonTest, ButtonActiveBeforeTheLoadShowsDefaultsThenSwitchesToTheRemoteOnes) {
  std::vector<std::uint8_t> shown;
  RemoteButton* button = MakeButton(&shown);
  button->gameObject().SetActive(true);
  EXPECT_EQ(shown, (std::vector<std::uint8_t>{'d', 'e', 'f'}));
  EXPECT_EQ(button->link, "https://pasito.example/more-games");

  // The button is not touched between the two sets of checks, so the change has to reach it while
  // it is already active.
  LoadCrossPromotion();
  EXPECT_EQ(shown, GoodPicture().bytes);
  EXPECT_EQ(button->link, "market://details?id=com.other.game");
}

TEST_F(RemoteButtonTest, ButtonActivatedAfterTheLoadShowsTheRemoteOnesAtOnce) {
  // The load is over before the button exists, so no later event will tell it; it has to find the
  // loaded values when it is activated.
  LoadCrossPromotion();
  std::vector<std::uint8_t> shown;
  RemoteButton* button = MakeButton(&shown);
  button->gameObject().SetActive(true);
  EXPECT_EQ(shown, GoodPicture().bytes);
  EXPECT_EQ(button->link, "market://details?id=com.other.game");
}

TEST_F(RemoteButtonTest, InactiveButtonKeepsWhatItShowedWhenTheLoadComes) {
  std::vector<std::uint8_t> shown;
  RemoteButton* button = MakeButton(&shown);
  button->gameObject().SetActive(true);
  // Switched off before the load, the button must miss it and keep the defaults it took while
  // active.
  button->gameObject().SetActive(false);
  LoadCrossPromotion();
  EXPECT_EQ(shown, (std::vector<std::uint8_t>{'d', 'e', 'f'}));
  EXPECT_EQ(button->link, "https://pasito.example/more-games");
}

TEST_F(RemoteButtonTest, FailedDownloadLeavesTheDefaultsOnTheButton) {
  std::vector<std::uint8_t> shown;
  RemoteButton* button = MakeButton(&shown);
  button->gameObject().SetActive(true);
  MakeAnalyticsReady();
  // The fetch succeeds and brings a link, yet the button keeps its default link as well: picture
  // and link change together or not at all.
  CompleteFetch(services::FetchStatus::Completed);
  pictures.Answer(FailedPicture(services::DownloadError::Protocol));
  world.RunFrames(2);
  EXPECT_EQ(shown, (std::vector<std::uint8_t>{'d', 'e', 'f'}));
  EXPECT_EQ(button->link, "https://pasito.example/more-games");
}

// The gate itself is driven by taps in the menu's test; here passing it is activating the
// object it was pointed at, as the gate does.
TEST_F(RemoteButtonTest, PressOpensOnlyWebAndStoreAddressesAndOnlyOnceTheGateIsPassed) {
  FakeDevice fake;
  auto* parents = engine::GameObject::Create("Parents")->AddComponent<ParentalControlManager>();
  engine::GameObject* gateObject = engine::GameObject::Create("Gate");
  gateObject->AddComponent<controlParental>();
  parents->parentalControl = gateObject;
  engine::GameObject* afterGate = engine::GameObject::Create("AfterGate");
  // Activating this object stands for a passed gate, so it has to start inactive.
  afterGate->SetActive(false);

  std::vector<std::uint8_t> shown;
  RemoteButton* button = MakeButton(&shown);
  // The same address is opened in the first case below, so only the absent gate can be what stops
  // it here.
  button->link = "https://pasito.example/";
  button->PressButton();
  EXPECT_TRUE(fake.device->opened_urls.empty()) << "no gate, no way out";

  button->gate = afterGate->AddComponent<AfterGate>();
  struct Case {
    const char* link;
    bool opened;
  };
  // Web and store schemes pass. "DEFAULT" is the placeholder the configuration registers for keys
  // the server does not set, so it must count as no link, just like the empty text.
  const Case cases[] = {
      {"https://pasito.example/", true},
      {"http://pasito.example/", true},
      {"market://details?id=com.other.game", true},
      {"DEFAULT", false},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Clears what the previous case left behind. Without this, the gate raised for the market link
    // could still be active when "DEFAULT" is pressed and look as if that link had raised it.
    fake.device->opened_urls.clear();
    gateObject->SetActive(false);
    button->link = c.link;
    button->PressButton();
    // A refused link does not even bring up the gate, so nobody is asked to pass it for nothing.
    EXPECT_EQ(gateObject->activeSelf(), c.opened);
    world.Step();
    EXPECT_TRUE(fake.device->opened_urls.empty()) << "not before the gate is passed";
    if (!c.opened) continue;
    afterGate->SetActive(true);  // what passing the gate does
    world.RunFrames(2);
    EXPECT_EQ(fake.device->opened_urls, std::vector<std::string>{c.link});
    // The object switches itself off after opening the link, so that the next case's
    // SetActive(true) is a real activation again.
    EXPECT_FALSE(afterGate->activeSelf());
  }
}

TEST_F(RemoteButtonTest, FaceIsShownOnlyWhileTheLinkCanBeOpened) {
  std::vector<std::uint8_t> shown;
  RemoteButton* button = MakeButton(&shown);
  engine::GameObject* face = engine::GameObject::Create("Face", &button->transform());
  button->face = face;
  remote->m_defaultCrossPromoLink_Android = "";  // as shipped: no link until the remote one
  // Only the face goes off while the button's object stays active, because an inactive button
  // would miss the load that brings its link.
  button->gameObject().SetActive(true);
  EXPECT_FALSE(face->activeSelf());
  LoadCrossPromotion();
  EXPECT_TRUE(face->activeSelf());
  EXPECT_EQ(button->link, "market://details?id=com.other.game");
}
