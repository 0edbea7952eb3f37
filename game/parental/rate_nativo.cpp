/*
 * Drives the review as a coroutine that waits on two callbacks, one for the request and one for
 * the launch. A missing client or an error at either step opens the store page directly; after a
 * successful launch, abrirUrl decides.
 */
#include "game/parental/rate_nativo.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "game/parental/external_link.h"

void RateNativo::Awake() {
  Expose("Rate", [this] { Rate(); });
}

void RateNativo::Start() {
  // A second instance removes itself and never creates a client, so the first one stays in charge.
  if (Instance && !Instance.Is(this)) {
    engine::GameObject::Destroy(this);
    return;
  }
  Instance = this;
  if (createReviewClient) _reviewManager = createReviewClient();
  if (!_reviewManager)
    engine::log::Warning("RateNativo: no review client; rating opens the store page instead");
}

void RateNativo::OnApplicationFocus(bool focused) {
  // Only a loss of focus changes the flag. Regaining it doesn't set it back, so the flow can still
  // see the loss after the dialog has closed.
  if (!focused) abrirUrl = false;
}

void RateNativo::Rate() {
  StartCoroutine(ReviewFlow());
}

std::string RateNativo::StorePageUrl() const {
  return androidRateUrl + engine::Device::current().PackageId();
}

void RateNativo::OpenStorePage() {
  // The prefix is tested rather than the full address, which would still hold the package id and
  // so not be empty.
  if (androidRateUrl.empty()) {
    engine::log::Warning("RateNativo: no store page address is set; nothing opened");
    return;
  }
  OpenExternalLink(StorePageUrl(), "store page");
}

engine::Routine RateNativo::ReviewFlow() {
  // Set anew for each flow, so a focus loss from an earlier one doesn't suppress the store page
  // now.
  abrirUrl = true;
  // Kept alive by the callbacks too: the service may answer after this component is gone.
  auto request = std::make_shared<std::optional<services::ReviewRequestResult>>();
  auto launch = std::make_shared<std::optional<int>>();
  // The coroutine's own shared pointer keeps the client alive across the waits, even if the member
  // changes.
  const auto client = _reviewManager;
  if (!client) {
    OpenStorePage();
    co_return;
  }
  client->RequestReviewFlow(
      [request](services::ReviewRequestResult r) { *request = std::move(r); });
  // Named awaitables: GCC 12 destroys a temporary's captures twice across a suspension.
  engine::WaitUntil requestDone{[request] { return request->has_value(); }};
  co_await requestDone;
  if (!(*request)->ok()) {
    engine::log::Warningf("RateNativo: review request failed with error {}", (*request)->error);
    OpenStorePage();
    co_return;
  }
  // Read only after ok() has held, and copied for use after the next suspension.
  const services::ReviewInfo info = *(*request)->info;
  co_await engine::NextFrame{};
  client->LaunchReviewFlow(info, [launch](int error) { *launch = error; });
  engine::WaitUntil launchDone{[launch] { return launch->has_value(); }};
  co_await launchDone;
  if (**launch != services::kReviewNoError) {
    engine::log::Warningf("RateNativo: review launch failed with error {}", **launch);
    OpenStorePage();
    co_return;
  }
  // Leaves a quarter of a second for a focus loss to arrive after the launch has reported success;
  // without the wait the store page could open on top of a dialog just appearing.
  co_await engine::WaitSeconds{0.25f};
  if (abrirUrl) OpenStorePage();
}
