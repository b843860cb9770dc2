#pragma once
// Counts what the player picked up, per kind, and keeps the counts in the
// preference store under the kind's name ("Money", "Diamond").
//
// Owns: the counts. Raises: onCurrencyChange after every change. Calls:
// the game panel's collectible bar after a store or a load.
#include <vector>

#include "framework/events/base_event.h"
#include "framework/singleton.h"
#include "idle/collectibles/collectible_item.h"

namespace TovmarGame::IdleSystem {

class CollectibleManager : public Singleton<CollectibleManager> {
 public:
  std::vector<CurrencyItem> currencies;
  // Indexed by the kind's value.
  std::vector<const CollectibleItem*> allCollectableItems;
  EventBroadcastSystem::Events::GameEvent* onCurrencyChange = nullptr;

  void Awake() override { Singleton<CollectibleManager>::Awake(); }
  void Start() override { InitCurrencies(); }

  void InitCurrencies();
  CurrencyItem& GetCurrencyAddIfNotExists(CollectibleItem::Type type);
  void AddAmount(int amount, CollectibleItem::Type type);
  void RemoveAmount(int amount, CollectibleItem::Type type);
  int Amount(CollectibleItem::Type type) const;

  void SetTotalCollectibleCount();
  void GetTotalCollectibleCount();

 private:
  void Changed();
  static void UpdateCollectibleBar();
};

}  // namespace TovmarGame::IdleSystem
