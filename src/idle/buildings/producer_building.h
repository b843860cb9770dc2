#pragma once
// A building that makes items of its producer's yield currency: every
// `perTime` seconds of game time it makes `yield.amount` items and stacks
// them in its output storage, and stands still while that storage is full.
// One second after it starts it restores what it made while the game was
// closed (the inventory's offline seconds over `perTime`), up to the room
// its storage has.
//
// Owns: the cycle timer and state. Reads: the inventory's offline seconds.
// Raises: the building's progress notifications.
#include "idle/buildings/building.h"
#include "idle/inventory/idle_definitions.h"
#include "platform/core/game_object.h"

namespace TovmarGame::IdleSystem {

class ResourceItem;
class StorageBuilding;

class ProducerBuilding : public Building {
 public:
  enum class State { Idle = 0, Started = 1, Working = 2, Finished = 3 };

  Producer* producer = nullptr;
  Platform::Ref<StorageBuilding> outputStorage;
  Platform::Ref<Platform::GameObject> resourcesSpawnPoint;

  void Awake() override;
  void Start() override;
  void Update() override;
  virtual void Tick();
  // The item made and stacked, or null when none could be.
  virtual ResourceItem* GenerateResource();
  void LoadOfflineItems() override;

  State state() const { return _state; }
  float miningTimer() const { return _miningTimer; }
  // How far the current cycle is, 0 to 1.
  float progress() const;

 protected:
  bool OutputFull() const;
  int OutputCount() const;
  const Platform::Template* ItemTemplate() const;
  // Makes one item at the spawn point and gives it to the output storage.
  ResourceItem* Produce();

  float _miningTimer = 0;
  State _state = State::Idle;
};

}  // namespace TovmarGame::IdleSystem
