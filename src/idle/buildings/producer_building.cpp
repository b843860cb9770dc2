#include "idle/buildings/producer_building.h"

#include <algorithm>

#include "idle/inventory/idle_inventory.h"
#include "idle/items/resource_item.h"
#include "idle/storages/storage_building.h"
#include "idle/ui/process_ui.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace TovmarGame::IdleSystem {

namespace {
// A cycle this short counts as instant: progress is then the timer itself.
constexpr float kInstantCycle = 1e-5f;
}  // namespace

void ProducerBuilding::Awake() {
  Building::Awake();
  const float seconds = static_cast<float>(IdleInventory::Instance()->state.offlineSeconds);
  const float perTime = producer ? producer->perTime : 0.0f;
  // An instant producer fills its storage; the restore stops there.
  offlineItemCount = perTime > kInstantCycle ? seconds / perTime : (seconds > 0 ? seconds : 0.0f);
  RegisterMethod("LoadOfflineItems", [this] { LoadOfflineItems(); });
}

void ProducerBuilding::Start() {
  if (processUI && producer && producer->yield.currency) processUI->Init(producer->yield.currency->sprite);
  if (!isRecentlyActivate) Invoke("LoadOfflineItems", 1.0f);
}

void ProducerBuilding::Update() {
  if (OutputFull()) {
    FinishProgress(OutputCount(), true);
    return;
  }
  Tick();
}

bool ProducerBuilding::OutputFull() const { return !outputStorage || outputStorage->IsFull(); }

int ProducerBuilding::OutputCount() const { return outputStorage ? outputStorage->ItemsCount() : 0; }

const Platform::Template* ProducerBuilding::ItemTemplate() const {
  return producer && producer->yield.currency ? producer->yield.currency->resourceItem : nullptr;
}

float ProducerBuilding::progress() const {
  if (!producer) return 0;
  return producer->perTime > kInstantCycle ? std::min(1.0f, _miningTimer / producer->perTime) : _miningTimer;
}

void ProducerBuilding::Tick() {
  if (!producer) return;
  if (_miningTimer == 0) {
    _state = State::Started;
    StartProgress(ItemTemplate());
  } else {
    _state = State::Working;
  }
  _miningTimer += Platform::Time::deltaTime();
  ChangeProgress(progress());
  if (_miningTimer < producer->perTime) return;
  _miningTimer = 0;
  _state = State::Finished;
  for (int i = 0; i < producer->yield.amount; ++i) GenerateResource();
}

ResourceItem* ProducerBuilding::GenerateResource() { return Produce(); }

ResourceItem* ProducerBuilding::Produce() {
  const Platform::Template* itemTemplate = ItemTemplate();
  if (OutputFull() || !itemTemplate) return nullptr;
  Platform::Transform* spawn = resourcesSpawnPoint ? resourcesSpawnPoint->transform() : transform();
  Platform::GameObject* go = Platform::Instantiate(*itemTemplate, spawn->position(), Platform::IdentityRotation());
  auto* item = go->GetComponent<ResourceItem>();
  // A refused item stays where it was made.
  if (!item || !outputStorage->AddItem(item)) return nullptr;
  _miningTimer = 0;
  _state = State::Finished;
  return item;
}

void ProducerBuilding::LoadOfflineItems() {
  if (isRecentlyActivate) return;
  // Count 0, 1, 2 ... while below the offline count; the first item that
  // cannot be made (a full storage, an empty input) ends the restore, so
  // a long absence costs no more than the room there is.
  for (int i = 0; static_cast<float>(i) < offlineItemCount; ++i)
    if (!GenerateResource()) break;
  onOfflineStorageLoaded.Raise();
}

}  // namespace TovmarGame::IdleSystem
