#pragma once
// This app's values for the ads manager's scene-set fields, and the run options that change
// them (--ads-debug, --consent FILE). The persistent root applies them when it builds the
// manager.
#include <filesystem>
#include <string>

#include "services/ads/desktop_consent_service.h"

namespace Vantora {

class AdsManager;

struct AdsLaunchOptions {
  bool debugPanel = false;            // --ads-debug
  std::filesystem::path consentFile;  // --consent: the consent service's answers
  // Set by the app before the first scene; read by the persistent root.
  static AdsLaunchOptions& Current();
};

// Sets the fields and installs the desktop consent service, its form drawn by `presenter`.
void ApplyAppAdSettings(AdsManager& ads, const AdsLaunchOptions& options,
                        services::DesktopConsentService::FormPresenter presenter);

}  // namespace Vantora
