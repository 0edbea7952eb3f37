#pragma once
// The hook through which consent would be passed on to the networks the ad network mediates.
// This app mediates none, so it sets nothing; the AdMob back-end calls it before it configures
// its requests, and the count lets tests see that it did.
namespace Vantora {

class MediatedNetworksUserConsent {
 public:
  static void SetConsent() { ++calls_; }
  static int calls() { return calls_; }

 private:
  static inline int calls_ = 0;
};

}  // namespace Vantora
