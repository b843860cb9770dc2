#pragma once
// The remote order of the levels ("level_orders"): the fixed order and the
// random pool, by template name. In JSON an object with the two keys
// "defaults" and "randoms", each an array of texts; anything else is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TovmarGame::Managers {

struct LevelOrders {
  std::vector<std::string> defaults;
  std::vector<std::string> randoms;

  // "defaults: [\n" names ",\n"-joined "\n]\n---------\nrandoms: [\n" ... "\n]"
  std::string ToString() const;

  // Nothing, with the reason in *error, for a text that does not parse or
  // lacks either list.
  static std::optional<LevelOrders> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace TovmarGame::Managers
