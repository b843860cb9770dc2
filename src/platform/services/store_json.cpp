/*
 * Gives floats and time points the compact forms that the JSON views print.
 */
#include "platform/services/store_json.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Platform {

double ShortestDouble(float value) {
  char buf[64];
  // The shortest digits that identify the float are parsed again as a double: 0.1f becomes "0.1",
  // then 0.1. One byte is held back for the terminator strtod needs.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
  if (ec != std::errc()) return value;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

std::string FormatIsoUtc(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  const auto ns = duration_cast<nanoseconds>(t.time_since_epoch()).count();
  // Floor division keeps times before 1970 correct.
  int64_t secs = ns / 1'000'000'000;
  int64_t frac = ns % 1'000'000'000;
  // A quarter second before 1970 gives secs 0 and frac -250'000'000, which becomes -1 and
  // 750'000'000, printed as 23:59:59.75.
  if (frac < 0) {
    frac += 1'000'000'000;
    --secs;
  }
  const std::time_t tt = static_cast<std::time_t>(secs);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::string out = buf;
  if (frac != 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, ".%09lld", static_cast<long long>(frac));
    // frac is not zero here, so trimming stops at a digit before the point: ".250000000" becomes
    // ".25".
    std::string f = digits;
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  out += 'Z';
  return out;
}

}  // namespace Platform
