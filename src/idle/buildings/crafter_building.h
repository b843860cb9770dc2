#pragma once
// A producer that turns items into others: each item it makes takes one
// item from every input storage, which flies to `resourcesTakePoint` and
// disappears. It works only while every input holds an item and its output
// has room.
//
// Owns: nothing more than a producer. Raises: the progress notifications.
#include <vector>

#include "idle/buildings/producer_building.h"

namespace TovmarGame::IdleSystem {

class InputStorage;

class CrafterBuilding : public ProducerBuilding {
 public:
  Platform::Ref<Platform::GameObject> resourcesTakePoint;
  float resourceItemDestroyDelay = 0.4f;
  std::vector<Platform::Ref<InputStorage>> inputStorages;

  void Update() override;
  ResourceItem* GenerateResource() override;

  bool EveryInputHoldsAnItem() const;
  bool EveryInputIsFull() const;

 private:
  void ReportStopped();
  void ConsumeInputs();
};

}  // namespace TovmarGame::IdleSystem
