// Physics step cost on a scene shaped like the cutting line: a grid of still
// trigger volumes (coin parts) and bodies moving through it. Reports the step
// time and the heap allocations per step (the goal is none once warm).
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/speed_up.h"

#include "counting_allocator.h"

namespace {
using namespace Platform;

constexpr int kColumns = 50;
constexpr int kRows = 20;  // 1000 triggers
constexpr float kStep = 0.02f;

// Counts messages so that delivery is part of the measured cost.
class Counter : public Component {
 public:
  long messages = 0;
  void OnTriggerEnter(Collider*) override { ++messages; }
  void OnTriggerStay(Collider*) override { ++messages; }
  void OnTriggerExit(Collider*) override { ++messages; }
};

void BuildTriggerGrid() {
  for (int x = 0; x < kColumns; ++x)
    for (int z = 0; z < kRows; ++z) {
      GameObject* go = CreateGameObject("Part");
      go->transform()->SetPosition({x * 1.0f, 0, z * 1.0f});
      auto* box = go->AddComponent<BoxCollider>();
      box->SetSize(Vector3(0.6f));
      box->SetIsTrigger(true);
      go->AddComponent<Counter>();
    }
}

struct Mover {
  Transform* t;
  Vector3 velocity;
};

std::vector<Mover> BuildBodies(int count, bool kinematic) {
  std::vector<Mover> movers;
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    GameObject* go = CreateGameObject("Body");
    go->transform()->SetPosition({next() * kColumns, 0, next() * kRows});
    go->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(kinematic);
    rb->SetUseGravity(false);
    const float angle = next() * 6.2831853f;
    const Vector3 v{std::cos(angle) * 2.0f, 0, std::sin(angle) * 2.0f};
    if (!kinematic) rb->SetVelocity(v);
    movers.push_back({go->transform(), kinematic ? v : Vector3(0)});
  }
  return movers;
}

// Keeps kinematic movers inside the grid, bouncing off its edges.
void MoveKinematic(std::vector<Mover>& movers) {
  for (Mover& m : movers) {
    Vector3 p = m.t->position() + m.velocity * kStep;
    if (p.x < 0 || p.x > kColumns) m.velocity.x = -m.velocity.x;
    if (p.z < 0 || p.z > kRows) m.velocity.z = -m.velocity.z;
    m.t->SetPosition(p);
  }
}

void BM_TriggersAgainstKinematicBodies(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& world = engine.Module<PhysicsWorld>();
  BuildTriggerGrid();
  auto movers = BuildBodies(static_cast<int>(state.range(0)), true);
  for (int i = 0; i < 200; ++i) {  // warm up: buffers reach their working size
    MoveKinematic(movers);
    world.OnFixedStep(kStep);
  }
  const long allocBefore = Bench::Allocations();
  for (auto _ : state) {
    MoveKinematic(movers);
    world.OnFixedStep(kStep);
  }
  state.counters["allocs/step"] =
      Bench::AllocationsPerIteration(state, allocBefore);
}
BENCHMARK(BM_TriggersAgainstKinematicBodies)->Arg(300)->Unit(benchmark::kMicrosecond);

// Dynamic bodies resting on a floor under the trigger grid: every step pushes
// each one back out and keeps its contact.
void BM_TriggersAndRestingDynamicBodies(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& world = engine.Module<PhysicsWorld>();
  BuildTriggerGrid();
  GameObject* floor = CreateGameObject("Floor");
  floor->transform()->SetPosition({kColumns * 0.5f, -0.8f, kRows * 0.5f});
  floor->AddComponent<BoxCollider>()->SetSize({kColumns + 10.0f, 1, kRows + 10.0f});
  auto movers = BuildBodies(static_cast<int>(state.range(0)), false);
  for (Mover& m : movers) m.t->gameObject()->GetComponent<Rigidbody>()->SetUseGravity(true);
  for (int i = 0; i < 200; ++i) world.OnFixedStep(kStep);
  const long allocBefore = Bench::Allocations();
  for (auto _ : state) world.OnFixedStep(kStep);
  state.counters["allocs/step"] =
      Bench::AllocationsPerIteration(state, allocBefore);
}
BENCHMARK(BM_TriggersAndRestingDynamicBodies)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_RaycastThroughGrid(benchmark::State& state) {
  Engine engine;
  BuildTriggerGrid();
  RaycastHit hit;
  float z = 0;
  for (auto _ : state) {
    z = z > kRows ? 0 : z + 0.37f;
    benchmark::DoNotOptimize(Physics::Raycast({-5, 0, z}, {1, 0, 0}, 1000, Physics::kAllLayers, hit));
  }
}
BENCHMARK(BM_RaycastThroughGrid)->Unit(benchmark::kMicrosecond);

