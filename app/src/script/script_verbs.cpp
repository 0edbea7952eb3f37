/*
 * Implements the script commands and the table that binds each name to its argument limits, usage
 * text and handler. Handlers read their required words by index without counting them, because the
 * parser has already tested the count against the row. They act on the session's game or on
 * process-wide services such as the preference store and the ad device, then return the text for
 * the step's detail or throw ScriptStepError. Extra data for the report goes through the session's
 * stepFields.
 */
#include "app/src/script/script_verbs.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <future>

#include "app/src/script/script_session.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/ui/text.h"
#include "game/AdsManager/ads_manager.h"
#include "game/AdsManager/system_control_vnt.h"
#include "game/analytics/firebase_manager.h"
#include "game/sequences/program_placement.h"
#include "services/ads/ad_device.h"
#include "services/analytics/desktop_analytics.h"
#include "services/attribution/attribution.h"

namespace app {
namespace {

using Args = ScriptArgs;
using StepError = ScriptStepError;

// The spare %c makes trailing text fail: "640,360" fills two fields, "640,360px" three. Drag
// relies on a false result to read the word as an object path instead.
bool ParsePoint(const std::string& text, engine::Vector3& out) {
  float x = 0, y = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &tail) != 2) return false;
  out = {x, y, 0};
  return true;
}

// ---- time

std::string Wait(ScriptSession& s, const Args& a) {
  s.host().RunFor(ScriptSession::Number(a[0], "seconds"));
  return "waited " + a[0] + " s";
}

std::string Frames(ScriptSession& s, const Args& a) {
  // A fraction is cut toward zero, so "2.7" runs 2 frames.
  const int n = static_cast<int>(ScriptSession::Number(a[0], "frames"));
  s.world().RunFrames(n);
  return "ran " + std::to_string(n) + " frames";
}

// ---- pointer

std::string Tap(ScriptSession& s, const Args& a) {
  // Object fails the step for a missing or inactive target, so the pointer is given only active
  // objects.
  engine::GameObject& target = s.Object(a[0]);
  const std::string path = target.path();  // the tap may destroy it (a scene change)
  s.pointer().TapAt(target);
  return "tapped " + a[0] + " (" + path + ")";
}

std::string Drag(ScriptSession& s, const Args& a) {
  engine::GameObject& from = s.Object(a[0]);
  // Taken before the pointer moves, because a drop could give the object another parent or destroy
  // it.
  const std::string fromPath = from.path();
  const int steps = a.size() > 2 ? static_cast<int>(ScriptSession::Number(a[2], "steps")) : 12;
  engine::Vector3 point;
  // A word that reads as X,Y is taken as a point even if an object has that name. The point goes
  // through ToScreen, while the start already comes from ScreenOf.
  if (ParsePoint(a[1], point)) {
    s.pointer().Drag(s.pointer().ScreenOf(from), s.pointer().ToScreen(point), steps);
    return "dragged " + fromPath + " to " + a[1];
  }
  engine::GameObject& to = s.Object(a[1]);
  const std::string toPath = to.path();
  s.pointer().DragBetween(from, to, steps);
  return "dragged " + fromPath + " onto " + toPath;
}

// ---- preference store

std::string SetInt(ScriptSession&, const Args& a) {
  engine::PlayerPrefs::SetInt(a[0], static_cast<int>(ScriptSession::Number(a[1], "value")));
  // Save follows the write at once, so the script does not depend on the game saving later.
  engine::PlayerPrefs::Save();
  return a[0] + " = " + a[1];
}

std::string SetString(ScriptSession&, const Args& a) {
  engine::PlayerPrefs::SetString(a[0], a[1]);
  engine::PlayerPrefs::Save();
  return a[0] + " = \"" + a[1] + "\"";
}

std::string DeleteKey(ScriptSession&, const Args& a) {
  engine::PlayerPrefs::DeleteKey(a[0]);
  engine::PlayerPrefs::Save();
  return "deleted " + a[0];
}

std::string DumpPrefs(ScriptSession& s, const Args&) {
  // Stored with this step, so it shows the preferences at this moment; the report's top-level
  // prefs show them at the end.
  s.stepFields["prefs"] = PrefsAsJson();
  return "preferences dumped";
}

