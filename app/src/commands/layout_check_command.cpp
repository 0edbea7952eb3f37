// `pasito layout-check [--size WxH ...]`: every scene, with its popups and end-of-level panels
// open and the sequences scene also holding the most crowded programs its areas allow, laid
// out headless at each size; prints every finding as JSON and exits 1 when there is any.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/src/commands.h"
#include "app/src/game_host.h"
#include "app/src/layout/layout_check.h"
#include "app/src/screen_size.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/AdsManager/ads_manager.h"
#include "game/basic_coding/event_manager.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/program_placement.h"
#include "game/sequences/program_text.h"
#include "scenes/ui_kit.h"
#include "services/ads/ad_device.h"

namespace app {
namespace {

// One screen as a child may meet it.
struct ScreenState {
  std::string name;
  int scene;
  int category = 2, stage = 0, level = 0;
  // Run after the scene has settled; returns an error text when the state cannot be made.
  std::function<std::string(engine::World&)> prepare = {};
  float settleSeconds = 0.3f;
};

std::string Show(engine::World& world, const std::string& path) {
  engine::GameObject* o = world.FindByPath(path, true);
  if (!o) return "no object " + path;
  for (engine::GameObject* p = o; p; p = p->parent()) p->SetActive(true);
  return {};
}

std::function<std::string(engine::World&)> Program(std::string main, std::string function = {}) {
  return [main, function](engine::World&) -> std::string {
    auto parsed = Sequences::ParseProgram(main, function);
    if (!parsed.ok()) return *parsed.error;
    Sequences::GameManager* manager = Sequences::GameManager::current();
    if (!manager) return "no sequences game manager";
    auto error = Sequences::PlaceProgram(*manager, parsed.program);
    return error ? *error : std::string();
  };
}

// Coding basics shows a banner once the ad network is up: the check waits for the game to want
// it, then puts it on screen in the strip the network gives it, filled at once whatever the
// network's dice say, so that anything a child uses under it is found covered.
std::string BannerUp(engine::World& world) {
  Vantora::AdsManager* ads = Vantora::AdsManager::Instance();
  if (!ads) return "no ads manager";
  for (int frame = 0; frame < 60 * 120 && !ads->WantsBanner(); ++frame) world.RunFrames(1);
  if (!ads->WantsBanner()) return "the game never wants its banner";
  services::ads::BannerSlot& slot = services::ads::AdDevice::Get().banner();
  slot.visible = true;
  slot.heightFraction = ads->GetBannerHeight();
  slot.edge =
      ads->IsBannerAtTop() ? services::ads::BannerEdge::Top : services::ads::BannerEdge::Bottom;
  return {};
}

// Coding-basics levels: the first one, and the two boards whose sockets come out smallest
// (the camera fits the board to the room the panel, the header and the banner's strip leave:
// the widest board, 7 by 3 cells, on 16:9 and 21:9, and one of twelve pieces on 16:10).
constexpr int kBasicStages = 8, kBasicLevels = 8;

std::vector<ScreenState> BasicLevels(bool every) {
  std::vector<ScreenState> out;
  auto add = [&](int stage, int level) {
    out.push_back({fmt::format("basic programming, stage {} level {}", stage + 1, level + 1), 4, 0,
                   stage, level, BannerUp});
  };
  if (!every) {
    add(0, 0);
    add(0, 4);
    add(0, 7);
    return out;
  }
  for (int stage = 0; stage < kBasicStages; ++stage)
    for (int level = 0; level < kBasicLevels; ++level) add(stage, level);
  return out;
}

std::vector<ScreenState> States(bool everyBasicLevel) {
  auto raise = [](auto event) {
    return [event](engine::World&) -> std::string {
      event();
      return {};
    };
  };
  std::vector<ScreenState> states = {
      {"splash", 0},
      {"menu", 1},
      {"menu, parents' gate", 1, 2, 0, 0,
       [](engine::World& w) {
         return Show(w, "Canvas/ParentalArea/Backdrop") + Show(w, "Canvas/ParentalArea/Gate");
       }},
      {"menu, parents' panel", 1, 2, 0, 0,
       [](engine::World& w) {
         return Show(w, "Canvas/ParentalArea/Backdrop") + Show(w, "Canvas/ParentalArea/Panel");
       }},
      {"menu, rating popup", 1, 2, 0, 0,
       [](engine::World& w) { return Show(w, "Canvas/ParentalArea/RatePopup"); }},
      {"menu, review stars dialog", 1, 2, 0, 0,
       [](engine::World& w) { return Show(w, "Canvas/ParentalArea/ReviewDialog"); }},
      {"map", 2},
      {"level selector", 3},
      {"level selector, locked level popup", 3, 2, 0, 0,
       [](engine::World& w) { return Show(w, "Canvas/LockedGamePopup"); }},
      {"basic programming, victory", 4, 0, 0, 0, raise([] {
         if (auto* hub = BasicCoding::EventManager::current()) hub->RaiseGoalReach();
       }),
       3},
      {"sequences", 5, 1},
      {"sequences, victory", 5, 1, 0, 0, raise([] {
         if (auto* hub = Sequences::EventManager::current()) hub->RaiseGoalReach();
       }),
       3},
      {"sequences, defeat", 5, 1, 0, 0, raise([] {
         if (auto* hub = Sequences::EventManager::current()) hub->RaisePlayerDeath();
       }),
       3},
      {"sequences, two loops filling the program", 5, 2, 0, 7, Program("R 2{S R R} 3{U R}")},
      {"sequences, four empty loops", 5, 2, 0, 7, Program("2{} 2{} 2{} 2{}")},
      {"sequences, full function body", 5, 3, 0, 7, Program("F", "R U R U R U R U")},
      {"sequences, both rows full of loops", 5, 3, 0, 7,
       Program("2{R} 2{U} 2{R} 2{F}", "2{R} 2{U} 2{R} 2{U}")},
      // The widest palette (seven buttons, four columns) and the hint bulb beside it.
      {"sequences, seven palette buttons, the hint, both rows full of loops", 5, 3, 2, 6,
       [](engine::World& w) {
         const std::string error = Program("2{R} 2{U} 2{R} 2{F}", "2{R} 2{U} 2{R} 2{U}")(w);
         return error.empty() ? Show(w, "Canvas/HintButton") : error;
       }},
  };
  for (ScreenState& s : BasicLevels(everyBasicLevel)) states.push_back(std::move(s));
  return states;
}

struct LayoutCheckOptions {
  std::vector<std::string> sizes;
  bool withoutSizes = false;
  bool everyBasicLevel = false;
  std::string screenshots;  // folder for a picture of every screen checked, or none
  float pieceMinimumCm = LayoutRules{}.minimumPieceCm;
  float socketMinimumCm = LayoutRules{}.minimumSocketCm;
};

int RunLayoutCheck(const AppOptions& options, const LayoutCheckOptions& check) {
  std::vector<std::string> sizes = check.sizes;
  if (sizes.empty())  // 4:3, 5:4, 16:10, 16:9, 19.5:9, 21:9
    sizes = {"1024x768", "1280x1024", "1280x800", "1280x720", "2340x1080", "2520x1080"};
  nlohmann::json report = nlohmann::json::array();
  int findings = 0;
  for (const std::string& size : sizes) {
    HostOptions host;
    host.headless = true;
    if (!ParseScreenSize(size, host.width, host.height)) {
      std::cerr << "--size: expected WIDTHxHEIGHT, got '" << size << "'\n";
      return 2;
    }
    // One game per shape; each screen is opened afresh in it, as the game itself does.
    GameHost game(options, host);
    if (!game.ok()) {
      std::cerr << "pasito: cannot open a headless display: " << game.error() << "\n";
      return 1;
    }
    for (const ScreenState& state : States(check.everyBasicLevel)) {
      engine::PlayerPrefs::SetInt("CurrentCategory", state.category);
      engine::PlayerPrefs::SetInt("CurrentTematica", state.stage);
      engine::PlayerPrefs::SetInt("CurrentLevel", state.level);
      // The rating popup is checked on its own; elsewhere it would cover the menu.
      engine::PlayerPrefs::SetInt("PP_NoShow", 1);
      // A banner put up by a state goes with it; a scene that wants one asks again.
      services::ads::AdDevice::Get().banner().visible = false;
      game.Open(state.scene);
      game.RunFor(0.3);
      nlohmann::json entry{{"size", size}, {"screen", state.name}};
      if (state.prepare) {
        const std::string error = state.prepare(game.world());
        if (!error.empty()) {
          std::cerr << "layout-check: " << state.name << ": " << error << "\n";
          return 1;
        }
      }
      // End-of-level panels fade in and their buttons rise; other screens only settle.
      game.RunFor(state.settleSeconds);
      const engine::Vector2 screen{static_cast<float>(host.width), static_cast<float>(host.height)};
      LayoutRules rules;
      rules.checkSizes = !check.withoutSizes;
      rules.parentsTag = scenes::kForParentsTag;
      rules.adNetworkTag = scenes::kAdNetworkTag;
      rules.minimumPieceCm = check.pieceMinimumCm;
      rules.minimumSocketCm = check.socketMinimumCm;
      if (!check.screenshots.empty()) {
        std::string file = size + "-" + state.name;
        for (char& ch : file)
          if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-') ch = '_';
        const std::string path = check.screenshots + "/" + file + ".png";
        if (!game.Screenshot(path)) {
          std::cerr << "layout-check: cannot write " << path << "\n";
          return 1;
        }
      }
      for (const LayoutFinding& f : CheckLayout(game.world(), screen, rules)) {
        ++findings;
        report.push_back(
            {{"size", size}, {"screen", state.name}, {"object", f.object}, {"problem", f.problem}});
      }
    }
  }
  std::cout << nlohmann::json{{"findings", report}, {"count", findings}}.dump(2) << "\n";
  if (findings > 0)
    std::cerr << "layout-check: " << findings << " finding" << (findings == 1 ? "" : "s") << "\n";
  return findings > 0 ? 1 : 0;
}

}  // namespace

void RegisterLayoutCheckCommand(CLI::App& cli, AppOptions& options, std::function<int()>& run) {
  auto check = std::make_shared<LayoutCheckOptions>();
  auto* sc = cli.add_subcommand(
      "layout-check",
      "Lay out every scene at several screen shapes and report targets off screen, covered or "
      "too small, and labels whose text leaves its frame");
  sc->add_option("--size", check->sizes,
                 "WIDTHxHEIGHT, repeatable (default: 4:3, 5:4, 16:10, 16:9, 19.5:9 and 21:9)");
  sc->add_flag("--without-sizes", check->withoutSizes,
               "Check placement and labels only, not the targets' sizes in cm");
  sc->add_flag("--every-basic-level", check->everyBasicLevel,
               "Check every shipped coding-basics level, not only the ones with the smallest "
               "sockets");
  sc->add_option("--screenshots", check->screenshots,
                 "Folder (existing) for a PNG of every screen checked, named by size and screen");
  sc->add_option("--piece-minimum-cm", check->pieceMinimumCm,
                 "Smallest program piece in a program area, in cm (default 1.0)")
      ->check(CLI::Range(0.f, 5.f));
  sc->add_option("--socket-minimum-cm", check->socketMinimumCm,
                 "Smallest drop target of a coding-basics socket, in cm (default 1.2)")
      ->check(CLI::Range(0.f, 5.f));
  sc->callback([&run, &options, check] {
    run = [&options, check] { return RunLayoutCheck(options, *check); };
  });
}

}  // namespace app
