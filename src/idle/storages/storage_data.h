#pragma once
// What a storage saves: how many items it holds, of which currency, and
// its kind (whose maxStackAmount caps the pile). Saved as JSON text that
// names the assets.
#include <string>

#include "idle/inventory/item_refs.h"

namespace TovmarGame::IdleSystem {

struct StorageData {
  int resourceCount = 0;
  Currency* currency = nullptr;
  Storage* storage = nullptr;

  std::string ToJsonText() const;
  // Reads a saved record over `out`: fields that are missing, or name
  // assets the catalogue no longer has, keep their current values. False
  // when the text is not a record at all.
  static bool FromJsonText(const std::string& text, const ItemRefs& references, StorageData& out);
};

}  // namespace TovmarGame::IdleSystem
