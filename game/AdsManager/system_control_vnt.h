#pragma once
// The stall watchdog's bridge. It starts the desktop watchdog (services/watchdog), beats its
// heartbeat once per frame, receives its reports through the engine's message bridge on the
// main loop ("ANRDetected", "DebugFromJava" sent to this object by name), keeps the stall
// count across runs and reports each stall to analytics. The ads manager adds it to its own
// object at start-up; a device that stalled in an earlier run (HadANR) makes the manager
// apply the settings document's ActionWithANR.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/watchdog/stall_watchdog.h"

namespace Vantora {

class SystemControlVNT : public engine::Component {
 public:
  // The stored stall count. Never renamed: the record must survive updates.
  static constexpr const char* PP_ANR_AMOUNT = "vnt_anr_count_v1";

  static SystemControlVNT* Instance() { return instance_.get(); }

  // A loop without a heartbeat for longer than this (real time) has stalled.
  float m_stallThresholdSeconds = 5.f;

  bool HadANR() const { return m_anrCount > 0; }
  int anrCount() const { return m_anrCount; }

  // For debug buttons: `disableButton` makes the button non-interactive first.
  void InitSystemControlVNT(const std::function<void()>& disableButton = {});
  // Blocks the main loop long enough for the watchdog to catch it.
  void CreateANR(const std::function<void()>& disableButton = {});

  void ANRDetected(const std::string& info);
  void DebugFromJava(const std::string& text);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static engine::Handle<SystemControlVNT> instance_;
  int m_anrCount = 0;
  std::unique_ptr<services::StallWatchdog> m_SystemControlVNT;
};

}  // namespace Vantora
