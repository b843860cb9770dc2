/*
 * Measures what a crowded interface costs in two ways: whole engine frames driven by a moving
 * finger, and bare hit tests with no frame running. Both benchmarks make an engine and a scene
 * first, then fill it with the same button grid. The frame benchmark also reports heap allocations
 * and button clicks, so a run shows whether the touches reached the buttons.
 */
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/input/input_module.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include "counting_allocator.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

// A game screen's worth of UI: three canvases (HUD, pop-up, overlay) with
// 40 buttons each, every button an image with a label, some groups.
void BuildUI(int& clicks) {
  Screen::SetSize(540, 960);
  for (int c = 0; c < 3; ++c) {
    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = c;
    GameObject* panel = CreateGameObject("panel", canvas->transform());
    panel->AddComponent<RectTransform>()->Stretch();
    // Only the group with sorting order 0 blocks raycasts; the two with higher orders have it off.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = c == 0;
    for (int i = 0; i < 40; ++i) {
      GameObject* go = CreateGameObject("button", panel->transform());
      auto* rt = go->AddComponent<RectTransform>();
      // Five columns and eight rows, 200 apart and centred on zero: button 7 is column 2, row 1,
      // at (0, -500).
      rt->anchoredPosition = {static_cast<float>(i % 5) * 200 - 400, static_cast<float>(i / 5) * 200 - 700};
      rt->sizeDelta = {180, 180};
      go->AddComponent<Image>();
      // The listener holds a reference, so the caller's counter must outlive any press.
      go->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
      GameObject* label = CreateGameObject("label", go->transform());
      label->AddComponent<RectTransform>()->Stretch();
      label->AddComponent<Text>()->raycastTarget = false;
    }
  }
}

// Every frame a finger goes down, moves or lifts somewhere on the grid.
void BM_UIFrameWithTouches(benchmark::State& state) {
  Engine engine;
  engine.CreateScene("ui");
  int clicks = 0;
  BuildUI(clicks);
  InputModule& in = engine.Module<InputModule>();
  EventSystem::current();
  int frame = 0;
  auto step = [&] {
    // Stays within x 50 to 489 and y 100 to 799, inside the 540 by 960 screen.
    const Vector2 p{static_cast<float>(50 + (frame * 37) % 440), static_cast<float>(100 + (frame * 53) % 700)};
    switch (frame % 3) {
      case 0: in.PushTouchDown(0, p); break;
      case 1: in.PushTouchMove(0, p); break;
      default: in.PushTouchUp(0, p); break;
    }
    engine.Tick(1.0f / 60);
    ++frame;
  };
  // 120 steps are 40 whole down, move, up cycles, so measuring starts with a fresh touch.
  for (int i = 0; i < 120; ++i) step();  // warm up: vectors reach their sizes
  const long before = Bench::Allocations();
  const int framesBefore = frame;
  for (auto _ : state) step();
  state.counters["allocs/frame"] =
      static_cast<double>(Bench::Allocations() - before) / std::max(1, frame - framesBefore);
  // Includes clicks made during the warm-up.
  state.counters["clicks"] = clicks;
}
BENCHMARK(BM_UIFrameWithTouches);

void BM_RaycastUI(benchmark::State& state) {
  Engine engine;
  engine.CreateScene("ui");
  int clicks = 0;
  BuildUI(clicks);
  EventSystem& events = EventSystem::current();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(events.RaycastAt({static_cast<float>(i % 540), static_cast<float>((i * 7) % 960)}));
    ++i;
  }
}
BENCHMARK(BM_RaycastUI);

}  // namespace

BENCHMARK_MAIN();
