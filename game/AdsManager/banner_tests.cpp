/*
 * Exposes three banner operations by name and forwards each to the ads manager.
 */
#include "game/AdsManager/banner_tests.h"

#include "game/AdsManager/ads_manager.h"

namespace Vantora::Test {

void BannerTests::Awake() {
  Expose("ShowBanner", [this] { ShowBanner(); });
  Expose("HideBanner", [this] { HideBanner(); });
  Expose("DestroyBanner", [this] { DestroyBanner(); });
}

void BannerTests::ShowBanner() {
  // The manager is looked up on every call, so a call made while there is none does nothing.
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner(false);
}

void BannerTests::HideBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void BannerTests::DestroyBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->DestroyBanner();
}

}  // namespace Vantora::Test
