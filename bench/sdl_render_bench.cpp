// A frame of the window's renderer, drawn in software (as `shot` does and
// as a machine without a GPU shows the window): the render list built from
// the scene, the triangles rasterised, the UI and labels through ImGui.
// The scene is a cutting line at its largest: a grid of 12 x 6 pipes (the
// platform after nine expansions) each holding a queue of coins, the
// cylinders under it, the rope, a knife with its trail, glowing ad coins,
// world labels and a full interface of buttons with labels and fills.
//
// The second benchmark draws the real game scene after nine platform
// expansions and a grid filled with bought coins.
//
// Set SLICEMINT_BENCH_PNG=FILE to save the benchmarked picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_session.h"
#include "cutting/diamond_controller.h"
#include "platform/backends/headless/scripted_input.h"
#include "platform/render/render_module.h"

#include "platform/backends/sdl/offscreen_target.h"
#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_list_builder.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_mesh.h"

#include "counting_allocator.h"

namespace {

using namespace Platform;

constexpr int kColumns = 12;
constexpr int kRows = 6;
// With the grid above this makes 72 pipes and 360 coins.
constexpr int kCoinsPerPipe = 5;

// Places one coloured mesh and returns its renderer, through which BuildWorld sets the queue or
// glow and reaches the knife's object.
MeshRenderer* Mesh(const char* name, MeshKind kind, Vector3 pos, Vector3 scale, Color colour) {
  GameObject* go = CreateGameObject(name);
  go->transform()->SetPosition(pos);
  go->transform()->SetLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = kind;
  r->material.color = colour;
  return r;
}

// Builds everything but the interface and hands back the knife's transform and trail through the
// references. Both point at components of the engine's scene, so they must not be used once the
// engine is gone.
void BuildWorld(TrailRenderer*& knifeTrail, Transform*& knife) {
  GameObject* cam = CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 9, -19});
  cam->transform()->SetEulerAngles({22, 0, 0});
  cam->AddComponent<Camera>()->backgroundColor = {0.10f, 0.16f, 0.20f, 1};

  Mesh("platform", MeshKind::Box, {0, -0.6f, 3}, {kColumns * 1.3f + 2, 0.4f, kRows * 1.3f + 2}, {0.25f, 0.32f, 0.36f, 1});
  for (int c = 0; c < kColumns; ++c)
    Mesh("cylinder", MeshKind::Cylinder, {(c - kColumns / 2.0f) * 1.3f + 0.65f, -1.6f, -1.5f}, {0.9f, 1.0f, 0.9f},
         {0.36f, 0.90f, 0.70f, 1});
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Centres the columns on x = 0: the first is at -7.15 and the last at 7.15. The cylinders
      // above use the same formula, so a change here must be made there too or the pipes no longer
      // line up with them.
      const float x = (c - kColumns / 2.0f) * 1.3f + 0.65f;
      const float z = static_cast<float>(r) * 1.3f;
      auto* pipe = Mesh("pipe", MeshKind::Cylinder, {x, 0.4f, z}, {0.8f, 1.0f, 0.8f}, {0.55f, 0.6f, 0.65f, 0.45f});
      // The pipe's alpha is 0.45, so it goes in the transparent queue for the coins inside to show
      // through.
      pipe->material.renderQueue = Material::kTransparentQueue;
      for (int k = 0; k < kCoinsPerPipe; ++k) {
        // Cycles through 14 shades: row 1, column 2, coin 3 gives 17 % 14 = 3, a level of about
        // 0.21 and a green of about 0.64.
        const float level = static_cast<float>((r * kColumns + c + k) % 14) / 14.0f;
        auto* coin = Mesh("coin", MeshKind::Cylinder, {x, -0.2f + 0.28f * static_cast<float>(k), z},
                          {0.62f, 0.1f, 0.62f}, {1.0f, 0.55f + 0.4f * level, 0.15f + 0.5f * level, 1});
        if ((r + c + k) % 23 == 0) coin->material.emissionColor = {1, 0.85f, 0.2f, 1};
      }
    }
  // Segments are 0.7 long and 0.7 apart, so the 24 boxes join into one unbroken rope.
  for (int i = 0; i < 24; ++i)
    Mesh("rope", MeshKind::Box, {(static_cast<float>(i) - 12) * 0.7f, -2.4f, -2.6f}, {0.7f, 0.08f, 0.08f},
         {0.85f, 0.7f, 0.45f, 1});
  auto* k = Mesh("knife", MeshKind::Box, {0, 1, -0.8f}, {kColumns * 1.3f, 0.06f, 0.4f}, {0.85f, 0.88f, 0.92f, 1});
  knife = k->transform();
  knifeTrail = k->gameObject()->AddComponent<TrailRenderer>();
  knifeTrail->startWidth = 0.3f;
  knifeTrail->startColor = {0.8f, 1, 0.95f, 0.6f};
  for (int i = 0; i < 6; ++i) {
    GameObject* label = CreateGameObject("label");
    label->transform()->SetPosition({(static_cast<float>(i) - 3) * 2.5f, -1.8f, -2.6f});
    auto* t = label->AddComponent<UI::TextMesh>();
    t->text = "+$" + std::to_string(12 * (i + 1));
    t->color = {1, 0.85f, 0.3f, 1};
    t->characterSize = 0.5f;
  }
}