// ---- frames and scenes

std::string Screenshot(ScriptSession& s, const Args& a) {
  if (!s.host().Screenshot(a[0])) throw StepError{a[0] + ": the frame could not be written"};
  return "wrote " + a[0];
}

std::string LoadScene(ScriptSession& s, const Args& a) {
  const int index = static_cast<int>(ScriptSession::Number(a[0], "build index"));
  if (!s.world().LoadScene(index)) throw StepError{"no scene " + a[0]};
  // One step follows an accepted request, so the next command runs after the world has advanced at
  // least once.
  s.world().Step();
  return "loaded scene " + a[0];
}

// ---- checks

std::string AssertText(ScriptSession& s, const Args& a) {
  engine::GameObject& target = s.Object(a[0]);
  auto* label = target.GetComponent<engine::Text>();
  if (!label) throw StepError{target.path() + " has no text label"};
  // The comparison is exact: case, spaces and line breaks count.
  if (label->text != a[1])
    throw StepError{target.path() + " shows \"" + label->text + "\", expected \"" + a[1] + "\""};
  return target.path() + " shows \"" + a[1] + "\"";
}

std::string AssertActive(ScriptSession& s, const Args& a) {
  const bool expected = a[1] == "true";
  if (a[1] != "true" && a[1] != "false") throw StepError{"expected true or false, got " + a[1]};
  // Inactive objects are included and a missing one counts as not active, so assert-active X false
  // also passes when nothing is called X.
  engine::GameObject* target = s.Lookup(a[0], true);
  const bool active = target && target->activeInHierarchy();
  if (active != expected)
    throw StepError{a[0] + (active ? " is active" : " is not active") + ", expected " + a[1]};
  return a[0] + (active ? " is active" : " is not active");
}

std::string AssertInt(ScriptSession&, const Args& a) {
  const int expected = static_cast<int>(ScriptSession::Number(a[1], "value"));
  // Checked first, so a missing key fails as such and not through whatever GetInt returns for it.
  if (!engine::PlayerPrefs::HasKey(a[0])) throw StepError{a[0] + " is not stored"};
  const int value = engine::PlayerPrefs::GetInt(a[0]);
  if (value != expected)
    throw StepError{a[0] + " is " + std::to_string(value) + ", expected " + a[1]};
  return a[0] + " is " + a[1];
}

std::string AssertScene(ScriptSession& s, const Args& a) {
  const auto& scene = s.world().activeScene();
  double index = 0;
  // A word that is wholly a number is compared with the build index, anything else with the name:
  // "3" and "3.0" both mean index 3.
  const bool matches = ParseScriptNumber(a[0], index)
                           ? scene.buildIndex() == static_cast<int>(index)
                           : scene.name() == a[0];
  if (!matches)
    throw StepError{"the scene is " + scene.name() + " (" + std::to_string(scene.buildIndex()) +
                    "), expected " + a[0]};
  return "scene " + scene.name();
}

std::string AssertOpened(ScriptSession& s, const Args& a) {
  const auto& opened = s.OpenedAddresses();
  // The list covers the whole run, so an address opened many steps ago still counts. The match is
  // exact.
  if (std::find(opened.begin(), opened.end(), a[0]) == opened.end())
    throw StepError{a[0] + " was not opened"};
  return "opened " + a[0];
}

// ---- ads

std::string Ads(ScriptSession&, const Args& a) {
  auto* ads = Vantora::AdsManager::Instance();
  if (!ads) throw StepError{"there is no ads manager"};
  if (a[0] == "force-anr") {
    // The watchdog must exist before the main loop is blocked, since this step counts on it to
    // catch the stall.
    if (!Vantora::SystemControlVNT::Instance())
      throw StepError{"the stall watchdog is not running yet"};
    ads->ForceANR();
    return "the main loop was blocked until the watchdog caught it";
  }
  throw StepError{"ads takes \"force-anr\""};
}

