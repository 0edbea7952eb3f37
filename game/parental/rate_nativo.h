#pragma once
// Runs the store's in-app review flow: request, launch, and the store page as fall-back when
// no review dialog came up. A dialog that comes up takes the focus from the app, which is the
// only sign the game gets of it, so a focus loss during the flow means "no store page".
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/parental/publisher_links.h"
#include "services/review/review_service.h"

class RateNativo : public engine::Component {
 public:
  static inline engine::Handle<RateNativo> Instance;

  // Makes the review client at start; set by the scene (tests give a fake).
  std::function<std::shared_ptr<services::ReviewService>()> createReviewClient;
  std::shared_ptr<services::ReviewService> _reviewManager;
  // The web store page up to the package id; from the links file.
  std::string androidRateUrl = PublisherLinks::Shipped().storePageWeb;
  bool abrirUrl = false;

  void Rate();
  // androidRateUrl followed by the package id.
  std::string StorePageUrl() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Routine ReviewFlow();
  void OpenStorePage();
};
