/*
 * Keeps named stacks of inactive copies: Init fills them, Pop activates and hands out the last
 * copy, and Push takes it back. A copy that is out belongs to no stack, so the pool knows of it
 * again only once it is pushed.
 */
#include "framework/pool/pool_manager.h"

#include <algorithm>

#include "platform/core/engine.h"

using Platform::GameObject;

void PoolManager::Init() {
  for (PoolItem& pool : poolItems) {
    for (int i = 0; i < pool.amount; ++i) {
      GameObject* copy = MakeCopy(pool);
      copy->SetTag("Untagged");
      pool.stacks.push_back(copy);
      copy->SetActive(false);
    }
  }
}

// With duplicate names the first pool wins.
PoolItem* PoolManager::Find(std::string_view name) {
  for (PoolItem& pool : poolItems)
    if (pool.name == name) return &pool;
  return nullptr;
}

GameObject* PoolManager::MakeCopy(PoolItem& pool) { return Platform::Instantiate(pool.prefab, transform()); }

GameObject* PoolManager::Pop(std::string_view poolItemName) {
  PoolItem* pool = Find(poolItemName);
  if (!pool) return nullptr;
  // Copies destroyed while in the pool (with their scene, say) are gone.
  std::erase_if(pool->stacks, [](const Platform::Ref<GameObject>& o) { return !o; });
  // The pool grows on demand: with amount 2, a third Pop before any Push makes a third copy, and
  // the pool holds three once all are returned.
  if (pool->stacks.empty()) pool->stacks.push_back(MakeCopy(*pool));
  GameObject* taken = pool->stacks.back().get();
  pool->stacks.pop_back();
  taken->SetActive(true);
  return taken;
}

void PoolManager::Push(std::string_view poolItemName, GameObject* poolItemObject) {
  PoolItem* pool = Find(poolItemName);
  if (!pool || !Platform::IsAlive(poolItemObject)) return;
  auto same = [poolItemObject](const Platform::Ref<GameObject>& o) { return o.get() == poolItemObject; };
  // A second entry for the same object would let Pop hand it to two callers.
  if (std::any_of(pool->stacks.begin(), pool->stacks.end(), same)) return;
  Platform::Transform* t = poolItemObject->transform();
  t->SetParent(transform());
  t->SetLocalPosition({0, 0, 0});
  // Pop does not undo this, so a reused copy comes out at this scale.
  t->SetLocalScale({0.2f, 0.2f, 0.2f});
  poolItemObject->SetActive(false);
  pool->stacks.push_back(poolItemObject);
}