std::string AdsFill(ScriptSession&, const Args& a) {
  // What share of the loads of one format fill from now on (the --ads-sim fill_rate).
  services::ads::AdDevice& device = services::ads::AdDevice::Get();
  // Edits a copy that is handed back only after a format has matched, so a bad name or rate
  // changes nothing on the device.
  services::ads::AdSimulation sim = device.simulation();
  bool known = false;
  for (int f = 0; f < services::ads::kSimFormatCount; ++f) {
    const auto format = static_cast<services::ads::SimFormat>(f);
    if (services::ads::SimFormatKey(format) != a[0]) continue;
    const double rate = ScriptSession::Number(a[1], "fill rate");
    if (rate < 0 || rate > 1) throw StepError{"fill rate must be between 0 and 1"};
    sim[format].fillRate = rate;
    known = true;
  }
  if (!known) throw StepError{"no ad format " + a[0]};
  device.SetSimulation(sim);
  return a[0] + " fills " + a[1];
}

std::string AssertAdNetwork(ScriptSession&, const Args& a) {
  // The network start-up chose for this run: admob, levelplay or none.
  auto* ads = Vantora::AdsManager::Instance();
  // Empty both when there is no manager and when the manager has selected no network; either way
  // the answer is none.
  const auto network = ads ? ads->GetSelectedAdNetwork() : std::nullopt;
  // A selected network other than LEVELPLAY is reported as admob.
  const std::string chosen = !network                                    ? "none"
                             : *network == Vantora::AdNetwork::LEVELPLAY ? "levelplay"
                                                                         : "admob";
  if (chosen != a[0]) throw StepError{"the ad network is " + chosen + ", expected " + a[0]};
  return "ad network " + chosen;
}

std::string AdBack(ScriptSession&, const Args&) {
  // The phone's back gesture on a full-screen ad: closes it, countdown or not.
  if (!services::ads::AdDevice::Get().CloseEarly()) throw StepError{"no ad is on screen"};
  return "ad closed early";
}

std::string AssertAd(ScriptSession&, const Args& a) {
  const services::ads::FullScreenAd* ad = services::ads::AdDevice::Get().current();
  // An empty screen becomes the word none, so one comparison covers both an expected format and no
  // ad at all.
  const std::string shown = ad ? std::string(services::ads::SimFormatKey(ad->format)) : "none";
  if (shown != a[0]) throw StepError{"the ad on screen is " + shown + ", expected " + a[0]};
  return "ad on screen: " + shown;
}

std::string AssertAdsShown(ScriptSession&, const Args& a) {
  const int shown = services::ads::AdDevice::Get().presentedCount();
  // The total must match exactly: with 3 ads shown, an expected 2 fails.
  if (shown != static_cast<int>(ScriptSession::Number(a[0], "count")))
    throw StepError{std::to_string(shown) + " full-screen ads were shown, expected " + a[0]};
  return std::to_string(shown) + " full-screen ads shown";
}

// ---- analytics

