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

}  // namespace

BENCHMARK_MAIN();