// Uses one point as both anchors and as the pivot, so pos is the offset from that point of the
// parent to the same point of the new rectangle, and size is its full size. The money panel,
// anchored at {0.5, 1} with y = -40, hangs 40 units below the canvas's top edge.
GameObject* Rect(GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = parent->scene()->CreateGameObject("ui", parent->transform());
  auto* rt = go->AddComponent<UI::RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->pivot = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return go;
}

void Label(GameObject* parent, const char* s, int size) {
  GameObject* go = Rect(parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Replaces the zero size passed to Rect: the label fills its parent, whatever that measures.
  go->GetComponent<UI::RectTransform>()->Stretch();
  auto* t = go->AddComponent<UI::Text>();
  t->text = s;
  t->fontSize = size;
  t->bold = true;
  // Keeps the text, which lies over its button, from being the target of pointer hits.
  t->raycastTarget = false;
}

void BuildInterface(Scene& scene) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<UI::RectTransform>();
  canvas->AddComponent<UI::Canvas>()->matchWidthOrHeight = 0.5f;
  GameObject* money = Rect(canvas, {0.5f, 1}, {0, -40}, {520, 110});
  money->AddComponent<UI::Image>()->color = {0.06f, 0.09f, 0.12f, 0.85f};
  Label(money, "$12.4K", 72);
  const char* names[] = {"SPEED", "ADD COIN", "EXPAND", "MERGE"};
  for (int i = 0; i < 4; ++i) {
    // Centres land at -375, -125, 125 and 375; at 230 wide the buttons leave gaps of 20.
    GameObject* b = Rect(canvas, {0.5f, 0}, {(static_cast<float>(i) - 1.5f) * 250, 60}, {230, 200});
    b->AddComponent<UI::Image>()->color = {0.24f, 0.70f, 0.36f, 1};
    b->AddComponent<UI::Button>();
    Label(b, names[i], 34);
    GameObject* ads = Rect(b, {0.5f, 1}, {0, 20}, {200, 70});
    ads->AddComponent<UI::Image>()->color = {1.0f, 0.84f, 0.2f, 1};
    ads->AddComponent<UI::Button>();
    Label(ads, "FREE", 30);
  }
  for (int i = 0; i < 5; ++i) {
    GameObject* offer = Rect(canvas, {0, 0.5f}, {20, 500 - 170.0f * static_cast<float>(i)}, {150, 150});
    auto* ring = offer->AddComponent<UI::Image>();
    ring->color = {0.6f, 0.36f, 0.9f, 1};
    ring->type = UI::Image::Type::Filled;
    // Fills run from 0.2 to 1, so partly filled rings are drawn as well as a complete one.
    ring->SetFillAmount(0.2f * static_cast<float>(i + 1));
    Label(offer, "x2", 40);
  }
}

