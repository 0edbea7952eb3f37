#pragma once
// The game's one gateway to the analytics service. It checks the service at start, tells the
// remote configuration when the service is ready, and sends named events with string
// parameters. Simple three-text events sent before readiness wait in a queue and go out in
// call order once the service is ready. Reached through FirebaseManager::Instance().
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/analytics/firebase_event.h"
#include "services/analytics/analytics.h"

class FirebaseManager : public engine::Component {
 public:
  using FirebaseInitialized = engine::Event<>;
  // Raised once, on the main loop, when the service is ready.
  static FirebaseInitialized OnFirebaseInitialized;

  static FirebaseManager* Instance() { return instance_.get(); }

  // Set by the remote configuration once it has fetched and activated its values; the ads
  // manager's start-up polls it.
  bool isRemoteReady_ = false;
  // Events waiting for readiness, in call order.
  std::vector<::FirebaseEvent> eventList;

  // The analytics service. A scene or test may install one before the first frame; otherwise
  // the desktop service is made from the service settings when first needed.
  std::unique_ptr<services::IAnalytics> analytics;

  // Sends `text1` with the parameter `text2` = `text3`; queued while the service is not ready.
  void FirebaseEvent(const std::string& text1, const std::string& text2, const std::string& text3);
  // Sends at once, whether or not the service is ready.
  void LogEvent(const std::string& e, std::vector<services::EventParameter> parameters);
  // Sends only when ready and with 1 to 3 pairs; otherwise does nothing.
  void FirebaseEventMultiParam(const std::string& evento,
                               const std::vector<std::pair<std::string, std::string>>& pairs);
  bool IsFireBaseReady() const { return isFirebaseReady_; }

  services::IAnalytics& Service();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Runs on the main loop, after the worker's completion was handed over.
  void DependenciesChecked(services::DependencyStatus status);

  static engine::Handle<FirebaseManager> instance_;
  bool isFirebaseReady_ = false;
};
