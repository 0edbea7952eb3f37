#include "app/src/run_level.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/sequences/action_run.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/level_file.h"
#include "game/sequences/program_check.h"
#include "game/sequences/program_placement.h"
#include "game/sequences/program_text.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"

namespace app {

namespace {

RunLevelOutcome Refuse(std::string message, int code = 2) {
  RunLevelOutcome out;
  out.error = std::move(message);
  out.exitCode = code;
  return out;
}

// A file under levels/<category>/<stage>/ plays as that stage (its character and title);
// any other file as the first stage of sequences.
void StoreStageOf(const std::string& file) {
  int category = static_cast<int>(GlobalConstant::Category::secuencias);
  int stage = 0;
  const std::size_t at = file.rfind("levels/");
  // "levels/" + category digit + "/" + stage digit + "/" + a file name without further "/".
  if (at != std::string::npos && (at == 0 || file[at - 1] == '/') && file.size() > at + 12 &&
      file[at + 8] == '/' && file[at + 10] == '/' && file.find('/', at + 11) == std::string::npos &&
      file[at + 7] >= '1' && file[at + 7] <= '3' && file[at + 9] >= '0' && file[at + 9] <= '7') {
    category = file[at + 7] - '0';
    stage = file[at + 9] - '0';
  }
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, category);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, 0);
}

}  // namespace

RunLevelOutcome RunLevel(const RunLevelRequest& request) {
  std::ifstream in(request.file, std::ios::binary);
  if (!in) return Refuse(request.file + ": cannot be read", 1);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  Sequences::LevelReadResult level = Sequences::ParseLevel(json, request.file);
  if (!level.ok()) return Refuse(*level.error);

  Sequences::ParsedProgram parsed = Sequences::ParseProgram(request.program, request.function);
  if (!parsed.ok()) return Refuse(*parsed.error);
  if (auto problem = Sequences::CheckProgram(parsed.program, level.level.palette))
    return Refuse(*problem);

  // Nothing to show or play: no window, no sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  scenes::PlayNoSound();
  // A memory store: the run's victory must not open levels for the child.
  auto previousPrefs = engine::PlayerPrefs::Replace(nullptr);
  struct RestorePrefs {
    std::unique_ptr<engine::PreferenceStore>& store;
    ~RestorePrefs() { engine::PlayerPrefs::Replace(std::move(store)); }
  } restore{previousPrefs};
  StoreStageOf(request.file);

  engine::log::LogCapture capture;
  RunLevelOutcome out;
  {
    engine::World world;
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    scenes::RegisterAllScenes(world);
    world.LoadSceneNow(static_cast<int>(GlobalConstant::Scenes::sequences));
    Sequences::GameManager* manager = Sequences::GameManager::current();
    Sequences::EventManager* hub = Sequences::EventManager::current();
    if (!manager || !hub) return Refuse("the sequences scene has no game manager", 1);
    // The level as read above (every load and reload of the run).
    manager->levelSource = [file = request.file, read = level](std::string& name) {
      name = file;
      return read;
    };
    world.RunFrames(2);  // Start loads the level; the collectables register
    if (!manager->_currentLevel) return Refuse(request.file + ": the level was not built", 1);
    if (auto error = Sequences::PlaceProgram(*manager, parsed.program)) return Refuse(*error);
    world.RunFrames(1);
    // Nothing is drawn: the interface need not lay itself out again every frame (by far the
    // largest cost of a frame). The pieces, buttons and counters still work as ever.
    for (engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>())
      canvas->SetEnabled(false);
    world.System<engine::RenderSystem>().refreshInterfaceLooks = false;

    std::string result;
    int steps = 0;
    auto step = [&steps] { ++steps; };
    for (const auto action : Sequences::kAllActions)
      Sequences::ActionEvent(*hub, action)->Subscribe(step);
    // The counter as the run left it: a reload resets it.
    int picked = 0, total = 0;
    auto settle = [&result, &picked, &total, manager](const char* r) {
      return [&result, &picked, &total, manager, r] {
        if (!result.empty()) return;
        result = r;
        picked = manager->_pickedCollectionables;
        total = manager->_totalCollectionables;
      };
    };
    hub->GoalReach.Subscribe(settle("victory"));
    hub->PlayerDeath.Subscribe(settle("defeat"));
    hub->LoadLevel.Subscribe(settle("reset"));

    capture.Clear();
    const double start = world.clock().time;
    manager->GO();
    world.RunUntil([&result] { return !result.empty(); }, request.maxSeconds);
    if (result.empty()) settle("timeout")();
    out.report = nlohmann::json{{"result", result},
                                {"steps", steps},
                                {"seconds", std::round((world.clock().time - start) * 1000) / 1000},
                                {"picked", picked},
                                {"total", total},
                                {"log", capture.lines()}};
  }
  return out;
}

}  // namespace app
