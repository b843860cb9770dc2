/*
 * Runs the producer's cycle only while inputs and output allow it, and pays for each item from the
 * inputs. Update gates the timer, whose expiry in Tick leads to GenerateResource.
 */
#include "idle/buildings/crafter_building.h"

#include "idle/items/resource_item.h"
#include "idle/storages/input_storage.h"

namespace TovmarGame::IdleSystem {

bool CrafterBuilding::EveryInputHoldsAnItem() const {
  // A missing input counts as empty and blocks work, while an empty list passes.
  for (const auto& input : inputStorages)
    if (!input || input->ItemsCount() == 0) return false;
  return true;
}

bool CrafterBuilding::EveryInputIsFull() const {
  for (const auto& input : inputStorages)
    if (!input || !input->IsFull()) return false;
  return true;
}

void CrafterBuilding::ReportStopped() { FinishProgress(OutputCount(), OutputFull() || EveryInputIsFull()); }

void CrafterBuilding::Update() {
  if (!OutputFull() && EveryInputHoldsAnItem()) {
    Tick();
    return;
  }
  ReportStopped();
}

void CrafterBuilding::ConsumeInputs() {
  Platform::Transform* takePoint = resourcesTakePoint ? resourcesTakePoint->transform() : transform();
  for (const auto& input : inputStorages) {
    // Inputs are not tested for null here: GenerateResource must first have passed
    // EveryInputHoldsAnItem.
    ResourceItem* item = input->TakeLastItem();
    if (!item) continue;
    item->transform()->SetParent(nullptr);
    item->SetSmoothFollowPosition(takePoint->position());
    item->UnFreeze();
    item->Delete(resourceItemDestroyDelay);
  }
}

ResourceItem* CrafterBuilding::GenerateResource() {
  // Inputs are only spent on an item that has somewhere to go.
  if (!EveryInputHoldsAnItem() || OutputFull()) {
    // Checked again for each item, since one tick may make several: with a yield of 3 and two
    // items per input, the third call ends here.
    ReportStopped();
    return nullptr;
  }
  ConsumeInputs();
  return Produce();
}

}  // namespace TovmarGame::IdleSystem
