/*
 * Reads the two name lists of a level order from JSON text and writes them out as readable text.
 * Each check reports through the exceptions of the JSON library, so a single catch in Parse turns
 * every such failure into an empty result.
 */
#include "levels/level_orders.h"

#include <nlohmann/json.hpp>

namespace TovmarGame::Managers {

namespace {

void Join(std::string& out, const std::vector<std::string>& names) {
  // The separator goes before each name but the first: A and B give "A,\nB", and an empty list
  // adds nothing.
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += ",\n";
    out += names[i];
  }
}

std::vector<std::string> Names(const nlohmann::json& j, const char* key) {
  const nlohmann::json& list = j.at(key);
  // Iterating a lone JSON text yields that text once, so without this check "A" would pass as a
  // list of one name.
  if (!list.is_array()) throw nlohmann::json::type_error::create(302, std::string(key) + " is not an array", &list);
  std::vector<std::string> names;
  for (const auto& name : list) names.push_back(name.get<std::string>());
  return names;
}

}  // namespace

std::string LevelOrders::ToString() const {
  std::string out = "defaults: [\n";
  Join(out, defaults);
  out += "\n]\n---------\nrandoms: [\n";
  Join(out, randoms);
  out += "\n]";
  return out;
}

std::optional<LevelOrders> LevelOrders::Parse(std::string_view text, std::string* error) {
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &j);
    LevelOrders orders;
    orders.defaults = Names(j, "defaults");
    orders.randoms = Names(j, "randoms");
    return orders;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace TovmarGame::Managers
