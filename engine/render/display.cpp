/*
 * Starts SDL video, opens a window or an in-memory surface with a renderer on it, and turns SDL's
 * event queue into events and one pointer. The constructor goes in stages: hints, video, target,
 * then SetUpRenderer, and last attaching to the current World's RenderSystem. A failed stage logs,
 * fills error_ and returns with renderer_ still null, which is what ok() reports. PumpEvents
 * handles quit, redraw and window events itself and passes the rest to FeedPointer. Positions and
 * sizes given to the outside are in renderer pixels, taken from size().
 */
#include "engine/render/display.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {
// SDL falls back to drivers that draw nowhere (offscreen, dummy) when no window system is
// there; a window asked for then would run invisibly. Asked for by name (SDL_VIDEODRIVER),
// they are what the caller wants.
bool HasDisplayServer() {
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return true;
  // SDL names a driver only once video has started, so this check has to come after
  // SDL_InitSubSystem; before that it would answer false.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name(driver);
  return name != "offscreen" && name != "dummy";
}

// Also used when SDL video failed to start, where the driver is null and the message says "none".
std::string NoDisplayMessage() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string("No display found (video driver: ") + (driver ? driver : "none") +
         "). Start the game from a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY "
         "to a running display server, e.g. `Xvfb :1 & DISPLAY=:1 pasito`.";
}
// Without a GPU device, OpenGL is a CPU rasteriser (Mesa's llvmpipe) that draws what SDL's
// software renderer draws, with about 100 MB more memory (the library, its threads and their
// buffers). A renderer asked for by name (SDL_RENDER_DRIVER) is the user's choice.
bool UseSoftwareRenderer() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  if (const char* chosen = std::getenv("SDL_RENDER_DRIVER"); chosen && *chosen) return false;
  // With an error code, a missing /dev/dri gives an empty listing instead of an exception, and the
  // function answers true.
  std::error_code ignored;
  // Only names beginning with "renderD" count, such as renderD128; a lone card0 does not, as it
  // may only drive a screen.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
#else
  return false;
#endif
}
}  // namespace

Display::Display(DisplayOptions options) : options_(std::move(options)) {
  // Override priority beats an SDL_VIDEODRIVER set in the environment. SDL picks the driver while
  // it starts video, so the hint must come first.
  if (options_.headless)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touch arrives once, as touch: no mouse copies of fingers, no finger copies of the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("Cannot start SDL video: ") + SDL_GetError();
    if (!options_.headless) error_ = NoDisplayMessage() + " " + error_;
    log::Error(error_);
    return;
  }
  // Set as soon as video runs, so that the destructor shuts it down even when a later stage
  // returns early.
  video_started_ = true;
  if (!options_.headless && !HasDisplayServer()) {
    error_ = NoDisplayMessage();
    log::Error(error_);
    return;
  }
  if (options_.headless) {
    // Headless frames are drawn by the software renderer into a plain surface: the same
    // drawing code as a window, without a window system (the offscreen driver would load EGL
    // for its windows).
    if (!CreateHeadlessTarget(options_.width, options_.height)) return;
  } else {
    const bool software = UseSoftwareRenderer();
    // The window surface straight from the window system, not through an OpenGL texture (an
    // environment variable of the same name still decides).
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#ifndef __EMSCRIPTEN__  // the page sizes its own canvas
    // If the usable bounds of the first screen cannot be read, the requested size stays as it is.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      const Vector2 fit = WindowSizeWithin(
          {static_cast<float>(options_.width), static_cast<float>(options_.height)},
          {static_cast<float>(usable.w), static_cast<float>(usable.h)});
      options_.width = static_cast<int>(fit.x);
      options_.height = static_cast<int>(fit.y);
    }
#endif
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
    if (!window_) {
      error_ = std::string("Cannot open a window: ") + SDL_GetError();
      log::Error(error_);
      return;
    }
    fullscreen_ = options_.fullscreen;
    const Uint32 rflags =
        SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The accelerated attempt is skipped for the software case; when it fails, the line below
    // still gets a software renderer, so a missing GPU driver alone does not stop the game.
    renderer_ = software ? nullptr : SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      error_ = std::string("Cannot create a renderer: ") + SDL_GetError();
      log::Error(error_);
      return;
    }
  }
  SetUpRenderer();
  // Comes last, so the RenderSystem receives a display whose renderer, white texture and cache
  // exist. Without a current World the display stays unattached.
  if (World* w = World::CurrentOrNull()) w->System<RenderSystem>().AttachDisplay(this);
}

Vector2 WindowSizeWithin(Vector2 wanted, Vector2 room) {
  // An empty size on either side leaves nothing to fit, and returning early keeps zero out of the
  // divisions below.
  if (wanted.x <= 0 || wanted.y <= 0 || room.x <= 0 || room.y <= 0) return wanted;
  // The 1 keeps a small window from being enlarged. For 1280x720 in a room of 640x700 the ratios
  // are 0.5 and about 0.97, so the scale is 0.5 and the window becomes 640x360.
  const float scale = std::min({1.f, room.x / wanted.x, room.y / wanted.y});
  return {std::max(1.f, std::floor(wanted.x * scale)), std::max(1.f, std::floor(wanted.y * scale))};
}

bool Display::CreateHeadlessTarget(int width, int height) {
  // Sizes below one are raised to one pixel.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                            SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("Cannot create a headless renderer: ") + SDL_GetError();
    log::Error(error_);
    return false;
  }
  return true;
}