// Times building the render list and, unless listOnly is set, drawing it offscreen. The scene
// advances between iterations with the clock paused, so each picture differs but the engine's own
// tick is not in the figure.
void BM_SdlSoftwareFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  // Keeps the portrait 9:16 shape: 540 gives 960 and 1080 gives 1920.
  const int height = width * 16 / 9;
  Screen::SetSize(width, height);
  Engine engine;
  Scene* scene = engine.CreateScene("bench");
  TrailRenderer* trail = nullptr;
  Transform* knife = nullptr;
  BuildWorld(trail, knife);
  if (state.range(1)) BuildInterface(*scene);
  std::string error;
  auto target = Sdl::OffscreenTarget::Create(width, height, error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  RenderListBuilder builder;
  RenderList list;
  int frame = 0;
  auto step = [&] {
    // The knife bobs between y = 0 and y = 2, which gives its trail a path to follow.
    knife->SetPosition({0, 1 + std::sin(static_cast<float>(frame++) * 0.2f), -0.8f});
    engine.Tick(1.0f / 60);
  };
  for (int i = 0; i < 30; ++i) step();
  const bool buildOnly = state.range(2) != 0;
  // Warm-up frames grow every list to the scene's size.
  for (int i = 0; i < 5; ++i) {
    builder.Build(list);
    target->renderer().Draw(list);
    step();
  }
  size_t drawAllocations = 0;
  for (auto _ : state) {
    // Read anew in each iteration and compared before step() runs, so the allocations of the
    // engine's tick are left out. A single baseline for the whole loop would include them.
    const long before = Bench::Allocations();
    builder.Build(list);
    if (!buildOnly) target->renderer().Draw(list);
    drawAllocations += static_cast<size_t>(Bench::Allocations() - before);
    state.PauseTiming();
    step();
    state.ResumeTiming();
  }
  state.counters["triangles"] = static_cast<double>(list.triangleCount());
  state.counters["allocsPerFrame"] =
      static_cast<double>(drawAllocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  if (const char* png = std::getenv("SLICEMINT_BENCH_PNG")) {
    // Built and drawn again because the last step() moved the scene on, and because a list-only
    // run has not drawn since its warm-up. A base name of "out" gives "out_540_ui.png" for the 540
    // run with the interface.
    builder.Build(list);
    target->renderer().Draw(list);
    target->SavePng(std::string(png) + "_" + std::to_string(width) + (state.range(1) ? "_ui" : "") + ".png", error);
  }
}
// Arguments: surface width, with the interface, render list only.
BENCHMARK(BM_SdlSoftwareFrame)
    ->ArgNames({"width", "ui", "listOnly"})
    ->Args({540, 1, 0})
    ->Args({1080, 1, 0})
    ->Args({540, 0, 0})
    ->Args({540, 0, 1})
    ->Unit(benchmark::kMillisecond);

// Clicks a button as a player would (down one frame, up the next); false
// when it cannot be clicked now.
bool Click(App::GameSession& session, const char* name) {
  if (!session.engine().Module<Headless::ScriptedInput>().Click(name)) return false;
  // The press and the release take two frames; the third lets the game run on before the caller's
  // next action.
  session.Frames(3);
  return true;
}

// Plays the real game up to a large scene through scripted taps and clicks, then times only the
// list build and the draw. The session's own frame runs while the clock is paused.
void BM_GameSceneFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "slicemint_sdl_bench";
  // Clears what an earlier run left, so the session starts without saved progress; a folder that
  // does not exist is no error here.
  std::filesystem::remove_all(dir);
  App::SessionOptions options;
  options.dataDir = dir;
  options.seed = 7;
  options.screenWidth = 540;
  options.screenHeight = 960;
  App::GameSession session(options);
  std::string error;
  if (!session.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  session.Frames(180);
  session.engine().Module<Headless::ScriptedInput>().Tap({0.5f, 0.45f});
  session.Frames(30);
  int expansions = 0, coins = 0;
  // Each round tops up the money before clicking, so the price should not be what stops a
  // purchase. Expansions stop at nine, while a coin is tried in all 40 rounds. Only clicks that
  // went through are counted, so the counters reported at the end show how far the scene really
  // got.
  for (int round = 0; round < 40; ++round) {
    if (auto* money = Game::Scripts::Play::DiamondController::Instance()) money->ChangeDiamondAmount(1e9f, false);
    session.Frames(2);
    if (expansions < 9 && Click(session, "upgrade.ExpandPlatform.buy")) ++expansions;
    if (Click(session, "upgrade.AddCoin.buy")) ++coins;
    session.Frames(60);
  }
  session.Frames(120);
  auto target = Sdl::OffscreenTarget::Create(540, 960, error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Borrows the builder of the session's render module but fills a list of its own.
  RenderListBuilder& builder = session.engine().Module<RenderModule>().builder();
  RenderList list;
  for (auto _ : state) {
    builder.Build(list);
    target->renderer().Draw(list);
    state.PauseTiming();
    session.Frame();
    state.ResumeTiming();
  }
  state.counters["triangles"] = static_cast<double>(list.triangleCount());
  state.counters["expansions"] = expansions;
  state.counters["glows"] = static_cast<double>(list.stats.glows);
  state.counters["trails"] = static_cast<double>(list.stats.trails);
  state.counters["coinsBought"] = coins;
  // The target still holds the last iteration's drawing, so nothing is redrawn before saving.
  if (const char* png = std::getenv("SLICEMINT_BENCH_PNG")) target->SavePng(std::string(png) + "_game.png", error);
  // The session ends before its data folder is deleted, so the folder is not taken away from under
  // a running game.
  session.Quit();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
