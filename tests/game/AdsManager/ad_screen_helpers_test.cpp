/*
 * Checks three small helpers around the ad screens: the formatting of log prefixes and colours,
 * the choice of a menu order, and a component that fits a rectangle to the safe area. The first
 * two are plain functions of their arguments. The resizer needs a World to step and a fake device
 * put in place of the real one, which the test changes between frames and replaces again at its
 * end.
 */
#include "game/AdsManager/ad_screen_helpers.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "game/AdsManager/ads_debugger.h"

using namespace Vantora;

namespace {

TEST(AdsDebugger, TimePrefixAndContextColours) {
  // 3725.4 s is 1 h, 2 min and 5 s, with the fraction dropped. Hours wrap after a day, so 25 h and
  // 1 s reads 01:00:01.
  EXPECT_EQ(AdsDebugger::TimePrefix(3725.4), "01:02:05");
  EXPECT_EQ(AdsDebugger::TimePrefix(0), "00:00:00");
  EXPECT_EQ(AdsDebugger::TimePrefix(25 * 3600 + 1), "01:00:01") << "hours of a time span";
  EXPECT_EQ(AdsDebugger::GetTextColorString(static_cast<AdLogContext>(9)), "<color=white>");
  EXPECT_EQ(AdsDebugger::GetTextColorString(AdLogContext::REWARDED), "<color=yellow>");
  EXPECT_EQ(AdsDebugger::GetTextColorString(AdLogContext::APP_OPEN_AD), "<color=#FF80FF>");
}

// The first argument wins unless it is negative. A 0 is a real order and beats the entry's 2, and
// with both at -1 there is no order at all.
TEST(NativeAdRemoteMenuOrder, TheDocumentWinsThenTheEntrysOwnSetting) {
  EXPECT_EQ(NativeAdRemoteMenuOrder::ResolveOrder(3, 1), 3);
  EXPECT_EQ(NativeAdRemoteMenuOrder::ResolveOrder(-1, 1), 1);
  EXPECT_EQ(NativeAdRemoteMenuOrder::ResolveOrder(-1, -1), std::nullopt);
  EXPECT_EQ(NativeAdRemoteMenuOrder::ResolveOrder(0, 2), 0);
}

TEST(SafeAreaResizer, AnchorsFollowTheSafeAreaOnTheNextFrame) {
  engine::World world;
  auto fake = std::make_unique<engine::FakeDeviceInfo>();
  // The raw pointer lets the test change the fake after Replace has taken ownership of it. It is
  // valid only until the last Replace.
  engine::FakeDeviceInfo* device = fake.get();
  device->screen_width = 2000;
  device->screen_height = 1000;
  device->safe_area = {0, 0, 2000, 1000};
  auto previous = engine::Device::Replace(std::move(fake));
  auto* panel = engine::GameObject::CreateUI("Panel", nullptr)->AddComponent<SafeAreaResizer>();
  EXPECT_EQ(panel->Panel->anchorMax, (engine::Vector2{1, 1}));
  device->safe_area = {100, 50, 1800, 900};  // a cut-out moved with the rotation
  world.Step();
  // Anchors are fractions of the screen: 100 / 2000 and 50 / 1000 give 0.05, (100 + 1800) / 2000
  // and (50 + 900) / 1000 give 0.95.
  EXPECT_EQ(panel->Panel->anchorMin, (engine::Vector2{0.05f, 0.05f}));
  EXPECT_EQ(panel->Panel->anchorMax, (engine::Vector2{0.95f, 0.95f}));

  auto* plain = engine::GameObject::Create("Plain");
  // The handle turns false once the object is gone, where the plain pointer would dangle.
  engine::Handle<engine::GameObject> handle(plain);
  plain->AddComponent<SafeAreaResizer>();
  world.Step();
  EXPECT_FALSE(handle) << "an object without a rectangle is removed";
  world.Step();
  // The device is global, so the former one is put back for the tests that follow.
  engine::Device::Replace(std::move(previous));
}

}  // namespace
