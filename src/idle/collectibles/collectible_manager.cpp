/*
 * Keeps one running count per kind of collectible and raises the change event when AddAmount or
 * RemoveAmount alters it. The counts live in memory in a short list searched by kind; they reach
 * the preference store when SetTotalCollectibleCount runs and come back through
 * GetTotalCollectibleCount. Both walk allCollectableItems, so a kind with no item there is neither
 * stored nor loaded.
 */
#include "idle/collectibles/collectible_manager.h"

#include <algorithm>
#include <climits>

#include "levels/panels/game_panel.h"
#include "platform/services/progress_stores.h"

namespace TovmarGame::IdleSystem {

// These words double as preference keys, so changing one would leave the counts already stored
// under the old word unread.
const char* ToString(CollectibleItem::Type type) {
  switch (type) {
    case CollectibleItem::Type::None: return "None";
    case CollectibleItem::Type::Money: return "Money";
    case CollectibleItem::Type::Diamond: return "Diamond";
  }
  return "";
}

void CollectibleManager::InitCurrencies() {
  // Counts that were loaded or added before Start must survive it, so only an empty list is
  // filled.
  if (!currencies.empty()) return;
  for (auto type : {CollectibleItem::Type::Money, CollectibleItem::Type::Diamond}) currencies.push_back({type, 0});
}

// The reference points into the vector: use it before another kind is added, since growth may move
// the entries.
CurrencyItem& CollectibleManager::GetCurrencyAddIfNotExists(CollectibleItem::Type type) {
  for (CurrencyItem& c : currencies)
    if (c.type == type) return c;
  currencies.push_back({type, 0});
  return currencies.back();
}

int CollectibleManager::Amount(CollectibleItem::Type type) const {
  for (const CurrencyItem& c : currencies)
    if (c.type == type) return c.amount;
  return 0;
}

void CollectibleManager::AddAmount(int amount, CollectibleItem::Type type) {
  int& total = GetCurrencyAddIfNotExists(type).amount;
  // A count saturates rather than wrapping round.
  total = amount > 0 && total > INT_MAX - amount ? INT_MAX : total + amount;
  Changed();
}

void CollectibleManager::RemoveAmount(int amount, CollectibleItem::Type type) {
  int& total = GetCurrencyAddIfNotExists(type).amount;
  // Taking 8 from 5 leaves 0, and a negative amount takes nothing.
  total = std::max(0, total - std::max(0, amount));
  Changed();
}

void CollectibleManager::Changed() {
  if (onCurrencyChange) onCurrencyChange->Raise();
}

void CollectibleManager::UpdateCollectibleBar() {
  if (auto* panel = Platform::Engine::Current().FindFirst<UI::GamePanel>(true)) panel->UpdateCollectibleBar();
}

void CollectibleManager::SetTotalCollectibleCount() {
  auto& prefs = Platform::Services::Preferences();
  for (const CollectibleItem* item : allCollectableItems)
    if (item && item->type != CollectibleItem::Type::None)
      prefs.SetInt(ToString(item->type), GetCurrencyAddIfNotExists(item->type).amount);
  Platform::Services::Flush();
  UpdateCollectibleBar();
}

// Overwrites the live counts, with 0 for a kind that has no stored value, and does not raise
// onCurrencyChange.
void CollectibleManager::GetTotalCollectibleCount() {
  auto& prefs = Platform::Services::Preferences();
  for (const CollectibleItem* item : allCollectableItems)
    if (item && item->type != CollectibleItem::Type::None)
      GetCurrencyAddIfNotExists(item->type).amount = std::max(0, prefs.GetInt(ToString(item->type), 0));
  UpdateCollectibleBar();
}

}  // namespace TovmarGame::IdleSystem
