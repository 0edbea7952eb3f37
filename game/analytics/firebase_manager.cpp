#include "game/analytics/firebase_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/analytics/desktop_services.h"

FirebaseManager::FirebaseInitialized FirebaseManager::OnFirebaseInitialized;
engine::Handle<FirebaseManager> FirebaseManager::instance_;

void FirebaseManager::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  instance_ = this;
}

services::IAnalytics& FirebaseManager::Service() {
  if (!analytics) analytics = MakeDesktopAnalytics(ServiceSettings::Current());
  return *analytics;
}

void FirebaseManager::Start() {
  // A copy that removed itself must not check (and later announce) a second time.
  if (instance_.get() != this) return;
  // The completion comes on the service's worker thread: it only carries the status over to
  // the main loop, where the queue and the flag live. The World is captured here, on the main
  // thread, because World::Current() means nothing on the worker.
  engine::World* world = &engine::World::Current();
  engine::Handle<FirebaseManager> self(this);
  Service().CheckDependencies([world, self](services::DependencyStatus status) {
    world->mainThread().Post([self, status] {
      if (FirebaseManager* manager = self.get()) manager->DependenciesChecked(status);
    });
  });
}

void FirebaseManager::DependenciesChecked(services::DependencyStatus status) {
  if (isFirebaseReady_) return;
  if (status == services::DependencyStatus::SwitchedOff) {
    engine::log::Info("Analytics switched off for this run: events are not sent");
    return;
  }
  if (status != services::DependencyStatus::Available) {
    engine::log::Errorf("Could not resolve all Firebase dependencies: {}",
                        services::DependencyStatusName(status));
    return;
  }
  isFirebaseReady_ = true;
  OnFirebaseInitialized.Raise();
  // Taken out first: a handler or the service calling FirebaseEvent now sends at once and
  // must not touch the list being walked.
  std::vector<::FirebaseEvent> waiting;
  waiting.swap(eventList);
  for (const auto& e : waiting) Service().LogEvent(e.str1_, e.str2_, e.str3_);
}

void FirebaseManager::FirebaseEvent(const std::string& text1, const std::string& text2,
                                    const std::string& text3) {
  if (isFirebaseReady_) {
    Service().LogEvent(text1, text2, text3);
  } else {
    eventList.emplace_back(text1, text2, text3);
  }
}

void FirebaseManager::LogEvent(const std::string& e,
                               std::vector<services::EventParameter> parameters) {
  Service().LogEvent(e, std::move(parameters));
}

void FirebaseManager::FirebaseEventMultiParam(
    const std::string& evento, const std::vector<std::pair<std::string, std::string>>& pairs) {
  if (!isFirebaseReady_ || pairs.empty() || pairs.size() > 3) return;
  std::vector<services::EventParameter> parameters;
  parameters.reserve(pairs.size());
  for (const auto& [name, value] : pairs) parameters.push_back({name, value});
  Service().LogEvent(evento, std::move(parameters));
}
