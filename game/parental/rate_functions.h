#pragma once
// The rating popup's three answers: rate (the in-app review, with the store page as fall-back),
// later (it asks again on a later start) and never.
#include "engine/core/component.h"

class RateFunctions : public engine::Component {
 public:
  void OpenRate();
  void CloseRate();
  void DontShowAgainRate();

 protected:
  void Awake() override;

 private:
  void RememberNever();
};
