#include "game/analytics/remote_button.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "tests/game/analytics/analytics_fixture.h"

using namespace analytics_test;

namespace {

struct RemoteButtonTest : AnalyticsFixture {
  RemoteButtonTest() {
    remote->m_defaultCrossPromoImage_Android = CrossPromoPicture::Whole({'d', 'e', 'f'}, 8, 8);
    remote->m_defaultCrossPromoLink_Android = "https://pasito.example/more-games";
    config->server = {{"cross_promo_img_android", "https://promo.example/picture.png"},
                      {"cross_promo_url_android", "market://details?id=com.other.game"}};
  }

  // A button on an inactive object, so the test binds its image before it becomes active.
  RemoteButton* MakeButton(std::vector<std::uint8_t>* shown) {
    engine::GameObject* object = engine::GameObject::Create("CrossPromo");
    object->SetActive(false);
    auto* button = object->AddComponent<RemoteButton>();
    button->img = [shown](const CrossPromoPicture& picture) { *shown = picture.bytes; };
    return button;
  }

  void LoadCrossPromotion() {
    MakeAnalyticsReady();
    CompleteFetch(services::FetchStatus::Completed);
    pictures.Answer(GoodPicture());
    world.Step();
    ASSERT_TRUE(remote->m_crossPromoInfoLoaded);
  }
};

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

  LoadCrossPromotion();
  EXPECT_EQ(shown, GoodPicture().bytes);
  EXPECT_EQ(button->link, "market://details?id=com.other.game");
}

TEST_F(RemoteButtonTest, ButtonActivatedAfterTheLoadShowsTheRemoteOnesAtOnce) {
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
  CompleteFetch(services::FetchStatus::Completed);
  pictures.Answer(FailedPicture(services::DownloadError::Protocol));
  world.RunFrames(2);
  EXPECT_EQ(shown, (std::vector<std::uint8_t>{'d', 'e', 'f'}));
  EXPECT_EQ(button->link, "https://pasito.example/more-games");
}

TEST_F(RemoteButtonTest, PressOpensOnlyWebAndStoreAddresses) {
  FakeDevice fake;
  struct Case {
    const char* link;
    bool opened;
  };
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
  std::vector<std::uint8_t> shown;
  RemoteButton* button = MakeButton(&shown);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    fake.device->opened_urls.clear();
    button->link = c.link;
    button->PressButton();
    EXPECT_EQ(fake.device->opened_urls,
              c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
  }
}
