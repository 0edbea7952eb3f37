/*
 * Answers consent questions from a parsed settings document and keeps the user's answer in a state
 * file. A request settles its outcome, changes the shared fields under one mutex, and then hands
 * the callback to Deliver, which runs it on a new thread. Both ways of showing a form meet in
 * Present, where the answer goes through StoreChoice before the dismissal is delivered. An update
 * without an error must come before PrivacyOptionsRequirement reports the configured status. The
 * mutex is not recursive, so it is released before Deliver, StoreChoice or the presenter is
 * called.
 */
#include "services/ads/desktop_consent_service.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/json_text.h"

namespace services {
namespace {

using nlohmann::json;

std::string Field(std::string_view name, std::string_view field) {
  return std::string(name) + ": field \"" + std::string(field) + "\": ";
}

// Returns the text of a problem, or nullopt when the key was read or is absent. A missing or null
// key leaves `out` and `times` untouched, so the caller's defaults stand. Once the object exists
// `code` is required, while `message` may be left out.
std::optional<std::string> ReadError(const json& doc, std::string_view name, const char* key,
                                     std::optional<ConsentError>& out, int* times) {
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return std::nullopt;
  if (!it->is_object())
    return Field(name, key) + "an object with \"code\" and \"message\" is expected";
  ConsentError e;
  auto code = it->find("code");
  if (code == it->end() || !code->is_number_integer())
    return Field(name, std::string(key) + ".code") + "a whole number is expected";
  e.code = code->get<int>();
  auto message = it->find("message");
  if (message != it->end()) {
    if (!message->is_string())
      return Field(name, std::string(key) + ".message") + "a text is expected";
    e.message = message->get<std::string>();
  }
  // Only a caller that passes a pointer accepts a repeat count; otherwise a "times" entry is
  // ignored. 0 is allowed and means the failure never happens, since a counter that starts at 0 is
  // not below it.
  if (times) {
    auto t = it->find("times");
    if (t != it->end()) {
      if (!t->is_number_integer() || t->get<int>() < 0)
        return Field(name, std::string(key) + ".times") +
               "a whole number of at least 0 is expected";
      *times = t->get<int>();
    }
  }
  out = e;
  return std::nullopt;
}

}  // namespace

std::string_view ToString(PrivacyOptionsRequirementStatus status) {
  switch (status) {
    case PrivacyOptionsRequirementStatus::Unknown:
      return "Unknown";
    case PrivacyOptionsRequirementStatus::NotRequired:
      return "NotRequired";
    case PrivacyOptionsRequirementStatus::Required:
      return "Required";
  }
  return "Unknown";
}

std::string_view ToString(ConsentChoice choice) {
  switch (choice) {
    case ConsentChoice::None:
      return "none";
    case ConsentChoice::Accepted:
      return "accepted";
    case ConsentChoice::Rejected:
      return "rejected";
  }
  return "none";
}

// Checks the keys one after another and returns at the first problem, so a refused document yields
// one message and no settings. Absent keys keep the defaults of ConsentSettings, and unknown keys
// are passed over.
std::variant<ConsentSettings, std::string> ConsentSettings::Parse(std::string_view text,
                                                                  std::string_view name) {
  const auto parsed = engine::json_text::Parse(text);
  if (!parsed.ok()) return std::string(name) + ": not JSON (" + parsed.error + ")";
  const json& doc = parsed.value;
  if (!doc.is_object()) return std::string(name) + ": a JSON object is expected";
  ConsentSettings s;
  if (auto it = doc.find("privacyOptions"); it != doc.end()) {
    const std::string v = it->is_string() ? it->get<std::string>() : "";
    if (v == "Unknown")
      s.privacyOptions = PrivacyOptionsRequirementStatus::Unknown;
    else if (v == "NotRequired")
      s.privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
    else if (v == "Required")
      s.privacyOptions = PrivacyOptionsRequirementStatus::Required;
    else
      return Field(name, "privacyOptions") +
             "\"Unknown\", \"NotRequired\" or \"Required\" is expected";
  }
  // Each key is paired with a pointer to the member it fills, so both flags share one type check;
  // a number such as 1 is refused.
  for (auto [key, member] : {std::pair{"formRequired", &ConsentSettings::formRequired},
                             std::pair{"canRequestAds", &ConsentSettings::canRequestAds}}) {
    if (auto it = doc.find(key); it != doc.end()) {
      if (!it->is_boolean()) return Field(name, key) + "true or false is expected";
      s.*member = it->get<bool>();
    }
  }
  if (auto err = ReadError(doc, name, "updateError", s.updateError, nullptr)) return *err;
  if (auto err = ReadError(doc, name, "dismissError", s.dismissError, nullptr)) return *err;
  for (auto [key, member] : {std::pair{"loadFormError", &ConsentSettings::loadFormError},
                             std::pair{"showFormError", &ConsentSettings::showFormError}}) {
    // Both are fresh for each key, so an error without a "times" entry fails exactly one call.
    std::optional<ConsentError> e;
    int times = 1;
    if (auto err = ReadError(doc, name, key, e, &times)) return *err;
    if (e) s.*member = Failure{*e, times};
  }
  if (auto it = doc.find("choice"); it != doc.end()) {
    const std::string v = it->is_string() ? it->get<std::string>() : "";
    if (v == "accept")
      s.choice = ConsentChoice::Accepted;
    else if (v == "reject")
      s.choice = ConsentChoice::Rejected;
    else
      return Field(name, "choice") + "\"accept\" or \"reject\" is expected";
  }
  return s;
}

std::variant<ConsentSettings, std::string> ConsentSettings::Load(
    const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return file.string() + ": cannot be read";
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

DesktopConsentService::DesktopConsentService(ConsentSettings settings,
                                             std::filesystem::path stateFile)
    : settings_(std::move(settings)), stateFile_(std::move(stateFile)) {
  // Without a path nothing is read or kept. A file that cannot be opened, as on a first run,
  // leaves the choice at None, so a required form is still shown.
  if (stateFile_.empty()) return;
  std::ifstream in(stateFile_, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  const json state = engine::json_text::Parse(text.str()).value;
  // These are the words ToString(ConsentChoice) writes, not the "accept" and "reject" of the
  // settings. Changing one side alone would lose stored answers.
  if (state.is_object() && state.value("choice", "") == "accepted")
    choice_ = ConsentChoice::Accepted;
  if (state.is_object() && state.value("choice", "") == "rejected")
    choice_ = ConsentChoice::Rejected;
}

// Joins the threads before the members they use go away; destroying a std::thread that is still
// joinable would end the program.
DesktopConsentService::~DesktopConsentService() { WaitForDeliveries(); }

void DesktopConsentService::WaitForDeliveries() {
  std::vector<std::thread> pending;
  {
    // The list is taken out under the lock and joined without it, because a callback still running
    // may call choice() or another method that needs the mutex, and the join would then wait
    // forever.
    std::lock_guard lock(mutex_);
    pending.swap(deliveries_);
  }
  for (auto& t : pending) t.join();
}

// Takes the mutex itself, so callers must not hold it. Finished threads stay in the list until
// WaitForDeliveries joins them. Two deliveries may overlap or run in either order.
void DesktopConsentService::Deliver(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  deliveries_.emplace_back(std::move(work));
}

void DesktopConsentService::UpdateConsentInformation(const ConsentRequestParameters& parameters,
                                                     ErrorCallback done) {
  std::optional<ConsentError> error = settings_.updateError;
  {
    std::lock_guard lock(mutex_);
    underAge_ = parameters.tagForUnderAgeOfConsent;
    // Set before the callback is delivered, so code in `done` already sees the configured status.
    if (!error) updated_ = true;
  }
  Deliver([done = std::move(done), error] { done(error); });
}

PrivacyOptionsRequirementStatus DesktopConsentService::PrivacyOptionsRequirement() const {
  std::lock_guard lock(mutex_);
  return updated_ ? settings_.privacyOptions : PrivacyOptionsRequirementStatus::Unknown;
}

// Needs no lock, as settings_ does not change after construction. The result depends on neither
// the update nor the stored choice.
bool DesktopConsentService::CanRequestAds() const {
  return settings_.canRequestAds;
}

bool DesktopConsentService::underAgeTagRecorded() const {
  std::lock_guard lock(mutex_);
  return underAge_;
}

ConsentChoice DesktopConsentService::choice() const {
  std::lock_guard lock(mutex_);
  return choice_;
}

void DesktopConsentService::StoreChoice(ConsentChoice choice) {
  {
    std::lock_guard lock(mutex_);
    choice_ = choice;
  }
  if (stateFile_.empty()) return;
  // Replaces the whole file, for example with {"choice":"accepted"} and a newline.
  std::ofstream out(stateFile_, std::ios::binary | std::ios::trunc);
  out << json{{"choice", std::string(ToString(choice))}}.dump() << "\n";
}

void DesktopConsentService::Present(ErrorCallback dismissed) {
  // A presenter may keep this and call it later, so it owns its copy of `dismissed`. It also holds
  // `this`, so the service must still exist when the answer is given.
  auto finish = [this, dismissed = std::move(dismissed)](ConsentChoice answer) {
    // Stored first, so that `dismissed` can already read the new answer through choice().
    StoreChoice(answer);
    Deliver([dismissed, error = settings_.dismissError] { dismissed(error); });
  };
  if (presenter_) {
    presenter_(std::move(finish));
  } else {
    finish(settings_.choice);
  }
}

void DesktopConsentService::LoadAndShowConsentFormIfRequired(ErrorCallback dismissed) {
  // Either stored answer, Rejected included, counts as answered and keeps the form from showing
  // again.
  if (settings_.formRequired && choice() == ConsentChoice::None) {
    Present(std::move(dismissed));
    return;
  }
  Deliver([dismissed = std::move(dismissed), error = settings_.dismissError] { dismissed(error); });
}

void DesktopConsentService::LoadConsentForm(FormCallback done) {
  std::optional<ConsentError> error;
  ConsentForm form;
  {
    std::lock_guard lock(mutex_);
    // With "times": 2 the first two loads fail and the third gets form id 1, because a failed load
    // uses up no id. Comparing and counting under one lock keeps parallel loads from sharing a
    // failure.
    if (settings_.loadFormError && loadsFailed_ < settings_.loadFormError->times) {
      ++loadsFailed_;
      error = settings_.loadFormError->error;
    } else {
      form.id = nextFormId_++;
    }
  }
  Deliver([done = std::move(done), error, form] {
    if (error)
      done(std::nullopt, error);
    else
      done(form, std::nullopt);
  });
}

// Shows the form even when an answer is stored, so a choice can be changed; the form's id is not
// looked at.
void DesktopConsentService::ShowConsentForm(const ConsentForm& /*form*/, ErrorCallback dismissed) {
  std::optional<ConsentError> error;
  {
    std::lock_guard lock(mutex_);
    if (settings_.showFormError && showsFailed_ < settings_.showFormError->times) {
      ++showsFailed_;
      error = settings_.showFormError->error;
    }
  }
  // A failed show does not reach Present, so the stored choice stays as it was.
  if (error) {
    Deliver([dismissed = std::move(dismissed), error] { dismissed(error); });
    return;
  }
  Present(std::move(dismissed));
}

}  // namespace services
