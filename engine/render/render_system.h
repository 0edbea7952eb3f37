#pragma once
// Draws the world once per frame, in the Render step, when a Display is attached: the main
// camera's background, world drawables in sorting order, then screen-space canvases. A frame
// that would show exactly what the screen shows already (same quads, tints, textures, view)
// is neither drawn nor presented, so a screen at rest costs little more than its update; a
// moving, fading or pulsing thing changes the frame and is drawn every frame. Without
// a display it still prepares every frame (canvas mapping, layouts) for a screen of
// `screenSize()` pixels, so interface positions are right in headless logic tests.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_digest.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Display;

// A captured frame, RGBA bytes row by row.
struct FrameCapture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Color PixelAt(int x, int y) const;
};

class RenderSystem : public FrameSystem {
 public:
  RenderSystem() = default;
  ~RenderSystem() override;

  void Input(World& world) override;
  void Render(World& world) override;

  void AttachDisplay(Display* display);
  void DetachDisplay(Display* display);
  Display* display() const { return display_; }

  // The display's pixel size, or the size set for display-less runs (default 1280x720).
  Vector2 screenSize() const;
  void SetScreenSize(Vector2 size) { fallback_size_ = size; }

  // The main camera: the enabled camera tagged "MainCamera", else the first enabled one.
  Camera* mainCamera() const;
  // The main camera's view, or a default view (size 5 at the origin) without a camera.
  View CurrentView() const;

  // Lays out and maps every canvas for the current view (also done before each frame).
  void PrepareFrame();
  // Draws the current state into the back buffer without presenting it.
  bool DrawFrame();
  std::optional<FrameCapture> CaptureFrame();
  // Draws the current state and writes it as a PNG; false (and an error naming the path) on
  // failure or without a display.
  bool SaveScreenshot(const std::string& path);

  // Registration by engine components.
  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  void AddDrawable(Drawable* drawable);
  void RemoveDrawable(Drawable* drawable);

  std::int64_t framesDrawn() const { return frames_drawn_; }
  // Render steps that left the screen as it was, its frame being unchanged.
  std::int64_t framesSkipped() const { return frames_skipped_; }

  // Off only where every step must draw (a measure of the drawing itself).
  bool skipUnchangedFrames = true;

  // Interface elements refresh their looks every frame (button tints follow canvas groups).
  // Runs that never draw (content checks) may switch it off.
  bool refreshInterfaceLooks = true;

 private:
  struct Entry {
    Drawable* drawable;
    std::uint64_t serial;
    bool prepares = true;  // false once its PrepareFrame was found to be the base's
  };
  // Registered drawables: `live_` maps each to the serial of its registration; `order_` holds
  // them in drawing order, kept from frame to frame and sorted again only when a key changed.
  // A removed drawable leaves a dead entry in `order_` (its serial no longer matches) until
  // the next compaction, so removal during a frame is cheap and never shifts the list.
  bool Alive(const Entry& e) const;
  void Compact();
  void SortForDrawing();
  // Draws the prepared frame; with `digest` only folds it there, drawing nothing.
  void DrawPrepared(FrameDigest* digest);
  std::uint64_t DigestOfPrepared();
  Display* display_ = nullptr;
  Vector2 fallback_size_{1280, 720};
  std::vector<Handle<Camera>> cameras_;
  std::unordered_map<const Drawable*, std::uint64_t> live_;
  std::vector<Entry> order_;
  std::size_t dead_ = 0;
  int walking_ = 0;  // frames being prepared or drawn: no compaction meanwhile
  std::uint64_t next_serial_ = 0;
  std::int64_t frames_drawn_ = 0;
  std::int64_t frames_skipped_ = 0;
  std::optional<std::uint64_t> presented_digest_;  // what the screen shows
};

}  // namespace engine
