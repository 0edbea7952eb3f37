#include "app/src/script/script_runner.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/src/game_host.h"
#include "app/src/script/script.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/device/desktop_device_info.h"
#include "engine/device/device.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/ui/text.h"
#include "game/AdsManager/ads_manager.h"
#include "game/AdsManager/system_control_vnt.h"
#include "services/ads/ad_device.h"

namespace app {
namespace {

using nlohmann::ordered_json;

struct StepError {
  std::string message;
};

bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && !text.empty();
}

bool ParsePoint(const std::string& text, engine::Vector3& out) {
  float x = 0, y = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &tail) != 2) return false;
  out = {x, y, 0};
  return true;
}

// Every address the game handed to the system in this run, in order.
std::vector<std::string> OpenedAddresses() {
  if (auto* desktop = dynamic_cast<engine::DesktopDeviceInfo*>(&engine::Device::current()))
    return desktop->requested_urls();
  return {};
}

ordered_json PrefsAsJson() {
  ordered_json prefs = ordered_json::object();
  for (const auto& [key, value] : engine::PlayerPrefs::Store().Entries()) {
    if (const int* i = std::get_if<int>(&value))
      prefs[key] = *i;
    else
      prefs[key] = std::get<std::string>(value);
  }
  return prefs;
}

class Runner {
 public:
  Runner(GameHost& host) : host_(host), pointer_(host.world()) {}

