#pragma once
// Decides, once each time its scene starts, whether the rating popup shows: never on the very
// first start, then every start until the user rates or says no.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class RateFunctions;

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
