// The remote level order names templates by text; whatever the text, it is
// either a usable order or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "levels/level_orders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto orders = TovmarGame::Managers::LevelOrders::Parse(text, &error)) {
    (void)orders->ToString();
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