  // Returns a short description of what the step did; throws StepError when it failed.
  std::string Run(const ScriptLine& line) {
    const auto& a = line.args;
    const std::string& verb = line.verb;
    if (verb == "wait") {
      const double seconds = Number(a[0], "seconds");
      host_.RunFor(seconds);
      return "waited " + a[0] + " s";
    }
    if (verb == "frames") {
      const int n = static_cast<int>(Number(a[0], "frames"));
      host_.world().RunFrames(n);
      return "ran " + std::to_string(n) + " frames";
    }
    if (verb == "tap") {
      engine::GameObject& target = Object(a[0]);
      const std::string path = target.path();  // the tap may destroy it (a scene change)
      pointer_.TapAt(target);
      return "tapped " + a[0] + " (" + path + ")";
    }
    if (verb == "drag") {
      engine::GameObject& from = Object(a[0]);
      const std::string fromPath = from.path();
      const int steps = a.size() > 2 ? static_cast<int>(Number(a[2], "steps")) : 12;
      engine::Vector3 point;
      if (ParsePoint(a[1], point)) {
        pointer_.Drag(pointer_.ScreenOf(from), pointer_.ToScreen(point), steps);
        return "dragged " + fromPath + " to " + a[1];
      }
      engine::GameObject& to = Object(a[1]);
      const std::string toPath = to.path();
      pointer_.DragBetween(from, to, steps);
      return "dragged " + fromPath + " onto " + toPath;
    }
    if (verb == "set-int") {
      engine::PlayerPrefs::SetInt(a[0], static_cast<int>(Number(a[1], "value")));
      engine::PlayerPrefs::Save();
      return a[0] + " = " + a[1];
    }
    if (verb == "set-string") {
      engine::PlayerPrefs::SetString(a[0], a[1]);
      engine::PlayerPrefs::Save();
      return a[0] + " = \"" + a[1] + "\"";
    }
    if (verb == "delete-key") {
      engine::PlayerPrefs::DeleteKey(a[0]);
      engine::PlayerPrefs::Save();
      return "deleted " + a[0];
    }
    if (verb == "dump-prefs") {
      dumps_.push_back(PrefsAsJson());
      return "preferences dumped";
    }
    if (verb == "screenshot") {
      if (!host_.Screenshot(a[0])) throw StepError{a[0] + ": the frame could not be written"};
      return "wrote " + a[0];
    }
    if (verb == "assert-text") {
      engine::GameObject& target = Object(a[0]);
      auto* label = target.GetComponent<engine::Text>();
      if (!label) throw StepError{target.path() + " has no text label"};
      if (label->text != a[1])
        throw StepError{target.path() + " shows \"" + label->text + "\", expected \"" + a[1] +
                        "\""};
      return target.path() + " shows \"" + a[1] + "\"";
    }
    if (verb == "assert-active") {
      const bool expected = a[1] == "true";
      if (a[1] != "true" && a[1] != "false") throw StepError{"expected true or false, got " + a[1]};
      engine::GameObject* target = Lookup(a[0], true);
      const bool active = target && target->activeInHierarchy();
      if (active != expected)
        throw StepError{a[0] + (active ? " is active" : " is not active") + ", expected " + a[1]};
      return a[0] + (active ? " is active" : " is not active");
    }
    if (verb == "assert-int") {
      const int expected = static_cast<int>(Number(a[1], "value"));
      if (!engine::PlayerPrefs::HasKey(a[0])) throw StepError{a[0] + " is not stored"};
      const int value = engine::PlayerPrefs::GetInt(a[0]);
      if (value != expected)
        throw StepError{a[0] + " is " + std::to_string(value) + ", expected " + a[1]};
      return a[0] + " is " + a[1];
    }
    if (verb == "assert-scene") {
      const auto& scene = host_.world().activeScene();
      double index = 0;
      const bool matches = ParseNumber(a[0], index) ? scene.buildIndex() == static_cast<int>(index)
                                                    : scene.name() == a[0];
      if (!matches)
        throw StepError{"the scene is " + scene.name() + " (" + std::to_string(scene.buildIndex()) +
                        "), expected " + a[0]};
      return "scene " + scene.name();
    }
    if (verb == "load-scene") {
      const int index = static_cast<int>(Number(a[0], "build index"));
      if (!host_.world().LoadScene(index)) throw StepError{"no scene " + a[0]};
      host_.world().Step();
      return "loaded scene " + a[0];
    }
    if (verb == "ads") {
      auto* ads = Vantora::AdsManager::Instance();
      if (!ads) throw StepError{"there is no ads manager"};
      if (a[0] == "force-anr") {
        if (!Vantora::SystemControlVNT::Instance())
          throw StepError{"the stall watchdog is not running yet"};
        ads->ForceANR();
        return "the main loop was blocked until the watchdog caught it";
      }
      throw StepError{"ads takes \"force-anr\""};
    }
    if (verb == "ads-fill") {
      // What share of the loads of one format fill from now on (the --ads-sim fill_rate).
      services::ads::AdDevice& device = services::ads::AdDevice::Get();
      services::ads::AdSimulation sim = device.simulation();
      bool known = false;
      for (int f = 0; f < services::ads::kSimFormatCount; ++f) {
        const auto format = static_cast<services::ads::SimFormat>(f);
        if (services::ads::SimFormatKey(format) != a[0]) continue;
        const double rate = Number(a[1], "fill rate");
        if (rate < 0 || rate > 1) throw StepError{"fill rate must be between 0 and 1"};
        sim[format].fillRate = rate;
        known = true;
      }
      if (!known) throw StepError{"no ad format " + a[0]};
      device.SetSimulation(sim);
      return a[0] + " fills " + a[1];
    }
    if (verb == "assert-ad-network") {
      // The network start-up chose for this run: admob, levelplay or none.
      auto* ads = Vantora::AdsManager::Instance();
      const auto network = ads ? ads->GetSelectedAdNetwork() : std::nullopt;
      const std::string chosen = !network                                    ? "none"
                                 : *network == Vantora::AdNetwork::LEVELPLAY ? "levelplay"
                                                                             : "admob";
      if (chosen != a[0]) throw StepError{"the ad network is " + chosen + ", expected " + a[0]};
      return "ad network " + chosen;
    }
    if (verb == "ad-back") {
      // The phone's back gesture on a full-screen ad: closes it, countdown or not.
      if (!services::ads::AdDevice::Get().CloseEarly()) throw StepError{"no ad is on screen"};
      return "ad closed early";
    }
    if (verb == "assert-ad") {
      const services::ads::FullScreenAd* ad = services::ads::AdDevice::Get().current();
      const std::string shown = ad ? std::string(services::ads::SimFormatKey(ad->format)) : "none";
      if (shown != a[0]) throw StepError{"the ad on screen is " + shown + ", expected " + a[0]};
      return "ad on screen: " + shown;
    }
    if (verb == "assert-ads-shown") {
      const int shown = services::ads::AdDevice::Get().presentedCount();
      if (shown != static_cast<int>(Number(a[0], "count")))
        throw StepError{std::to_string(shown) + " full-screen ads were shown, expected " + a[0]};
      return std::to_string(shown) + " full-screen ads shown";
    }
    if (verb == "log") return a[0];
    if (verb == "assert-opened") {
      const auto opened = OpenedAddresses();
      if (std::find(opened.begin(), opened.end(), a[0]) == opened.end())
        throw StepError{a[0] + " was not opened"};
      return "opened " + a[0];
    }
    throw StepError{"unknown command " + verb};
  }

