#pragma once
// The catalogue an inventory works on: every definition of the game, by
// kind. Holds pointers to assets it does not own.
#include <string_view>
#include <vector>

#include "idle/inventory/idle_definitions.h"

namespace TovmarGame::IdleSystem {

struct ItemRefs {
  std::vector<Currency*> availableCurrencies;
  std::vector<Producer*> availableProducers;
  std::vector<Upgrade*> availableUpgrades;
  std::vector<Storage*> availableStorages;
  float producerCostIncrease = 0;  // content; no calculation reads it

  // By asset name; null when the catalogue has none of that name.
  Currency* FindCurrency(std::string_view name) const { return Find(availableCurrencies, name); }
  Producer* FindProducer(std::string_view name) const { return Find(availableProducers, name); }
  Upgrade* FindUpgrade(std::string_view name) const { return Find(availableUpgrades, name); }
  Storage* FindStorage(std::string_view name) const { return Find(availableStorages, name); }

 private:
  template <class T>
  static T* Find(const std::vector<T*>& list, std::string_view name) {
    for (T* item : list)
      if (item && item->name == name) return item;
    return nullptr;
  }
};

}  // namespace TovmarGame::IdleSystem
