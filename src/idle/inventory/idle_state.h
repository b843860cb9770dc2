#pragma once
// The saved state of an idle game: the player's totals per currency, what
// is unlocked, and the time of the last save with the whole seconds from
// it to the last load.
//
// Saved as JSON text that names the assets; reading it back against a
// catalogue drops names the catalogue no longer has (with a log line), so
// content can change between versions without losing the rest.
#include <string>
#include <utility>
#include <vector>

#include "idle/inventory/item_refs.h"

namespace TovmarGame::IdleSystem {

struct IdleState {
  // Totals in the order the currencies were first seen.
  std::vector<std::pair<Currency*, float>> currencyTotals;
  std::vector<Producer*> unlockedProducers;
  std::vector<Upgrade*> unlockedUpgrades;
  std::vector<Storage*> unlockedStorages;
  std::string offlineTimeString;
  int offlineSeconds = 0;

  static IdleState DefaultState(const ItemRefs& references);
  void ClearAll();

  // Null when the currency has no total.
  float* FindTotal(const Currency* currency);
  const float* FindTotal(const Currency* currency) const;
  void SetTotal(Currency* currency, float total);

  std::string ToJsonText() const;
  // False, with the reason, when the text is not a saved state; `out` is
  // then left as it was.
  static bool FromJsonText(const std::string& text, const ItemRefs& references, IdleState& out, std::string& error);
};

}  // namespace TovmarGame::IdleSystem