  std::vector<ordered_json>& dumps() { return dumps_; }

 private:
  double Number(const std::string& text, const char* what) {
    double value = 0;
    if (!ParseNumber(text, value)) throw StepError{std::string(what) + ": not a number: " + text};
    return value;
  }
  // A path from a root, or a bare name found anywhere among the active objects.
  engine::GameObject* Lookup(const std::string& path, bool includeInactive) {
    engine::GameObject* found = host_.world().FindByPath(path, includeInactive);
    if (!found && path.find('/') == std::string::npos) {
      host_.world().ForEachObject(
          [&](engine::GameObject& o) {
            if (!found && o.name() == path && (includeInactive || o.activeInHierarchy()))
              found = &o;
          },
          includeInactive);
    }
    return found;
  }
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = Lookup(path, false);
    if (!found) {
      engine::GameObject* hidden = Lookup(path, true);
      throw StepError{path + (hidden ? ": inactive" : ": no such object")};
    }
    return *found;
  }

  GameHost& host_;
  engine::PointerDriver pointer_;
  std::vector<ordered_json> dumps_;
};

}  // namespace

ScriptResult RunScript(const AppOptions& options, const std::string& scriptText,
                       const std::string& scriptName) {
  ScriptResult result;
  const ParsedScript parsed = ParseScript(scriptText);
  if (parsed.error) {
    result.exitCode = 2;
    result.report["error"] =
        scriptName + ":" + std::to_string(parsed.error->line) + ": " + parsed.error->message;
    return result;
  }
  HostOptions hostOptions;
  hostOptions.headless = true;
  GameHost host(options, hostOptions);
  if (!host.ok()) {
    result.exitCode = 1;
    result.report["error"] = "no headless display: " + host.error();
    return result;
  }
  host.Open(0);
  Runner runner(host);
  ordered_json steps = ordered_json::array();
  std::size_t dumpIndex = 0;
  for (const auto& line : parsed.lines) {
    ordered_json step;
    step["line"] = line.number;
    step["command"] = line.verb;
    step["args"] = line.args;
    try {
      step["ok"] = true;
      step["detail"] = runner.Run(line);
      if (line.verb == "dump-prefs") step["prefs"] = runner.dumps()[dumpIndex++];
    } catch (const StepError& e) {
      step["ok"] = false;
      step["detail"] = e.message;
      result.exitCode = 1;
    }
    steps.push_back(step);
    if (result.exitCode != 0) break;
  }
  result.report["script"] = scriptName;
  result.report["result"] = result.exitCode == 0 ? "passed" : "failed";
  result.report["steps"] = steps;
  result.report["scene"] = host.world().activeScene().name();
  result.report["opened"] = OpenedAddresses();
  result.report["prefs"] = PrefsAsJson();
  return result;
}

}  // namespace app
