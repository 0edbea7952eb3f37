#pragma once
// A loading cover for the start of the app. On the first start-up check of a run it decides,
// from a counter in the preference store, whether this start gets an app-open ad (every N-th
// start). While it decides and waits it covers the screen and holds the app back (m_StopApp);
// when the ad has been shown and closed, or the wait ran out, it removes the cover and lets the
// app go on (m_InitApp). Starts without an ad show the cover for the same time, so every start
// looks alike. When the back-end declines to show the ad no close ever comes: a second limit,
// on the game clock (which stops while an ad is on screen), releases the cover then.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace Vantora {

class AppOpenAdLoading : public engine::Component {
 public:
  // The number of start-up checks since the last one that was due an ad.
  static constexpr const char* PP_TIMES_OPENED = "vnt_appopen_starts_cnt1";

  engine::Handle<engine::GameObject> m_loadingGameObject;
  float m_maxTimeInSeconds = 2;
  // After asking for the ad: how long the cover waits for it to open and close.
  float m_maxTimeAfterShowSeconds = 3;
  std::vector<std::function<void()>> m_StopApp;
  std::vector<std::function<void()>> m_InitApp;

  // Whether a start whose counter reaches `count` is due an ad with frequency `n`.
  static bool IsDue(int count, int n) { return n != 0 && count % n == 0; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StopApp();
  void InitApp();
  void Show();
  void Hide();
  engine::Routine WaitAndHide(bool isFake, bool appOpenAdLoaded);
  engine::Routine ReleaseIfNotShown();
  void OnAppOpenAdLoaded();
  void OnAppOpenAdClosed();
  void ShowAd();

  engine::RoutineHandle waitRoutine_;
  engine::RoutineHandle releaseRoutine_;
  engine::ScopedConnection loaded_, closed_;
  bool released_ = false;
};

}  // namespace Vantora
