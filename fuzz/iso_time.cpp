// `--now` takes any text from the command line: it is a time or refused,
// with no overflow on the way.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/iso_time.h"
#include "platform/services/store_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto t = App::ParseIsoTime(text)) (void)Platform::FormatIsoUtc(*t);
  return 0;
}
