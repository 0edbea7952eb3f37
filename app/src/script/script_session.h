#pragma once
// What the commands of one automation script act on: the headless game, a pointer driven
// like a child's finger, the test ad back-end once attached, and the extra fields a step
// adds to its line of the report.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/src/game_host.h"
#include "engine/input/pointer_driver.h"

namespace Vantora {
class FakeAdsSystem;
}

namespace app {

struct ScriptStepError {
  std::string message;
};

class ScriptSession {
 public:
  explicit ScriptSession(GameHost& host) : host_(host), pointer_(host.world()) {}

  GameHost& host() { return host_; }
  engine::World& world() { return host_.world(); }
  engine::PointerDriver& pointer() { return pointer_; }

  // Fields the current step adds to its report line (cleared before each step).
  nlohmann::ordered_json stepFields = nlohmann::ordered_json::object();

  // Every address the game handed to the system in this run, in order.
  const std::vector<std::string>& OpenedAddresses() const;
  // A number, or a step error naming `what`.
  static double Number(const std::string& text, const char* what);
  // A path from a root, or a bare name found anywhere among the (active) objects.
  engine::GameObject* Lookup(const std::string& path, bool includeInactive);
  // An active object, or a step error saying it is inactive or missing.
  engine::GameObject& Object(const std::string& path);

 private:
  GameHost& host_;
  engine::PointerDriver pointer_;
};

bool ParseScriptNumber(const std::string& text, double& out);
// The whole preference store as one JSON object.
nlohmann::ordered_json PrefsAsJson();

}  // namespace app
