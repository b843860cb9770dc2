#pragma once
// Named pools of ready copies of templates, so short-lived objects (the hit
// effect of a cut, the currency pieces of the shop) are reused. Owns the
// pooled copies while they are in a pool: inactive children of its own
// object. Its creation step fills the pools; it is found by Instance().
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/scene.h"

struct PoolItem {
  std::string name;
  Platform::Template prefab;
  std::vector<Platform::Ref<Platform::GameObject>> stacks;  // the last is taken first
  int amount = 0;
};

class PoolManager : public TovmarGame::Singleton<PoolManager> {
 public:
  std::vector<PoolItem> poolItems;

  // An active object of the named pool (a new copy when it is empty), or
  // null when no pool has that name. The caller places and parents it.
  Platform::GameObject* Pop(std::string_view poolItemName);
  // Back into the named pool: a child of the pool manager at the origin,
  // scale 0.2, inactive. Unknown names and objects already in the pool are
  // left as they are.
  void Push(std::string_view poolItemName, Platform::GameObject* poolItemObject);

 protected:
  void Awake() override { Init(); }

 private:
  void Init();
  PoolItem* Find(std::string_view name);
  Platform::GameObject* MakeCopy(PoolItem& pool);
};
