// `pasito screenshot` (a scene of the game rendered headless) and `pasito demo` (the engine's
// demo scene, in a window or as a headless PNG).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/src/commands.h"
#include "app/src/game_host.h"
#include "app/src/screen_size.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/demo_scene.h"
#include "engine/render/render_system.h"
#include "game/sequences/program_placement.h"

namespace app {
namespace {

// Both commands fill a record of this type; the demo uses only `out`, `size` and `after`.
struct ShotOptions {
  int scene = 0;
  std::string out;
  std::string size = "1280x720";
  double after = 1.0;
  // A negative value leaves the stored preference as it is, so --level 3 alone changes the level
  // and keeps the stored category and stage.
  int category = -1, stage = -1, level = -1;
  std::string program, function;  // sequences: program text placed once the level is loaded
  bool window = false;
};

// Runs in a fixed order: host, stored level choice, scene, program, game time, picture. Wrong
// arguments return 2; a display that does not open or a picture that is not written returns 1.
int RunScreenshot(const AppOptions& options, const ShotOptions& shot) {
  HostOptions host;
  host.headless = true;
  if (!ParseScreenSize(shot.size, host.width, host.height)) {
    std::cerr << "--size: expected WIDTHxHEIGHT, got '" << shot.size << "'\n";
    return 2;
  }
  GameHost game(options, host);
  if (!game.ok()) {
    std::cerr << "pasito: cannot open a headless display: " << game.error() << "\n";
    return 1;
  }
  // Stored before Open, so that the scene finds the choice when it starts.
  if (shot.category >= 0) engine::PlayerPrefs::SetInt("CurrentCategory", shot.category);
  if (shot.stage >= 0) engine::PlayerPrefs::SetInt("CurrentTematica", shot.stage);
  if (shot.level >= 0) engine::PlayerPrefs::SetInt("CurrentLevel", shot.level);
  engine::PlayerPrefs::Save();
  // The scene list belongs to the game's world, so the number can be checked only once the host
  // exists.
  bool known = false;
  for (const auto& info : game.world().registeredScenes()) known |= info.buildIndex == shot.scene;
  if (!known) {
    std::cerr << "--scene: no scene with build index " << shot.scene << "\n";
    return 2;
  }
  game.Open(shot.scene);
  // Either text alone is enough to ask for a placement, so a function body may come with an empty
  // main program.
  if (!shot.program.empty() || !shot.function.empty()) {
    game.world().RunFrames(1);  // the game manager loads the level on its first frame
    if (auto error = Sequences::PlaceProgramText(shot.program, shot.function)) {
      std::cerr << "--program: " << *error << "\n";
      return 2;
    }
  }
  // This time comes on top of the single frame run for a program.
  game.RunFor(shot.after);
  if (!game.Screenshot(shot.out)) {
    std::cerr << shot.out << ": the frame could not be written\n";
    return 1;
  }
  std::cout << "{\"scene\": " << game.world().activeScene().buildIndex() << ", \"out\": \""
            << shot.out << "\"}\n";
  return 0;
}

// Works on a bare engine world and display, without GameHost or the preference store options. A
// non-empty `out` selects the headless picture; otherwise a window opens.
int RunDemo(const ShotOptions& shot) {
  // Must precede the display, because SDL reads the variable when its video part starts. The last
  // argument 0 keeps a driver already set in the environment.
  if (!shot.out.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::World world;
  engine::DisplayOptions display;
  if (!ParseScreenSize(shot.size, display.width, display.height)) {
    std::cerr << "--size: expected WIDTHxHEIGHT, got '" << shot.size << "'\n";
    return 2;
  }
  display.headless = !shot.out.empty();
  display.title = "Pasito demo";
  engine::Display screen(display);
  if (!screen.ok()) {
    std::cerr << "pasito demo: cannot open a display: " << screen.error() << "\n";
    return 1;
  }
  engine::BuildDemoScene();
  // Only the picture path uses `after`; the window path advances in steps of 1/60 second until the
  // user quits.
  if (!shot.out.empty()) {
    world.RunFor(shot.after);
    if (!world.System<engine::RenderSystem>().SaveScreenshot(shot.out)) return 1;
    std::cout << "{\"out\": \"" << shot.out << "\"}\n";
    return 0;
  }
  while (!screen.quitRequested()) world.Step(1.f / 60.f);
  return 0;
}

}  // namespace

void RegisterScreenshotCommands(CLI::App& cli, AppOptions& options, std::function<int()>& run) {
  // Shared ownership keeps the record alive after this function returns: the parser writes into it
  // and the stored action reads it later.
  auto shot = std::make_shared<ShotOptions>();
  auto* sc = cli.add_subcommand("screenshot", "Render a scene headless and write a PNG");
  sc->add_option("--scene", shot->scene, "Build index of the scene")->required();
  sc->add_option("--out", shot->out, "PNG file to write")->required();
  sc->add_option("--size", shot->size, "WIDTHxHEIGHT (default 1280x720)");
  sc->add_option("--after", shot->after, "Seconds of game time before the shot (default 1)");
  sc->add_option("--category", shot->category, "Stored category first");
  sc->add_option("--stage", shot->stage, "Stored stage first");
  sc->add_option("--level", shot->level, "Stored level first");
  sc->add_option("--program", shot->program, "Sequences: main program text placed first");
  sc->add_option("--function", shot->function, "Sequences: function body text placed first");
  sc->callback(
      [&run, &options, shot] { run = [&options, shot] { return RunScreenshot(options, *shot); }; });

  // A record of its own, so that the options of one command cannot change the defaults of the
  // other.
  auto demo = std::make_shared<ShotOptions>();
  auto* dc = cli.add_subcommand("demo", "The engine's demo scene in a window");
  dc->add_option("--screenshot", demo->out, "Write a headless PNG instead of opening a window");
  dc->add_option("--size", demo->size, "WIDTHxHEIGHT (default 1280x720)");
  dc->add_option("--after", demo->after, "Seconds before the screenshot (default 1)");
  dc->callback([&run, demo] { run = [demo] { return RunDemo(*demo); }; });
}

}  // namespace app
