/*
 * Animates an item into the construction site and deletes it once the sequence completes.
 */
#include "idle/buildings/construction_building.h"

#include "idle/items/item_jump.h"
#include "idle/items/resource_item.h"
#include "platform/core/tween_manager.h"

namespace TovmarGame::IdleSystem {

void ConstructionBuilding::TakeItemAndDestroy(ResourceItem* item, std::function<void()> onComplete) {
  // With a null item, onComplete is never called.
  if (!item) return;
  item->transform()->SetParent(transform());
  item->SetPickable(false);
  item->Freeze();
  Platform::Transform* entry = entryPoint ? entryPoint->transform() : transform();
  item->transform()->SetLocalScale({1, 1, 1});
  // The completion runs later, when the item may already be gone; onComplete still runs then.
  Platform::Ref<ResourceItem> paid = item;
  // With jumpDuration 0.15 the jump takes the first 0.15 s, and the delayed shrink the next 0.15
  // s.
  Platform::Tweens::Sequence()
      .Append(JumpTo(item->transform(), entry->position(), jumpPower, jumpDuration))
      .Join(Platform::Tweens::Scale(item->transform(), 0.0f, jumpDuration)
                .SetDelay(jumpDuration)
                .SetEase(Platform::Ease::OutBack))
      .SetTarget(item->gameObject())
      .OnComplete([paid, done = std::move(onComplete)] {
        if (paid) paid->Delete(paid->transmissionTime);
        if (done) done();
      });
}

}  // namespace TovmarGame::IdleSystem
