#pragma once
// The consent service on a desktop: its answers come from a small JSON settings file
// (--consent FILE), every callback arrives on a thread of its own, as the phone service's
// do, and a required form is shown by whatever the game installs as the form presenter
// (a panel for grown-ups) and answered with Accept or Reject. The choice is kept in a state
// file, so a form answered once is not asked again.
//
// Settings (every key optional; the defaults: nothing required, ads may be requested):
//   {"privacyOptions": "Unknown" | "NotRequired" | "Required",
//    "formRequired": false,            // load-and-show-if-required shows the form
//    "canRequestAds": true,
//    "updateError":  {"code": 2, "message": "..."},
//    "dismissError": {"code": 1, "message": "..."},   // the form's dismissal reports it
//    "loadFormError": {"code": 1, "message": "...", "times": 1},  // the first `times` loads fail
//    "showFormError": {"code": 1, "message": "...", "times": 1},
//    "choice": "accept" | "reject"}    // the answer when no presenter is installed
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "services/ads/consent_service.h"

namespace services {

enum class ConsentChoice { None, Accepted, Rejected };
std::string_view ToString(ConsentChoice choice);

struct ConsentSettings {
  struct Failure {
    ConsentError error;
    int times = 1;
  };
  PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
  bool formRequired = false;
  bool canRequestAds = true;
  std::optional<ConsentError> updateError;
  std::optional<ConsentError> dismissError;
  std::optional<Failure> loadFormError;
  std::optional<Failure> showFormError;
  ConsentChoice choice = ConsentChoice::Accepted;

  // An error names the file and the field.
  static std::variant<ConsentSettings, std::string> Parse(std::string_view text,
                                                          std::string_view name);
  static std::variant<ConsentSettings, std::string> Load(const std::filesystem::path& file);
};

class DesktopConsentService : public IConsentService {
 public:
  // Shows the form and calls `answer` once with the grown-up's choice. Called on the thread
  // that asked to show the form (the game's main loop).
  using FormPresenter = std::function<void(std::function<void(ConsentChoice)> answer)>;

  explicit DesktopConsentService(ConsentSettings settings = {},
                                 std::filesystem::path stateFile = {});
  ~DesktopConsentService() override;  // waits for callbacks still on their way

  void SetFormPresenter(FormPresenter presenter) { presenter_ = std::move(presenter); }

  void UpdateConsentInformation(const ConsentRequestParameters& parameters,
                                ErrorCallback done) override;
  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;
  void LoadAndShowConsentFormIfRequired(ErrorCallback dismissed) override;
  bool CanRequestAds() const override;
  void LoadConsentForm(FormCallback done) override;
  void ShowConsentForm(const ConsentForm& form, ErrorCallback dismissed) override;

  // Waits until every callback asked for so far has been called (tests, shutdown).
  void WaitForDeliveries();

  // What the last update asked for, and the stored answer.
  bool underAgeTagRecorded() const;
  ConsentChoice choice() const;

 private:
  // Delivers `work` on a new thread.
  void Deliver(std::function<void()> work);
  void Present(ErrorCallback dismissed);
  void StoreChoice(ConsentChoice choice);

  ConsentSettings settings_;
  std::filesystem::path stateFile_;
  FormPresenter presenter_;
  mutable std::mutex mutex_;
  bool updated_ = false;
  bool underAge_ = false;
  ConsentChoice choice_ = ConsentChoice::None;
  int loadsFailed_ = 0;
  int showsFailed_ = 0;
  int nextFormId_ = 1;
  std::vector<std::thread> deliveries_;
};

}  // namespace services
