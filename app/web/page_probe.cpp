// What the page tells its own script (and the browser test) about the running game: the
// active scene, the frame count, where an object is on the canvas and what a label says, a
// stored integer, and recent frame times. Read-only: input still goes through the browser's pointer
// events.
#include "app/web/page_probe.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/text.h"

namespace web {
namespace {

engine::World* g_world = nullptr;
FrameTimes g_times;

const char* Keep(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

void AttachProbe(engine::World& world) {
  g_world = &world;
}

FrameTimes& ProbeFrameTimes() {
  return g_times;
}

void FrameTimes::Add(double stepMs, double intervalMs) {
  step[next] = stepMs;
  interval[next] = intervalMs;
  next = (next + 1) % kFrames;
  count = std::min(count + 1, kFrames);
}

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pasito_scene() {
  return web::g_world ? web::Keep(web::g_world->activeScene().name()) : "";
}

EMSCRIPTEN_KEEPALIVE int pasito_frames() {
  return web::g_world ? static_cast<int>(web::g_world->clock().frameCount) : 0;
}

// {"found", "active", "x", "y", "rect": [left, top, right, bottom], "children", "screenW",
// "screenH", "text"}: the object's centre and rectangle in the game's screen pixels (origin
// top-left) and the size of that screen, for the caller to scale to CSS pixels; "text" is
// the label's text when the object is a label.
EMSCRIPTEN_KEEPALIVE const char* pasito_locate(const char* path) {
  nlohmann::json out = {{"found", false}, {"active", false}};
  if (web::g_world) {
    engine::World& world = *web::g_world;
    engine::GameObject* object = world.FindByPath(path, true);
    if (object) {
      const engine::PointerDriver pointer(world);
      const engine::Vector2 at = pointer.ScreenOf(*object);
      engine::Vector2 low = at, high = at;
      if (const engine::RectTransform* rt = object->rectTransform()) {
        const engine::Rect r = rt->WorldRect();
        const float z = rt->position().z;
        const engine::Vector2 a = pointer.ToScreen({r.x, r.y, z});
        const engine::Vector2 b = pointer.ToScreen({r.x + r.width, r.y + r.height, z});
        low = {std::min(a.x, b.x), std::min(a.y, b.y)};
        high = {std::max(a.x, b.x), std::max(a.y, b.y)};
      }
      const engine::Vector2 screen = world.System<engine::RenderSystem>().screenSize();
      out = {{"found", true},
             {"active", object->activeInHierarchy()},
             {"x", at.x},
             {"y", at.y},
             {"rect", {low.x, low.y, high.x, high.y}},
             {"children", object->transform().childCount()},
             {"screenW", screen.x},
             {"screenH", screen.y}};
      if (const auto* label = object->GetComponent<engine::Text>()) out["text"] = label->text;
    }
  }
  return web::Keep(out.dump());
}

// {"time", "tapsActFrom"}: the game's unscaled clock, and the time from which a tap acts again
// after a tap that left a screen (taps before it are the rest of a double tap and are
// dropped); null while the new screen has not been shown yet.
EMSCRIPTEN_KEEPALIVE const char* pasito_clock() {
  nlohmann::json out = {{"time", 0}, {"tapsActFrom", nullptr}};
  if (web::g_world) {
    out["time"] = web::g_world->clock().unscaledTime;
    if (const auto* input = web::g_world->FindSystem<engine::InputSystem>()) {
      const double from = input->multiTapEndsAt();
      if (std::isfinite(from)) out["tapsActFrom"] = from;
    }
  }
  return web::Keep(out.dump());
}

EMSCRIPTEN_KEEPALIVE int pasito_pref_int(const char* key, int fallback) {
  return engine::PlayerPrefs::GetInt(key, fallback);
}

// Mean and worst of the last frames: `step` is the game's own work per frame, `interval`
// the time between two frames as the browser paced them.
EMSCRIPTEN_KEEPALIVE const char* pasito_frame_times() {
  const web::FrameTimes& t = web::g_times;
  double stepSum = 0, stepMax = 0, intervalSum = 0, intervalMax = 0;
  for (int i = 0; i < t.count; ++i) {
    stepSum += t.step[i];
    stepMax = std::max(stepMax, t.step[i]);
    intervalSum += t.interval[i];
    intervalMax = std::max(intervalMax, t.interval[i]);
  }
  const double n = std::max(1, t.count);
  const nlohmann::json out = {{"frames", t.count},
                              {"stepMeanMs", stepSum / n},
                              {"stepMaxMs", stepMax},
                              {"intervalMeanMs", intervalSum / n},
                              {"intervalMaxMs", intervalMax}};
  return web::Keep(out.dump());
}

}  // extern "C"
