/*
 * Turns the ads manager's two paid-impression events into ad-revenue records and hands them to the
 * attribution service. Awake claims the single instance and then opens one connection per event;
 * OnDestroy closes both. The AdMob path is a lambda bound to this object, while the mediation path
 * is a static function that works from its argument alone and so needs no tracker state.
 */
#include "game/AdsManager/backends/singular_ad_impression_tracker.h"

#include "engine/core/game_object.h"
#include "game/AdsManager/ads_manager.h"

namespace Vantora {

using services::attribution::AdRevenueData;
using services::attribution::Attribution;

engine::Handle<SingularAdImpressionTracker> SingularAdImpressionTracker::instance_;

void SingularAdImpressionTracker::Awake() {
  // A duplicate leaves before it connects, so it never receives an event, and the instance keeps
  // pointing at the first tracker.
  if (instance_) {
    engine::GameObject::Destroy(this);
    return;
  }
  instance_ = this;
  admob_ = engine::ScopedConnection::Connect(
      AdsManager::OnPaidEvent_Admob, [this](const AdmobPaidValue& v, const std::string& adapter) {
        AdmobOnPaidEvent(v, adapter);
      });
  levelPlay_ = engine::ScopedConnection::Connect(
      AdsManager::OnPaidEvent_LevelPlay, &SingularAdImpressionTracker::LevelPlayOnPaidEvent);
}

void SingularAdImpressionTracker::OnDestroy() {
  // Instance stays as it is: a destroyed tracker's handle already tests false.
  admob_.Disconnect();
  levelPlay_.Disconnect();
}

AdRevenueData SingularAdImpressionTracker::FromAdmob(const AdmobPaidValue& value,
                                                     const std::string& adapterClassName) {
  // Micro-units in single precision, as the attribution SDK's own helper computes it.
  const float revenue = static_cast<float>(value.valueMicros) / 1000000.f;
  // For example, 2500 micros become 0.0025 in the currency the event names. Widening to double
  // does not bring back digits the float has already dropped.
  AdRevenueData data("Admob", value.currencyCode, static_cast<double>(revenue));
  data.WithNetworkName(adapterClassName);
  return data;
}

AdRevenueData SingularAdImpressionTracker::FromLevelPlay(const LevelPlayImpressionData& d) {
  // An impression without revenue is still reported, with an amount of 0.
  AdRevenueData data("IronSource", "USD", d.revenue.value_or(0));
  data.WithAdUnitId(d.instanceId)
      .WithAdUnitName(d.instanceName)
      .WithImpressionId(d.auctionId)
      .WithNetworkName(d.adNetwork)
      .WithPlacementName(d.placement)
      .WithAdType(d.adUnit);
  return data;
}

void SingularAdImpressionTracker::AdmobOnPaidEvent(const AdmobPaidValue& value,
                                                   const std::string& adapterClassName) {
  AdsManager::Log("SINGULAR ON PAID EVENT", AdLogContext::GENERAL, true);
  Attribution::ReportAdRevenue(FromAdmob(value, adapterClassName));
}

void SingularAdImpressionTracker::LevelPlayOnPaidEvent(const LevelPlayImpressionData& data) {
  Attribution::ReportAdRevenue(FromLevelPlay(data));
}

}  // namespace Vantora
