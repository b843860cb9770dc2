#include "idle/inventory/idle_definitions.h"

namespace TovmarGame::IdleSystem {

std::string CurrencyTuple::ToString() const {
  std::string amountText = std::to_string(amount);
  // The shortest text that reads back as the same number: 3, 2.5.
  amountText.erase(amountText.find_last_not_of('0') + 1);
  if (!amountText.empty() && amountText.back() == '.') amountText.pop_back();
  return amountText + " " + (currency ? currency->name : std::string()) + "s";
}

}  // namespace TovmarGame::IdleSystem
