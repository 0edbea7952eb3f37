// Headless frame cost: a World of 1,000 objects, each with a component that updates every
// frame and an endless yoyo move, stepped at the fixed step.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/scratch_main.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/shortcuts.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 90.f * engine::World::Current().clock().deltaTime; }
};

// range(0): objects; range(1): with the update component; range(2): with the tween.
void BM_Frame(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* o = engine::GameObject::Create("Object" + std::to_string(i));
    if (state.range(1)) o->AddComponent<Spinner>();
    o->transform().SetLocalPosition({float(i % 40), float(i / 40), 0});
    if (state.range(2))
      engine::tween::DOLocalMove(o->transform(), {float(i % 40) + 1, float(i / 40) + 0.5f, 0}, 0.8f)
          .SetLoops(-1, engine::tween::LoopType::Yoyo)
          .SetEase(engine::tween::Ease::InOutSine);
  }
  world.RunFrames(2);  // past Start and the tweens' first step
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * count);
}

// The figure that matters: both, 1,000 objects. The other two split the cost.
BENCHMARK(BM_Frame)
    ->ArgNames({"objects", "update", "tween"})
    ->Args({1000, 1, 1})
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

PASITO_BENCH_MAIN("frame")
