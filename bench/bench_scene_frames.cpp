// One software-rendered frame (a whole World::Step with drawing and present) of each of the
// game's scenes and overlays on the shipped content, headless, at 1280x720 (/720) and
// 1920x1080 (/1080). Every frame is drawn (none skipped as unchanged). A scene is reached the
// way a child reaches it (taps and drags through the automation script's own commands, a
// sequences level's reference program placed and run), then 40 frames are timed one by one.
// Each repetition builds its scene afresh.
//   BM_Frame/Menu, MenuRatingPopup (a later start), MenuParentsGate (the gate over the menu),
//   Map, LevelSelector, LevelSelectorLockedPopup, CodingBasics (first level, pieces in the
//   panel), CodingBasicsVictory (the level solved, its victory animation), SequencesMidRun (a
//   functions level with a full board, 0.3 s after GO), SequencesVictory (the same level won,
//   the end-of-level overlay: translucent full screen, rotating confetti).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/src/game_host.h"
#include "app/src/script/script_session.h"
#include "app/src/script/script_verbs.h"
#include "bench/scratch_main.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/program_placement.h"
#include "game/sequences/program_text.h"
#include "services/ads/ad_device.h"

namespace {

// A functions level of stage 1 (a board full of elements) and its reference program.
constexpr int kCategory = 3, kStage = 1, kLevel = 0;
constexpr int kMenu = 1, kMap = 2, kLevelSelector = 3, kCodingBasics = 4, kSequences = 5;
constexpr int kFrames = 40;

// A fresh store for every repetition (a first start shows no rating popup, a later one does),
// one disk cache for all (the rasters of a later start).
std::unique_ptr<app::GameHost> Host(int height) {
  static int stores = 0;
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  // The simulated ad network outlives a host: timers a former game set must not fire here.
  services::ads::AdDevice::Reset();
  app::AppOptions options;
  options.dataDir = (bench::Scratch() / ("store" + std::to_string(stores++))).string();
  app::HostOptions host;
  host.headless = true;
  host.width = height * 16 / 9;
  host.height = height;
  return std::make_unique<app::GameHost>(options, host);
}

// Plays one automation command ("tap", "drag", "wait"...); false when it failed.
bool Play(app::ScriptSession& session, const char* verb, app::ScriptArgs args) {
  try {
    app::FindScriptVerb(verb)->run(session, args);
    return true;
  } catch (const app::ScriptStepError&) {
    return false;
  }
}

bool Active(app::ScriptSession& session, const std::string& path) {
  engine::GameObject* object = session.Lookup(path, true);
  return object && object->activeInHierarchy();
}

void OpenLevel(app::GameHost& game, int scene, int category, int stage, int level) {
  engine::PlayerPrefs::SetInt("CurrentCategory", category);
  engine::PlayerPrefs::SetInt("CurrentTematica", stage);
  engine::PlayerPrefs::SetInt("CurrentLevel", level);
  game.Open(scene);
  game.RunFor(1.0);
}

// Opens the sequences level and starts its reference program; false when that is not possible.
bool StartReferenceRun(app::GameHost& game, bool& won) {
  OpenLevel(game, kSequences, kCategory, kStage, kLevel);
  std::ifstream in(engine::Resources::Root() / "levels" / std::to_string(kCategory) /
                   std::to_string(kStage) / "00.json");
  const auto level = nlohmann::json::parse(in, nullptr, false);
  if (!level.is_object()) return false;
  const auto& solution = level["solution"];
  const auto parsed =
      Sequences::ParseProgram(solution.value("main", ""), solution.value("function", ""));
  auto* manager = Sequences::GameManager::current();
  auto* hub = Sequences::EventManager::current();
  if (!parsed.ok() || !manager || !hub) return false;
  if (Sequences::PlaceProgram(*manager, parsed.program)) return false;
  hub->GoalReach.Subscribe([&won] { won = true; });
  game.RunFor(0.2);
  manager->GO();
  return true;
}

// Brings the game to the scene to time; false when it did not get there.
using Setup = std::function<bool(app::GameHost&, app::ScriptSession&)>;

struct Scene {
  const char* name;
  Setup setup;
};

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {"Menu",
       [](app::GameHost& game, app::ScriptSession&) {
         game.Open(kMenu);
         game.RunFor(1.0);
         return true;
       }},
      {"MenuRatingPopup",
       [](app::GameHost& game, app::ScriptSession& s) {
         engine::PlayerPrefs::SetInt("PP_TRIEDSHOW", 1);  // not the first start: it shows
         engine::PlayerPrefs::SetInt("PP_NoShow", 0);
         game.Open(kMenu);
         game.RunFor(1.0);
         return Active(s, "RatePopup");
       }},
      {"MenuParentsGate",
       [](app::GameHost& game, app::ScriptSession& s) {
         game.Open(kMenu);
         game.RunFor(1.0);
         return Play(s, "tap", {"Canvas/ParentsButton"}) && Play(s, "wait", {"0.5"}) &&
                Active(s, "Canvas/ParentalArea/Gate");
       }},
      {"Map",
       [](app::GameHost& game, app::ScriptSession&) {
         OpenLevel(game, kMap, 0, 0, 0);
         return true;
       }},
      {"LevelSelector",
       [](app::GameHost& game, app::ScriptSession&) {
         OpenLevel(game, kLevelSelector, 0, 0, 0);
         return true;
       }},
      {"LevelSelectorLockedPopup",
       [](app::GameHost& game, app::ScriptSession& s) {
         OpenLevel(game, kLevelSelector, 0, 0, 0);
         return Play(s, "tap", {"Canvas/Grid/LevelButton[4]"}) && Play(s, "wait", {"0.5"}) &&
                Active(s, "Canvas/LockedGamePopup");
       }},
      {"CodingBasics",
       [](app::GameHost& game, app::ScriptSession&) {
         OpenLevel(game, kCodingBasics, 0, 0, 0);
         return true;
       }},
      {"CodingBasicsVictory",
       [](app::GameHost& game, app::ScriptSession& s) {
         OpenLevel(game, kCodingBasics, 0, 0, 0);
         for (const char* i : {"0", "1", "2"})
           if (!Play(s, "drag", {std::string("ButtonTrack") + i, std::string("Socket") + i}))
             return false;
         game.world().RunUntil([&s] { return Active(s, "EndLevelVictoryPanel"); }, 30);
         game.RunFor(0.5);  // the victory screen has faded in
         return Active(s, "EndLevelVictoryPanel");
       }},
      {"SequencesMidRun",
       [](app::GameHost& game, app::ScriptSession&) {
         bool won = false;
         if (!StartReferenceRun(game, won)) return false;
         game.RunFor(0.3);
         return true;
       }},
      {"SequencesVictory",
       [](app::GameHost& game, app::ScriptSession&) {
         bool won = false;
         if (!StartReferenceRun(game, won)) return false;
         game.world().RunUntil([&won] { return won; }, 120);
         game.RunFor(0.5);  // the overlay has faded in
         return won;
       }},
  };
  return scenes;
}

void BM_Frame(benchmark::State& state, const Scene& scene) {
  auto game = Host(static_cast<int>(state.range(0)));
  if (!game->ok()) {
    state.SkipWithError("no headless display");
    return;
  }
  app::ScriptSession session(*game);
  if (!scene.setup(*game, session)) {
    state.SkipWithError("the scene could not be reached");
    return;
  }
  // Every frame drawn: the figure is what drawing a frame costs, not whether it can be skipped.
  game->world().System<engine::RenderSystem>().skipUnchangedFrames = false;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game->world().Step();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, "frames", [] {
    for (const Scene& scene : Scenes())
      benchmark::RegisterBenchmark((std::string("BM_Frame/") + scene.name).c_str(), BM_Frame, scene)
          ->Arg(720)
          ->Arg(1080)
          ->UseManualTime()
          ->Iterations(kFrames)
          ->Repetitions(5)
          ->ReportAggregatesOnly(true)
          ->Unit(benchmark::kMillisecond);
  });
}