void Display::SetUpRenderer() {
  SDL_RendererInfo info{};
  // Asked of the renderer itself, since both the headless path and the window's fallback can end
  // up with a software one.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (!options_.headless) log::Infof("Renderer: {}", info.name ? info.name : "unknown");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // SDL reads this hint when a texture is created, so it has to precede the white texture and all
  // that the cache loads.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const Uint32 px = 0xFFFFFFFFu;
  // The pitch is 4 bytes, one RGBA pixel; with all bits set, byte order does not matter.
  SDL_UpdateTexture(white_, nullptr, &px, 4);
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  textures_ = std::make_unique<TextureCache>(renderer_);
  redraw_requested_ = true;
}

// The order matters: SDL frees a renderer's textures along with it, so the cache and the white
// texture go first, and the surface goes after the renderer that draws into it. Members are nulled
// so that Resize can build anew and a second call does nothing.
void Display::DestroyRenderer() {
  textures_.reset();
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  software_ = false;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

Display::~Display() {
  // Detaching first means the RenderSystem no longer holds this display while its renderer and
  // window are torn down.
  if (system_) system_->DetachDisplay(this);
  DestroyRenderer();
  if (window_) SDL_DestroyWindow(window_);
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 Display::size() const {
  // The requested size is the answer when there is no renderer to ask.
  int w = options_.width, h = options_.height;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Display::SetFullscreen(bool on) {
  if (!window_ || options_.headless) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
  else
    log::Warningf("Cannot switch fullscreen: {}", SDL_GetError());
}

void Display::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void Display::Resize(int width, int height) {
  options_.width = width;
  options_.height = height;
  if (options_.headless) {
    // Pointers taken earlier from renderer(), targetSurface(), whiteTexture() or textures() are
    // invalid from here on. Listeners of onResize run after the rebuild, so they fetch the new
    // ones.
    DestroyRenderer();
    if (CreateHeadlessTarget(width, height)) SetUpRenderer();
    onResize.Raise(width, height);
    return;
  }
  // No event is raised here for a window: the change comes back through PumpEvents as a size
  // event.
  if (window_) SDL_SetWindowSize(window_, width, height);
}

// SDL reports the mouse in window units, which differ from pixels on high-dpi screens. With a
// 1280x720 window and 2560x1440 output, (100, 50) becomes (200, 100). Without a window the units
// are already pixels.
Vector2 Display::WindowToPixels(float x, float y) const {
  int ww = 1, wh = 1;
  if (window_)
    SDL_GetWindowSize(window_, &ww, &wh);
  else
    return {x, y};
  const Vector2 px = size();
  return {x * px.x / static_cast<float>(std::max(1, ww)),
          y * px.y / static_cast<float>(std::max(1, wh))};
}

void Display::FeedPointer(const SDL_Event& e) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  auto& input = world->System<InputSystem>();
  const Vector2 px = size();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      // Mouse and finger exclude each other: whichever presses first owns the pointer until it
      // lifts, so a PointerDown is not followed by a second one from the other device.
      if (finger_active_) return;
      pointer_down_ = true;
      input.PointerDown(
          WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      // A release whose press was ignored above is dropped too, keeping downs and ups paired.
      if (!pointer_down_) return;
      pointer_down_ = false;
      input.PointerUp(
          WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Motion passes with no button held as well, so the input system also sees hovering.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_active_) return;
      input.PointerMove(
          WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    // Only the first finger drives the pointer; others are ignored until it lifts.
    case SDL_FINGERDOWN:
      if (finger_active_ || pointer_down_) return;
      finger_active_ = true;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window, so they are multiplied by the pixel
      // size: 0.5 across 1280 pixels is 640.
      input.PointerDown({e.tfinger.x * px.x, e.tfinger.y * px.y});
      break;
    case SDL_FINGERMOTION:
      if (!finger_active_ || e.tfinger.fingerId != finger_) return;
      input.PointerMove({e.tfinger.x * px.x, e.tfinger.y * px.y});
      break;
    case SDL_FINGERUP:
      if (!finger_active_ || e.tfinger.fingerId != finger_) return;
      finger_active_ = false;
      input.PointerUp({e.tfinger.x * px.x, e.tfinger.y * px.y});
      break;
    default:
      break;
  }
}

int Display::refreshRate() const {
  if (!window_) return 0;
  SDL_DisplayMode mode;
  // The window's own mode is tried first, then the current mode of the screen it is on; a rate of
  // 0 from the latter means unknown.
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  const int index = SDL_GetWindowDisplayIndex(window_);
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0) return mode.refresh_rate;
  return 0;
}

void Display::SetBackground(bool background) {
  // Minimising can bring both a minimised and a focus-lost event; the second finds the state
  // unchanged and raises nothing. Restoring with focus works the same way.
  if (background == in_background_) return;
  in_background_ = background;
  onBackground.Raise(background);
}

void Display::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_requested_ = true;
        onQuit.Raise();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        redraw_requested_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          redraw_requested_ = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // The event carries window units, so listeners get size() instead, which is in pixels.
          const Vector2 s = size();
          onResize.Raise(static_cast<int>(s.x), static_cast<int>(s.y));
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                   e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          SetBackground(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
          SetBackground(false);
        }
        break;
      default:
        FeedPointer(e);
    }
  }
}

}  // namespace engine
