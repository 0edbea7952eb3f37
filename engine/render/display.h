#pragma once
// The game window, or a headless target, and its renderer. The app creates one; it attaches
// itself to the current World's RenderSystem, which then draws a frame in every Render step
// and pumps the window's events in every Input step. Headless displays start SDL video with
// the offscreen driver and draw with the software renderer into a surface: the same drawing
// code and the same frame as a window.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/texture_cache.h"

namespace engine {

class RenderSystem;

struct DisplayOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Pasito";
  bool fullscreen = false;
  bool headless = false;
  bool vsync = true;
};

// The largest window of `wanted`'s shape, at most `wanted`, that fits inside `room` (the
// screen's usable area): a window larger than the screen would run off its edges.
Vector2 WindowSizeWithin(Vector2 wanted, Vector2 room);

class Display {
 public:
  explicit Display(DisplayOptions options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  bool headless() const { return options_.headless; }

  // Drawable size in pixels (renderer output; equals the window size without high-dpi).
  Vector2 size() const;
  // The refresh rate of the screen the window is on, in Hz; 0 when it cannot be known (a
  // headless target, a virtual display that reports none).
  int refreshRate() const;
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  void SetTitle(const std::string& title);
  // Headless displays can be resized at will (tests of other resolutions).
  void Resize(int width, int height);

  // Window events: quit, resize, and mouse and touch as one pointer fed to the InputSystem.
  void PumpEvents();
  bool quitRequested() const { return quit_requested_; }
  // True once after the window's content may have been lost (uncovered, shown again,
  // resized, renderer made anew): the next frame is drawn even if it did not change.
  bool TakeRedrawRequest() { return std::exchange(redraw_requested_, false); }
  Event<> onQuit;
  Event<int, int> onResize;
  // The window went to the background (minimised or lost focus: true) or came back (false),
  // the desktop's version of a phone app's pause and resume; raised on changes only.
  Event<bool> onBackground;

  SDL_Renderer* renderer() const { return renderer_; }
  bool softwareRenderer() const { return software_; }
  // The surface a headless display draws into; null for a window.
  SDL_Surface* targetSurface() const { return surface_; }
  SDL_Texture* whiteTexture() const { return white_; }
  TextureCache& textures() { return *textures_; }

 private:
  friend class RenderSystem;
  void FeedPointer(const SDL_Event& e);
  bool CreateHeadlessTarget(int width, int height);
  void SetUpRenderer();
  void DestroyRenderer();
  Vector2 WindowToPixels(float x, float y) const;

  DisplayOptions options_;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  bool video_started_ = false;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  SDL_Texture* white_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  bool fullscreen_ = false;
  bool quit_requested_ = false;
  bool redraw_requested_ = true;
  bool in_background_ = false;
  void SetBackground(bool background);
  bool pointer_down_ = false;
  SDL_FingerID finger_ = 0;
  bool finger_active_ = false;
  RenderSystem* system_ = nullptr;
};

}  // namespace engine
