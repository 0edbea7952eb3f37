#pragma once
// The game's view of the remote configuration service: defaults, one fetch-and-activate,
// string values by key.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services {

enum class FetchStatus { Completed, Faulted, Cancelled };

std::string_view FetchStatusName(FetchStatus status);

struct FetchResult {
  FetchStatus status = FetchStatus::Faulted;
  std::string reason;  // why it faulted or was cancelled; empty on success

  bool ok() const { return status == FetchStatus::Completed; }
};

class IRemoteConfig {
 public:
  using FetchCallback = std::function<void(FetchResult)>;

  virtual ~IRemoteConfig() = default;

  // Values used for keys the active configuration does not hold. Replaces earlier defaults.
  virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;

  // Fetches the server values and, on success, makes them the active ones. `done` runs on a
  // worker thread, as with the phone SDKs; the game hands it over to its main loop.
  virtual void FetchAndActivate(FetchCallback done) = 0;

  // The active value, else the default, else "".
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace services
