// One software-rendered 1280x720 frame of 200 sprites and 50 labels (headless display).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/scratch_main.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/text.h"

namespace {

// The fill goes into the markup unescaped and also serves as the first argument of FromBytes, so
// it must be a plain colour with no quotes.
std::shared_ptr<engine::Sprite> Disc(const char* fill) {
  const std::string svg = std::string(
                              "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                              "<circle cx='32' cy='32' r='30' fill='") +
                          fill + "'/></svg>";
  return engine::Sprite::FromBytes(fill, {svg.begin(), svg.end()}, true);
}

// Builds the scene once and leaves it unchanged, so each iteration draws the same picture.
void BM_RenderFrame200Sprites50Labels(benchmark::State& state) {
  using namespace engine;
  // Objects are created below without naming a world, so this one has to exist first.
  World world;
  DisplayOptions o;
  o.width = 1280;
  o.height = 720;
  o.headless = true;
  Display display(o);
  if (!display.ok()) {
    state.SkipWithError(display.error().c_str());
    return;
  }
  GameObject::Create("Cam")->AddComponent<Camera>();
  const char* fills[] = {"#e53935", "#43a047", "#1e88e5", "#fdd835"};
  for (int i = 0; i < 200; ++i) {
    auto* r = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    r->sprite = Disc(fills[i % 4]);
    // Twenty columns by ten rows: sprite 0 sits at (-8, -4.5), sprite 199 at (8.15, 4.5).
    r->transform().SetPosition(
        {-8.f + static_cast<float>(i % 20) * 0.85f, -4.5f + static_cast<float>(i / 20) * 1.f, 0});
    // Angles run from 0 to 39: sprite 6 gets 42 % 40 = 2.
    if (state.range(0)) r->transform().SetLocalRotation(static_cast<float>(i * 7 % 40));
    // Four colours against five orders make the pairing repeat only every 20 sprites, so drawing
    // order differs from creation order.
    r->sortingOrder = i % 5;
  }
  GameObject* root = GameObject::CreateUI("Canvas", nullptr);
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>();
  for (int i = 0; i < 50; ++i) {
    auto* t = GameObject::CreateUI("L", &root->transform())->AddComponent<Text>();
    t->rectTransform().sizeDelta = {360, 60};
    // Five columns 380 apart leave gaps of 20 between labels 360 wide; label 49 lands at (760,
    // -450).
    t->rectTransform().anchoredPosition = {-760.f + static_cast<float>(i % 5) * 380.f,
                                           450.f - static_cast<float>(i / 5) * 100.f};
    // The number makes each label's string different.
    t->text = "Etiqueta " + std::to_string(i) + " ¡Olá!";
    t->fontSize = 36;
  }
  auto& render = world.System<RenderSystem>();
  render.DrawFrame();  // rasters and label textures are made once
  for (auto _ : state) {
    // Calls the renderer directly instead of stepping the world, so the time covers drawing and
    // presenting, not component updates.
    render.DrawFrame();
    SDL_RenderPresent(display.renderer());
  }
}
// Arg 0: upright sprites (the common case); 1: every sprite rotated.
BENCHMARK(BM_RenderFrame200Sprites50Labels)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

PASITO_BENCH_MAIN("render")
