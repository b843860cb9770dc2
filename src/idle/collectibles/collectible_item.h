#pragma once
// The kinds of pick-ups a level can hold, and the record of each kind
// (content: its template). The factor carries no behaviour here; a game
// that uses the module gives it one.
#include <string>

namespace Platform {
struct Template;
}

namespace TovmarGame::IdleSystem {

class CollectibleItem {
 public:
  enum class Type { None = 0, Money = 1, Diamond = 2 };
  enum class FactorType { None = 0, Positive = 1, Negative = 2 };

  Type type = Type::None;
  FactorType factorType = FactorType::None;
  const Platform::Template* prefab = nullptr;
};

const char* ToString(CollectibleItem::Type type);

struct CurrencyItem {
  CollectibleItem::Type type = CollectibleItem::Type::None;
  int amount = 0;
};

}  // namespace TovmarGame::IdleSystem
