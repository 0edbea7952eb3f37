/*
 * Turns the registered cameras and drawables into frames on the attached display. A render step
 * prepares the drawables first, then walks them in drawing order up to twice: once to fold their
 * quads into a digest, and again to draw when that digest differs from the last one presented.
 * Both walks share one entry list with the preparing pass, and an entry counts only while its
 * serial matches the live map, so drawables may come and go from inside their own callbacks.
 */
#include "engine/render/render_system.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"

namespace engine {

Color FrameCapture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  // Widened before multiplying, so a large frame cannot overflow int. In a frame 10 pixels wide,
  // pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                        4;
  return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

// The display points back here, so that pointer is cleared before this object goes away.
RenderSystem::~RenderSystem() {
  if (display_) display_->system_ = nullptr;
}

void RenderSystem::AttachDisplay(Display* display) {
  if (display_ && display_ != display) display_->system_ = nullptr;
  display_ = display;
  if (display_) display_->system_ = this;
}

// A display that has already been replaced is ignored, so its late detach cannot drop its
// successor.
void RenderSystem::DetachDisplay(Display* display) {
  if (display_ != display) return;
  display_->system_ = nullptr;
  display_ = nullptr;
}

Vector2 RenderSystem::screenSize() const {
  return display_ ? display_->size() : fallback_size_;
}

void RenderSystem::AddCamera(Camera* camera) {
  // Adding a camera again moves it to the end of the list, which matters to mainCamera's fallback
  // on the first one.
  RemoveCamera(camera);
  cameras_.emplace_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
  std::erase_if(cameras_, [&](const Handle<Camera>& h) { return !h || h.Is(camera); });
}

Camera* RenderSystem::mainCamera() const {
  Camera* first = nullptr;
  for (const auto& h : cameras_) {
    Camera* c = h.get();
    if (!c) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

View RenderSystem::CurrentView() const {
  if (Camera* c = mainCamera()) return c->view();
  View v;
  v.screenSize = screenSize();
  return v;
}

// A second registration gets a new serial, which turns the earlier entry dead and places the
// drawable after its equals in sorting order.
void RenderSystem::AddDrawable(Drawable* drawable) {
  RemoveDrawable(drawable);
  live_[drawable] = next_serial_;
  order_.push_back({drawable, next_serial_++});
}

void RenderSystem::RemoveDrawable(Drawable* drawable) {
  if (live_.erase(drawable) == 0) return;
  ++dead_;
  // Waiting until over half the list is dead spreads the cost of a pass: with 100 dead, 180
  // entries are compacted but 220 are not.
  if (!walking_ && dead_ > 64 && dead_ * 2 > order_.size()) Compact();
}

// The pointer is only a look-up key here, so an entry can be tested after its drawable is
// destroyed. The serial tells it from a new drawable at the same address.
bool RenderSystem::Alive(const Entry& e) const {
  const auto it = live_.find(e.drawable);
  return it != live_.end() && it->second == e.serial;
}

void RenderSystem::Compact() {
  std::erase_if(order_, [&](const Entry& e) { return !Alive(e); });
  dead_ = 0;
}

// Reads every entry's drawable, so dead entries must be compacted away first. The serial comes
// last in the key and keeps equals in registration order, which std::sort alone would not.
void RenderSystem::SortForDrawing() {
  auto key = [](const Entry& e) {
    return std::tuple(e.drawable->drawPass() == Drawable::Pass::Overlay ? 1 : 0,
                      e.drawable->sortingLayerOrder(), e.drawable->sortingOrderInLayer(), e.serial);
  };
  auto before = [&](const Entry& a, const Entry& b) { return key(a) < key(b); };
  // Sorting orders rarely change between frames: one pass finds the list still in order.
  if (!std::is_sorted(order_.begin(), order_.end(), before))
    std::sort(order_.begin(), order_.end(), before);
}

void RenderSystem::Input(World&) {
  if (display_) display_->PumpEvents();
}

void RenderSystem::PrepareFrame() {
  const View view = CurrentView();
  if (dead_) Compact();
  // Preparing may enable or disable drawables (game code hooked on layout changes): one
  // removed meanwhile is skipped, one added meanwhile waits for the next frame.
  ++walking_;
  for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
    // Copied, because a drawable added during the call below may reallocate the list.
    const Entry e = order_[i];
    if (!e.prepares || !Alive(e)) continue;
    e.drawable->PrepareFrame(view);
    // Most drawables have nothing to prepare: their entry is passed over from now on (entries
    // only move when sorted or compacted, neither of which happens during the walk).
    if (Alive(e) && !e.drawable->preparesFrames()) order_[i].prepares = false;
  }
  --walking_;
}

bool RenderSystem::DrawFrame() {
  if (!display_ || !display_->ok()) return false;
  PrepareFrame();
  DrawPrepared(nullptr);
  return true;
}

void RenderSystem::DrawPrepared(FrameDigest* digest) {
  RenderContext ctx;
  ctx.renderer = display_->renderer();
  ctx.view = CurrentView();
  ctx.textures = &display_->textures();
  ctx.white = display_->whiteTexture();
  ctx.frame = frames_drawn_;
  ctx.software = display_->softwareRenderer();
  ctx.surface = display_->targetSurface();
  ctx.digest = digest;
  // A digest pass leaves the renderer's target uncleared; DigestOfPrepared folds in the background
  // colour itself.
  if (!digest) {
    const Camera* cam = mainCamera();
    const Color bg = cam ? cam->backgroundColor : Color::black();
    SDL_SetRenderDrawColor(ctx.renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(ctx.renderer);
  }

  if (dead_) Compact();
  SortForDrawing();
  ++walking_;
  for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
    const Entry e = order_[i];
    if (Alive(e)) e.drawable->Draw(ctx);
  }
  --walking_;
  // Only real draws count, so the digest pass and the draw after it see the same frame number.
  if (!digest) ++frames_drawn_;
}

std::uint64_t RenderSystem::DigestOfPrepared() {
  FrameDigest digest;
  const Camera* cam = mainCamera();
  digest.Add(cam ? cam->backgroundColor : Color::black());
  const Vector2 screen = CurrentView().screenSize;
  digest.Add(Rect{0, 0, screen.x, screen.y});
  DrawPrepared(&digest);
  // Read after the quads: folding them may have made the textures they show.
  digest.Add(display_->textures().texturesMade());
  return digest.value();
}

void RenderSystem::Render(World&) {
  if (!display_ || !display_->ok()) {
    PrepareFrame();
    return;
  }
  PrepareFrame();
  // Taken before either branch, so the request is used up even when skipping is off.
  const bool contentLost = display_->TakeRedrawRequest();
  if (!skipUnchangedFrames) {
    DrawPrepared(nullptr);
    SDL_RenderPresent(display_->renderer());
    return;
  }
  const std::uint64_t digest = DigestOfPrepared();
  // Before the first presented frame the optional is empty and equals no digest, so that frame is
  // drawn.
  if (!contentLost && presented_digest_ == digest) {
    ++frames_skipped_;
    return;
  }
  DrawPrepared(nullptr);
  SDL_RenderPresent(display_->renderer());
  presented_digest_ = digest;
}

std::optional<FrameCapture> RenderSystem::CaptureFrame() {
  if (!DrawFrame()) return std::nullopt;
  FrameCapture cap;
  const Vector2 s = display_->size();
  cap.width = static_cast<int>(s.x);
  cap.height = static_cast<int>(s.y);
  cap.rgba.resize(static_cast<std::size_t>(cap.width) * static_cast<std::size_t>(cap.height) * 4);
  if (SDL_RenderReadPixels(display_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, cap.rgba.data(),
                           cap.width * 4) != 0) {
    log::Errorf("Cannot read the frame back: {}", SDL_GetError());
    return std::nullopt;
  }
  return cap;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  auto cap = CaptureFrame();
  if (!cap) {
    log::Errorf("Cannot save screenshot '{}': no frame to capture", path);
    return false;
  }
  // The surface borrows the capture's pixels, so `cap` must outlive it; freeing the surface leaves
  // them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(cap->rgba.data(), cap->width, cap->height, 32,
                                                      cap->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log::Errorf("Cannot save screenshot '{}': {}", path, SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) log::Errorf("Cannot save screenshot '{}': {}", path, IMG_GetError());
  return ok;
}

}  // namespace engine
