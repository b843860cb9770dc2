#pragma once
// A small idle game over a data directory of its own: wood made by a
// lumberjack into a pile, planks crafted from wood, a backpack, and a
// place slot. Every Begin starts a new engine over the same directory (a
// restart); the clock is set per run, so offline time is exact.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "framework/utilities/unique_id.h"
#include "idle/inventory/idle_inventory.h"
#include "idle/items/resource_item.h"
#include "idle/player/idle_player.h"
#include "idle/storages/player_storage.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"
#include "platform/services/temp_data_dir.h"

namespace IdleTests {

using namespace TovmarGame::IdleSystem;
using Platform::GameObject;
using Platform::Vector3;

inline void AddTrigger(GameObject* go, float radius) {
  auto* s = go->AddComponent<Platform::SphereCollider>();
  s->SetRadius(radius);
  s->SetIsTrigger(true);
}

class IdleFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  // 2030-01-01 00:00:00 UTC.
  static inline const Platform::DateTime kDay{std::chrono::seconds(1893456000)};

  IdleFixture() {
    wood.name = "Wood";
    wood.resourceItem = &woodItem;
    plank.name = "Plank";
    plank.resourceItem = &plankItem;
    pile.name = "Pile";
    pile.maxStackAmount = 100;
    backpack.name = "Backpack";
    backpack.maxStackAmount = 10;
    lumberjack.name = "Lumberjack";
    lumberjack.isUnlocked = true;
    lumberjack.yield = {&wood, 1};
    lumberjack.perTime = 2;
    lumberjack.storage = &pile;
    refs.availableCurrencies = {&wood, &plank};
    refs.availableStorages = {&pile, &backpack};
    refs.availableProducers = {&lumberjack};
  }
  void TearDown() override { engine_.reset(); }

  // A new run (the stores kept) whose clock starts at kDay + seconds.
  Platform::Scene& Begin(double clockSeconds = 0) {
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    engine_->Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(temp_.path()));
    Platform::Time::SetLocalClock(kDay + std::chrono::duration_cast<Platform::DateTime::duration>(
                                             std::chrono::duration<double>(clockSeconds)));
    Platform::ExecutionOrder::Set<IdleInventory>(-800);
    scene_ = engine_->CreateScene("Idle");
    engine_->SetActiveScene(scene_);
    scene_->BeginBuild();
    inventory = scene_->CreateGameObject("IdleInventory")->AddComponent<IdleInventory>();
    inventory->itemRefs = refs;
    return *scene_;
  }
  void End() {
    scene_->EndBuild();
    engine_->Tick(kFrame);
  }
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine_->Tick(kFrame);
  }
  // The application quits: every quit step saves.
  void Quit() { engine_->ApplicationQuit(); }

  // A storage of `kind` with a save id at `at`, built before End.
  template <class T>
  T* MakeStorage(const char* id, Storage* kind, const Vector3& at = {0, 0, 0}) {
    GameObject* go = scene_->CreateGameObject(id);
    go->transform()->SetPosition(at);
    AddTrigger(go, 1);
    if (*id) go->AddComponent<TovmarGame::Utilities::UniqueId>()->uniqueId = id;
    auto* storage = go->AddComponent<T>();
    storage->data.storage = kind;
    return storage;
  }

  // The user with a backpack, standing at `at` (a kinematic body and a
  // trigger, as walking players have).
  IdlePlayer* MakePlayer(const Vector3& at) {
    GameObject* go = scene_->CreateGameObject("Player");
    go->transform()->SetPosition(at);
    go->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
    AddTrigger(go, 0.5f);
    GameObject* packObject = scene_->CreateGameObject("Backpack", go->transform());
    auto* pack = packObject->AddComponent<PlayerStorage>();
    pack->data.storage = &backpack;
    pack->haptics = false;
    auto* player = go->AddComponent<IdlePlayer>();
    player->storage = pack;
    return player;
  }
  static void MoveTo(IdlePlayer* player, const Vector3& at) { player->transform()->SetPosition(at); }

  Currency wood, plank;
  Storage pile, backpack;
  Producer lumberjack;
  ItemRefs refs;
  Platform::Template woodItem{"Wood", [this](GameObject& r) { MakeItem(r, &wood); }};
  Platform::Template plankItem{"Plank", [this](GameObject& r) { MakeItem(r, &plank); }};

  IdleInventory* inventory = nullptr;
  Platform::Testing::TempDataDir temp_;
  std::unique_ptr<Platform::Engine> engine_;
  Platform::Scene* scene_ = nullptr;

 private:
  static void MakeItem(GameObject& root, Currency* currency) {
    AddTrigger(&root, 0.3f);
    root.AddComponent<ResourceItem>()->currency = currency;
  }
};

}  // namespace IdleTests
