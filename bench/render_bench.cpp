/*
 * Measures two things over the same made-up scene of 200 meshes and ten trailing blades: building
 * the render list alone, and whole engine frames that present to a NullRenderer. Both benchmarks
 * construct the engine, build the scene, then run moving frames so that the trails have points
 * before timing starts. The allocation baseline is read after that warm-up, so buffer growth stays
 * out of the reported figure. The first benchmark then rebuilds one unchanging scene, while the
 * second keeps moving the blades inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_list_builder.h"
#include "platform/render/render_module.h"
#include "platform/render/trail_renderer.h"

#include "counting_allocator.h"

namespace {

using namespace Platform;

// A cutting line's worth of scenery: a grid of pipes on cylinders, ten
// blades with trails, seen by a camera above and behind.
void BuildScene(std::vector<TrailRenderer*>& trails) {
  Screen::SetSize(540, 960);
  GameObject* cam = CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 12, -18});
  cam->transform()->SetEulerAngles({30, 0, 0});
  cam->AddComponent<Camera>();
  for (int i = 0; i < 200; ++i) {
    GameObject* go = CreateGameObject("item");
    // Twenty columns by ten rows: item 45 is column 5 of row 2, so it stands at x = -5, z = 3.
    go->transform()->SetPosition({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) * 1.5f});
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = (i % 2) ? MeshKind::Cylinder : MeshKind::Box;
    r->material.color = {0.3f + 0.003f * static_cast<float>(i), 0.6f, 0.8f, 1};
    // Every tenth item glows, 20 in all; their indices are even, so they are all boxes.
    if (i % 10 == 0) r->material.emissionColor = {1, 0.8f, 0.1f, 1};
  }
  for (int i = 0; i < 10; ++i) {
    GameObject* go = CreateGameObject("blade");
    go->transform()->SetPosition({static_cast<float>(i) - 5, 2, 4});
    auto* t = go->AddComponent<TrailRenderer>();
    t->time = 0.5f;
    trails.push_back(t);
  }
}

// The position follows from the frame number alone, so callers pass consecutive numbers to keep
// the motion smooth. The sway is 3 units to either side and 0.9 up and down, and repeats about
// every 63 frames.
void MoveBlades(std::vector<TrailRenderer*>& trails, int frame) {
  const float x = std::sin(static_cast<float>(frame) * 0.1f) * 3;
  for (size_t i = 0; i < trails.size(); ++i)
    trails[i]->transform()->SetPosition({static_cast<float>(i) - 5 + x, 2 + x * 0.3f, 4});
}

void BM_BuildRenderList(benchmark::State& state) {
  Engine engine;
  std::vector<TrailRenderer*> trails;
  BuildScene(trails);
  for (int f = 0; f < 60; ++f) {
    MoveBlades(trails, f);
    engine.Tick(1.0f / 60);
  }
  RenderListBuilder builder;
  RenderList list;
  // The same list is refilled each time, so these builds let its storage reach full size before
  // allocations are counted.
  for (int warm = 0; warm < 3; ++warm) builder.Build(list);
  const long before = Bench::Allocations();
  for (auto _ : state) {
    builder.Build(list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["triangles"] = static_cast<double>(list.triangleCount());
  state.counters["allocs_per_build"] =
      Bench::AllocationsPerIteration(state, before);
}
BENCHMARK(BM_BuildRenderList)->Unit(benchmark::kMicrosecond);

// Whole frames with the render step presenting to a counting renderer,
// blades moving so trails record and drop points.
void BM_FrameWithRenderStep(benchmark::State& state) {
  Engine engine;
  std::vector<TrailRenderer*> trails;
  BuildScene(trails);
  NullRenderer counting;
  engine.Module<RenderModule>().SetRenderer(&counting);
  int frame = 0;
  for (; frame < 120; ++frame) {
    MoveBlades(trails, frame);
    engine.Tick(1.0f / 60);
  }
  const long before = Bench::Allocations();
  for (auto _ : state) {
    // Carries on from the warm-up's frame number, so the blades do not jump when timing starts.
    MoveBlades(trails, frame++);
    engine.Tick(1.0f / 60);
  }
  state.counters["triangles"] = static_cast<double>(counting.lastTriangles);
  state.counters["allocs_per_frame"] =
      Bench::AllocationsPerIteration(state, before);
  // The renderer is a local declared after the engine and so is destroyed first; detaching it
  // keeps the engine from holding a dangling pointer.
  engine.Module<RenderModule>().SetRenderer(nullptr);
}
BENCHMARK(BM_FrameWithRenderStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