// Sends everything pending to the collector and waits for the answer. The upload runs on the
// analytics worker thread over loopback; the wait is bounded so a collector that never answers
// fails the step instead of hanging the script.
std::string FlushAnalytics(ScriptSession& s, const Args&) {
  FirebaseManager* firebase = FirebaseManager::Instance();
  auto* analytics =
      firebase ? dynamic_cast<services::DesktopAnalytics*>(firebase->analytics.get()) : nullptr;
  // Null when there is no manager, when it holds no analytics object, or when that object has
  // another type.
  if (!analytics) throw StepError{"analytics is switched off in this run (no data directory?)"};
  auto future = analytics->Flush();
  // The future is read only once it is ready, because get() on an unfinished one would wait
  // without a limit.
  if (future.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
    throw StepError{"the collector did not take the upload within 30 s"};
  const services::UploadResult result = future.get();
  if (!result.ok) throw StepError{"the upload stopped: " + result.error};
  s.stepFields["events"] = result.delivered;
  s.stepFields["ad_revenue_records"] = result.deliveredAdRevenue;
  return "uploaded " + std::to_string(result.delivered) + " events and " +
         std::to_string(result.deliveredAdRevenue) + " ad revenue records";
}

// The ad revenue records this run reported to the attribution service, in order (their
// amounts and ad types: the ids are given by the analytics log when it stores them).
std::string DumpAdRevenue(ScriptSession& s, const Args&) {
  // Starts as an array, so a run without records reports [] and not null. A record without an ad
  // type gets an empty string.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& r : services::attribution::Attribution::Reported())
    list.push_back({{"platform", r.platform},
                    {"currency", r.currency},
                    {"revenue", r.revenue},
                    {"ad_type", r.adType.value_or("")}});
  // Counted before the move below, after which the list's contents can no longer be relied on.
  const std::size_t count = list.size();
  s.stepFields["ad_revenue"] = std::move(list);
  return std::to_string(count) + " ad revenue records reported in this run";
}

// ---- sequences

std::string PlaceProgram(ScriptSession&, const Args& a) {
  // A missing second word is passed on as an empty function program. A returned value is the error
  // text and fails the step.
  if (auto error = Sequences::PlaceProgramText(a[0], a.size() > 1 ? a[1] : ""))
    throw StepError{*error};
  return "placed " + a[0] + (a.size() > 1 ? " / " + a[1] : "");
}

// ---- notes

std::string Log(ScriptSession&, const Args& a) {
  // Nothing happens in the game: the text only becomes this step's detail in the report.
  return a[0];
}

// name, words (min, max), usage, handler
constexpr std::array kVerbs{
    ScriptVerb{"wait", 1, 1, "SECONDS", Wait},
    ScriptVerb{"frames", 1, 1, "N", Frames},
    ScriptVerb{"tap", 1, 1, "PATH", Tap},
    ScriptVerb{"drag", 2, 3, "PATH (PATH | X,Y) [STEPS]", Drag},
    ScriptVerb{"set-int", 2, 2, "KEY VALUE", SetInt},
    ScriptVerb{"set-string", 2, 2, "KEY VALUE", SetString},
    ScriptVerb{"delete-key", 1, 1, "KEY", DeleteKey},
    ScriptVerb{"dump-prefs", 0, 0, "", DumpPrefs},
    ScriptVerb{"screenshot", 1, 1, "FILE.png", Screenshot},
    ScriptVerb{"assert-text", 2, 2, "PATH TEXT", AssertText},
    ScriptVerb{"assert-active", 2, 2, "PATH true|false", AssertActive},
    ScriptVerb{"assert-int", 2, 2, "KEY VALUE", AssertInt},
    ScriptVerb{"assert-scene", 1, 1, "INDEX|NAME", AssertScene},
    ScriptVerb{"load-scene", 1, 1, "INDEX", LoadScene},
    ScriptVerb{"ads", 1, 1, "force-anr", Ads},
    ScriptVerb{"ads-fill", 2, 2, "FORMAT RATE", AdsFill},
    ScriptVerb{"assert-ad-network", 1, 1, "admob|levelplay|none", AssertAdNetwork},
    ScriptVerb{"ad-back", 0, 0, "", AdBack},
    ScriptVerb{"assert-ad", 1, 1, "FORMAT|none", AssertAd},
    ScriptVerb{"assert-ads-shown", 1, 1, "COUNT", AssertAdsShown},
    ScriptVerb{"flush-analytics", 0, 0, "", FlushAnalytics},
    ScriptVerb{"dump-ad-revenue", 0, 0, "", DumpAdRevenue},
    ScriptVerb{"assert-opened", 1, 1, "ADDRESS", AssertOpened},
    ScriptVerb{"place-program", 1, 2, "MAIN [FUNCTION]", PlaceProgram},
    ScriptVerb{"log", 1, 1, "TEXT", Log},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and copies no
// rows.
std::span<const ScriptVerb> ScriptVerbs() {
  return kVerbs;
}

// Compares names exactly, case included, row by row. The pointer refers to the static table, which
// is why a ScriptLine can keep it as its row.
const ScriptVerb* FindScriptVerb(std::string_view name) {
  for (const ScriptVerb& verb : kVerbs)
    if (verb.name == name) return &verb;
  return nullptr;
}

}  // namespace app
