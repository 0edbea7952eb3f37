#pragma once
// Reports the revenue of every paid ad impression to the attribution service: it listens to the
// manager's two revenue events and turns each into one ad-revenue record. The one live tracker
// is Instance(); a second one removes itself at creation, so each impression is reported once.
// The mediation network's path may run on a background thread: it touches nothing but the
// attribution call.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/AdsManager/backends/ad_types.h"
#include "services/attribution/attribution.h"

namespace Vantora {

class SingularAdImpressionTracker : public engine::Component {
 public:
  static SingularAdImpressionTracker* Instance() { return instance_.get(); }

  // The records as built for the attribution service (public for tests).
  static services::attribution::AdRevenueData FromAdmob(const AdmobPaidValue& value,
                                                        const std::string& adapterClassName);
  static services::attribution::AdRevenueData FromLevelPlay(const LevelPlayImpressionData& data);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AdmobOnPaidEvent(const AdmobPaidValue& value, const std::string& adapterClassName);
  static void LevelPlayOnPaidEvent(const LevelPlayImpressionData& data);

  static engine::Handle<SingularAdImpressionTracker> instance_;
  engine::ScopedConnection admob_, levelPlay_;
};

}  // namespace Vantora
