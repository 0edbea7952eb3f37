#pragma once
// The consent form of the desktop consent service, drawn over the game: a panel for grown-ups
// with "Accept" and "Reject". It lives across scene loads until answered.
#include <functional>

#include "services/ads/desktop_consent_service.h"

namespace scenes {

void ShowConsentFormPanel(std::function<void(services::ConsentChoice)> answer);

}  // namespace scenes
