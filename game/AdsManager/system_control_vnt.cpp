#include "game/AdsManager/system_control_vnt.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/analytics/firebase_manager.h"

namespace Vantora {

engine::Handle<SystemControlVNT> SystemControlVNT::instance_;

void SystemControlVNT::Awake() {
  Expose("ANRDetected", [this](const std::string& info) { ANRDetected(info); });
  Expose("DebugFromJava", [this](const std::string& text) { DebugFromJava(text); });
  // Read at once (not only before the first frame): the network choice may ask in the same
  // frame the manager added this bridge.
  m_anrCount = engine::PlayerPrefs::GetInt(PP_ANR_AMOUNT, 0);
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  instance_ = this;
}

void SystemControlVNT::Start() {
  if (instance_.get() != this) return;
  engine::World* world = &engine::World::Current();
  const std::string host = gameObject().name();
  const auto threshold =
      std::chrono::milliseconds(static_cast<long long>(m_stallThresholdSeconds * 1000.f + 0.5f));
  // "create": the report travels like the phone watchdog's, as a message to this object.
  m_SystemControlVNT =
      std::make_unique<services::StallWatchdog>(threshold, [world, host](const std::string& info) {
        world->SendMessageToObject(host, "ANRDetected", info);
      });
  m_SystemControlVNT->Start();  // "start"
}

void SystemControlVNT::Update() {
  if (m_SystemControlVNT) m_SystemControlVNT->Beat();
}

void SystemControlVNT::OnApplicationPause(bool paused) {
  if (m_SystemControlVNT) m_SystemControlVNT->SetSuspended(paused);
}

void SystemControlVNT::OnDestroy() {
  m_SystemControlVNT.reset();  // joins the watchdog's thread
  if (instance_.get() == this) instance_.reset();
}

void SystemControlVNT::InitSystemControlVNT(const std::function<void()>& disableButton) {
  if (disableButton) disableButton();
  if (m_SystemControlVNT) m_SystemControlVNT->Start();
}

void SystemControlVNT::CreateANR(const std::function<void()>& disableButton) {
  if (disableButton) disableButton();
  engine::log::Warning("[ANR tracker]: forcing a stall of the main loop");
  if (m_SystemControlVNT) m_SystemControlVNT->ForceStall();  // "forceANR"
}

void SystemControlVNT::ANRDetected(const std::string& info) {
  engine::log::Warning("[ANR tracker]: " + info);
  // Every report of a run stores the same value: the count read at start plus one.
  const int count = m_anrCount + 1;
  engine::PlayerPrefs::SetInt(PP_ANR_AMOUNT, count);
  engine::PlayerPrefs::Save();
  if (FirebaseManager* firebase = FirebaseManager::Instance())
    firebase->LogEvent("ANR", {{"count", std::to_string(count)}});
}

void SystemControlVNT::DebugFromJava(const std::string& text) {
  engine::log::Warning("[FROM JAVA]: " + text);
}

}  // namespace Vantora
