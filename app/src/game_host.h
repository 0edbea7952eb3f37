#pragma once
// One running game: the World with every scene registered, a display (a window, or an
// offscreen one for headless runs) and the frame loop.
#include <filesystem>
#include <memory>
#include <string>

#include "app/src/app_options.h"
#include "engine/core/world.h"
#include "engine/render/display.h"

namespace engine {
class DesktopDeviceInfo;
class DeviceInfo;
}  // namespace engine

namespace app {

struct HostOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Without a display nothing is drawn (content checks): frames are still laid out for a
  // screen of width x height.
  bool display = true;
  // Only the game itself opens the player's store when --data-dir names none; every tool
  // works on a fresh store in a temporary folder, removed with the host, so a screenshot or
  // a script never changes a child's saved progress.
  bool playerStore = false;
};

class GameHost {
 public:
  GameHost(const AppOptions& options, HostOptions host);
  ~GameHost();

  bool ok() const { return !wantsDisplay_ || (display_ && display_->ok()); }
  std::string error() const { return display_ ? display_->error() : "no display"; }
  engine::World& world() { return *world_; }
  engine::Display& display() { return *display_; }
  // The device this game runs on: the host owns it and installs it as the game's
  // engine::Device::current() for its lifetime (the screen follows the window, --lang sets
  // its language, the addresses the game opened are recorded here).
  engine::DesktopDeviceInfo& device() { return *device_; }

  // Opens scene `buildIndex` at once.
  void Open(int buildIndex);
  // Fixed steps of game time (headless runs).
  void RunFor(double seconds) { world_->RunFor(seconds); }
  // The window loop on the wall clock until the window is closed, one frame per refresh of
  // the screen (or the device's target frame rate when lower; 60 when neither is known).
  int RunWindowLoop();
  bool Screenshot(const std::string& path);

 private:
  int FrameRate() const;
  engine::DesktopDeviceInfo* device_ = nullptr;         // owned by engine::Device while we run
  std::unique_ptr<engine::DeviceInfo> previousDevice_;  // put back when the host goes
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Display> display_;
  bool wantsDisplay_ = true;
  std::filesystem::path temporaryStore_;
};

}  // namespace app
