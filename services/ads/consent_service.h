#pragma once
// The ad network's consent service as the ads manager uses it: update the consent
// information, read whether privacy options are required, load and show the consent form
// when needed, and say whether ads may be requested. Callbacks may arrive on any thread; the
// caller hands them over to its main loop.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

struct ConsentError {
  int code = 0;
  std::string message;
};

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
std::string_view ToString(PrivacyOptionsRequirementStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

// A loaded form, shown once with ShowConsentForm.
struct ConsentForm {
  int id = 0;
};

class IConsentService {
 public:
  using ErrorCallback = std::function<void(std::optional<ConsentError>)>;
  // A form, or the error that kept it from loading.
  using FormCallback = std::function<void(std::optional<ConsentForm>, std::optional<ConsentError>)>;

  virtual ~IConsentService() = default;
  virtual void UpdateConsentInformation(const ConsentRequestParameters& parameters,
                                        ErrorCallback done) = 0;
  virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
  // Shows the form only when the service requires one; `dismissed` runs when it closes (at
  // once when none was needed).
  virtual void LoadAndShowConsentFormIfRequired(ErrorCallback dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void LoadConsentForm(FormCallback done) = 0;
  virtual void ShowConsentForm(const ConsentForm& form, ErrorCallback dismissed) = 0;
};

}  // namespace services