// Coins carried in a pile into a collector, as on the cutting line: a coin is
// three turned boxes (a solid one and two trigger halves) on a kinematic
// body, in a layer that ignores itself and the merge grid's, deep inside a
// still trigger zone; a few coins of the merge grid slide beside it.
void BM_CoinPileInCollector(benchmark::State& state) {
  constexpr int kDropped = 9, kGrid = 8;
  Engine engine;
  PhysicsWorld& world = engine.Module<PhysicsWorld>();
  world.IgnoreLayerCollision(kDropped, kDropped);
  world.IgnoreLayerCollision(kGrid, kDropped);
  GameObject* zone = CreateGameObject("Collector");
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->SetSize({1.4f, 0.2f, 0.4f});
  zoneBox->SetIsTrigger(true);
  std::vector<Transform*> gridCoins;
  for (int i = 0; i < 150; ++i) {
    GameObject* go = CreateGameObject("GridCoin");
    go->SetLayer(kGrid);
    go->transform()->SetPosition({-2 + (i % 12) * 0.1f, 1 + (i / 12) * 0.1f, 0});
    go->AddComponent<BoxCollider>()->SetSize({0.08f, 0.08f, 0.02f});
    gridCoins.push_back(go->transform());
  }
  struct Coin {
    Transform* t;
    float phase;
  };
  std::vector<Coin> coins;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* root = CreateGameObject("Coin");
    root->SetLayer(kDropped);
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    root->AddComponent<BoxCollider>()->SetSize({0.08f, 0.08f, 0.02f});
    for (const float y : {0.02f, -0.02f}) {
      GameObject* part = CreateGameObject("Cut", root->transform());
      part->SetLayer(kDropped);
      part->transform()->SetLocalPosition({0, y, 0});
      auto* cut = part->AddComponent<BoxCollider>();
      cut->SetSize({0.08f, 0.04f, 0.02f});
      cut->SetIsTrigger(true);
      part->AddComponent<Counter>();
    }
    root->transform()->SetLocalScale(Vector3(0.38f));
    coins.push_back({root->transform(), static_cast<float>(i) / static_cast<float>(count)});
  }
  int step = 0;
  auto move = [&] {
    ++step;
    for (Coin& c : coins) {
      // Flies in from above, turning, and settles in the pile.
      const float f = std::min(1.0f, std::fmod(c.phase + step * 0.002f, 1.25f));
      c.t->SetPosition({(c.phase - 0.5f) * 0.8f, (1 - f) * 1.5f, 0.05f * c.phase});
      c.t->SetEulerAngles({30 * f, 40 * c.phase, 360 * f});
    }
    for (int k = 0; k < 3; ++k) {  // a merge under way
      Transform* t = gridCoins[static_cast<size_t>((step / 25 * 7 + k * 31) % 150)];
      t->SetPosition(t->position() + Vector3(0.001f, 0, 0));
    }
  };
  for (int i = 0; i < 200; ++i) {
    move();
    world.OnFixedStep(kStep);
  }
  const long allocBefore = Bench::Allocations();
  for (auto _ : state) {
    move();
    world.OnFixedStep(kStep);
  }
  state.counters["allocs/step"] = Bench::AllocationsPerIteration(state, allocBefore);
}
BENCHMARK(BM_CoinPileInCollector)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

// `--slow NAMES` takes the plain paths of those speed-ups, to weigh them.
int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--slow" && i + 1 < argc) {
      std::string error;
      if (!SpeedUp::TurnOff(argv[++i], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
      }
      continue;
    }
    args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
