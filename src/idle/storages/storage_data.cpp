/*
 * Writes a storage's record as JSON that names its assets, and reads it back by looking those
 * names up.
 */
#include "idle/storages/storage_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace TovmarGame::IdleSystem {

using nlohmann::json;

std::string StorageData::ToJsonText() const {
  json j = {{"resourceCount", resourceCount}};
  // An absent asset is written as null, which the reader skips because it is not a string.
  j["currency"] = currency ? json(currency->name) : json(nullptr);
  j["storage"] = storage ? json(storage->name) : json(nullptr);
  return j.dump();
}

bool StorageData::FromJsonText(const std::string& text, const ItemRefs& refs, StorageData& out) {
  // With exceptions turned off, malformed text gives a discarded value for the next line to catch.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  // A count of -3 becomes 0; 4.0 is not an integer to the parser and is ignored.
  if (auto it = j.find("resourceCount"); it != j.end() && it->is_number_integer())
    out.resourceCount = std::max(0, it->get<int>());
  if (auto it = j.find("currency"); it != j.end() && it->is_string())
    if (Currency* c = refs.FindCurrency(it->get<std::string>())) out.currency = c;
  if (auto it = j.find("storage"); it != j.end() && it->is_string())
    if (Storage* s = refs.FindStorage(it->get<std::string>())) out.storage = s;
  return true;
}

}  // namespace TovmarGame::IdleSystem
