/*
 * Moves a menu entry to a configured position and fits a panel's anchors to the screen's safe
 * area. The menu order is worked out when the native-ad event arrives, which Awake subscribes to
 * and OnDestroy drops. The panel is fitted in Awake and checked again on each Update.
 */
#include "game/AdsManager/ad_screen_helpers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/AdsManager/ads_manager.h"

namespace Vantora {

std::optional<int> NativeAdRemoteMenuOrder::ResolveOrder(int documentOrder, int menuOrder) {
  if (documentOrder >= 0) return documentOrder;
  if (menuOrder >= 0) return menuOrder;
  return std::nullopt;
}

void NativeAdRemoteMenuOrder::Awake() {
  if (m_nativeAdDisplay)
    initialized_ = engine::ScopedConnection::Connect(m_nativeAdDisplay->OnNativeAdInitialized,
                                                     [this] { SetMenuOrder(); });
}

void NativeAdRemoteMenuOrder::OnDestroy() {
  initialized_.Disconnect();
}

void NativeAdRemoteMenuOrder::SetMenuOrder() {
  const AdsManager* ads = AdsManager::Instance();
  // Without an ads manager, -1 lets m_menuOrder decide; if that is negative too, the entry keeps
  // its place.
  const int document = ads ? ads->AdsInfo().NativeAdOrder : -1;
  const std::optional<int> order = ResolveOrder(document, m_menuOrder);
  if (order && m_nativeAdMenuElementGO) m_nativeAdMenuElementGO->SetSiblingIndex(*order);
}

void SafeAreaResizer::Awake() {
  Panel = gameObject().rectTransform();
  if (!Panel) {
    engine::log::Error("SafeAreaResizer: the safe area cannot be applied: '" + gameObject().name() +
                       "' has no RectTransform");
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  Refresh();
}

void SafeAreaResizer::Refresh() {
  if (!Panel) return;
  const engine::DeviceInfo& screen = engine::Device::current();
  const engine::Rect area = screen.SafeArea();
  if (area.x == LastSafeArea.x && area.y == LastSafeArea.y && area.width == LastSafeArea.width &&
      area.height == LastSafeArea.height)
    return;
  const float w = static_cast<float>(screen.ScreenWidth());
  const float h = static_cast<float>(screen.ScreenHeight());
  // Returning before LastSafeArea is stored lets a later frame try again once the screen has a
  // size.
  if (w <= 0 || h <= 0) return;
  LastSafeArea = area;
  // Anchors are fractions of the screen: with height 2000, an area at y 100 and 1800 high spans
  // 0.05 to 0.95.
  Panel->anchorMin = {area.x / w, area.y / h};
  Panel->anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

}  // namespace Vantora
