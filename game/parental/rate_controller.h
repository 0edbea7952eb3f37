#pragma once
// Decides whether the rating popup shows: only on the first visit of its scene in a run of the
// app, never in the very first run, then once in every run until the user rates or says no.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

class RateFunctions;

// Lives as long as the app's run (its World): whether the popup has had its chance yet.
struct RateChanceThisRun : engine::FrameSystem {
  bool taken = false;
};

class RateController : public engine::Component {
 public:
  static inline engine::Handle<RateController> Instance;

  engine::Handle<RateFunctions> rateFunctions;  // the popup
  std::string PP_RateTriedShow = "PP_TRIEDSHOW";
  std::string PP_NoShow = "PP_NoShow";

  void ShowRate();
  void DoNotShow();

 protected:
  void Awake() override;
  void Start() override;
};
