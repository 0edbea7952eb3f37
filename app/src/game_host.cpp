#include "app/src/game_host.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "app/src/startup.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/device/desktop_device_info.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "scenes/persistent_root.h"
#include "scenes/scene_registry.h"

namespace app {

namespace {

// A folder of this run's own; should mkdtemp fail, one named by the process id. Never empty,
// as an empty folder means the player's store.
std::filesystem::path MakeTemporaryStoreFolder() {
  std::error_code ignored;
  std::filesystem::path base = std::filesystem::temp_directory_path(ignored);
  if (base.empty()) base = "/tmp";
  std::string folder = (base / "pasito-tool-XXXXXX").string();
  if (mkdtemp(folder.data())) return folder;
  return base / ("pasito-tool-" + std::to_string(::getpid()));
}

}  // namespace

GameHost::GameHost(const AppOptions& options, HostOptions host) {
  if (host.headless) {
    // Headless runs never open a window or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    scenes::PlayNoSound();
  }
  auto device = std::make_unique<engine::DesktopDeviceInfo>();
  device_ = device.get();
  previousDevice_ = engine::Device::Replace(std::move(device));
  AppOptions own = options;
  if (own.dataDir.empty() && !host.playerStore) {
    temporaryStore_ = MakeTemporaryStoreFolder();
    own.dataDir = temporaryStore_.string();
  }
  ApplyOptions(own, *device_);
  world_ = std::make_unique<engine::World>();
  wantsDisplay_ = host.display;
  if (host.display) {
    engine::DisplayOptions display;
    display.width = host.width;
    display.height = host.height;
    display.fullscreen = host.fullscreen;
    display.headless = host.headless;
    display_ = std::make_unique<engine::Display>(display);
    if (display_->ok()) {
      const engine::Vector2 size = display_->size();
      device_->SetScreen(static_cast<int>(size.x), static_cast<int>(size.y), 96);
      // What the splash reads as the target frame rate; 60 where the screen says nothing.
      const int hz = display_->refreshRate();
      device_->SetRefreshRate(hz > 0 ? hz : 60);
      // A window sent to the background and brought back is the phone's pause and resume.
      display_->onBackground.Subscribe(
          [world = world_.get()](bool background) { world->SetApplicationPause(background); });
      display_->onResize.Subscribe(
          [device = device_](int w, int h) { device->SetScreen(w, h, 96); });
    }
  } else {
    world_->System<engine::RenderSystem>().SetScreenSize(
        {static_cast<float>(host.width), static_cast<float>(host.height)});
  }
  scenes::RegisterAllScenes(*world_);
}

GameHost::~GameHost() {
  world_.reset();  // objects go before the display they draw on and the device they ask
  display_.reset();
  if (!temporaryStore_.empty()) {
    engine::PlayerPrefs::Replace(nullptr);  // closes the store's file before it goes
    std::error_code ignored;
    std::filesystem::remove_all(temporaryStore_, ignored);
  }
  engine::Device::Replace(std::move(previousDevice_));
}

void GameHost::Open(int buildIndex) {
  world_->LoadSceneNow(buildIndex);
}

int GameHost::FrameRate() const {
  const engine::DeviceInfo& device = engine::Device::current();
  const int screen = display_ ? display_->refreshRate() : 0;
  const int target = device.TargetFrameRate();
  if (target > 0) return screen > 0 ? std::min(target, screen) : target;
  return screen > 0 ? screen : 60;
}

int GameHost::RunWindowLoop() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [frequency] {
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
  };
  engine::FramePacer pacer(FrameRate());
  double last = seconds();
  while (!display_->quitRequested()) {
    const double now = seconds();
    // A long stall (a dragged window) counts as a third of a second at most.
    const float dt = static_cast<float>(std::min(1.0 / 3, now - last));
    last = now;
    world_->Step(dt);
    // The target rate is set by the splash once the game runs.
    pacer.SetRate(FrameRate());
    const double wait = pacer.WaitAfterFrame(seconds());
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  return 0;
}

bool GameHost::Screenshot(const std::string& path) {
  auto* render = world_->FindSystem<engine::RenderSystem>();
  return render && render->SaveScreenshot(path);
}

}  // namespace app
