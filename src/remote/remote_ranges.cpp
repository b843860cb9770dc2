/*
 * Validates remote tuning values before the game uses them. The Strict functions convert single
 * JSON values and give nullopt for whatever does not fit exactly. The Check overloads test whole
 * parsed structures, stop at the first problem and return the allowed range as text, so an empty
 * string means accepted. Describe gives a short form of a value for the log.
 */
#include "remote/remote_ranges.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

namespace TovmarGame::Managers::RemoteRanges {

namespace {

constexpr size_t kDescribedBytes = 100;

// Built by appending: GCC 12 warns falsely on chains of `text + number + text`.
std::string Say(std::initializer_list<std::string_view> parts) {
  // The parts are views, often of to_string temporaries that die with the calling expression, so
  // their text is copied into an owned string.
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

std::string SecondsRange() {
  return Say({"from ", std::to_string(kMinSeconds), " to ", std::to_string(kMaxSeconds), " seconds"});
}

// "" when every duration of a non-empty, not too long list is in range.
std::string CheckDurations(const std::vector<int>& list, const char* what) {
  if (list.empty() || list.size() > kMaxListSize)
    return Say({what, ": 1 to ", std::to_string(kMaxListSize), " durations"});
  // Both limits are themselves allowed.
  for (int d : list)
    if (d < kMinSeconds || d > kMaxSeconds) return Say({what, ": durations ", SecondsRange()});
  return "";
}

std::string CheckOdds(const std::vector<float>& list, const char* what) {
  if (list.empty() || list.size() > kMaxListSize)
    return Say({what, ": 1 to ", std::to_string(kMaxListSize), " odds"});
  double sum = 0;
  for (float p : list) {
    // Written as a negated range so that NaN fails too: every comparison with NaN is false, and
    // testing p < 0 or p > 1 would let it through.
    if (!(p >= 0 && p <= 1)) return Say({what, ": odds from 0 to 1"});
    sum += p;
  }
  // The odds need not add up to 1: the built-in list for coin level 10 sums to 0.991, which this
  // accepts. No entry is negative here, so a sum of 0 means all are 0.
  if (sum <= 0) return Say({what, ": odds that are not all 0"});
  return "";
}

std::optional<double> NumberInText(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be the number, so "12abc" and "12 " are rejected. from_chars does accept
  // "inf" and "nan", which is why the callers test for finite values.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string Check(const PopUpOffer& r) {
  if (r.offers.empty() || r.offers.size() > kMaxListSize)
    return Say({"offers: 1 to ", std::to_string(kMaxListSize), " offers"});
  for (const Offer& o : r.offers) {
    // An enum read from a number can hold a value with no member, so the range is tested on the
    // integer: 7 passes, 8 does not.
    const int kind = static_cast<int>(o.monetizationType);
    if (kind < 0 || kind >= kMonetizationTypeCount)
      return Say({"monetizationType: from 0 to ", std::to_string(kMonetizationTypeCount - 1)});
    if (auto e = CheckDurations(o.periodTimes, "periodTimes"); !e.empty()) return e;
    if (auto e = CheckDurations(o.waitingDurations, "waitingDurations"); !e.empty()) return e;
  }
  return "";
}

std::string Check(const Period& r) { return CheckDurations(r.durations, "durations"); }

std::string Check(const Probability& r) {
  if (r.coinMineStones.empty() || r.coinMineStones.size() > kMaxCoinLevel)
    return Say({"coinMineStones: 1 to ", std::to_string(kMaxCoinLevel), " milestones"});
  for (const CoinMilestones& m : r.coinMineStones) {
    if (m.coinLevel < 1 || m.coinLevel > kMaxCoinLevel)
      return Say({"coinLevel: from 1 to ", std::to_string(kMaxCoinLevel)});
    if (auto e = CheckOdds(m.possibilities, "possibilities"); !e.empty()) return e;
  }
  return "";
}

std::string Check(const DoubleKnifeTime& r) {
  if (r.durationWithoutAd < kMinSeconds || r.durationWithoutAd > kMaxSeconds ||
      r.durationWithAd < kMinSeconds || r.durationWithAd > kMaxSeconds)
    return Say({"durationWithoutAd and durationWithAd: ", SecondsRange()});
  return "";
}

std::string Check(const VipCustomerProbability& r) { return CheckOdds(r.probability, "probability"); }

std::string Check(const DefaultCurrencyCount& r) {
  // Unlike the other lists this one may be empty, and a shorter list than kCurrencyCount is
  // accepted.
  if (r.currency.size() > kCurrencyCount) return Say({"currency: at most ", std::to_string(kCurrencyCount), " counts"});
  for (int c : r.currency)
    if (c < 0 || c > kMaxCurrencyCount) return Say({"currency: counts from 0 to ", std::to_string(kMaxCurrencyCount)});
  return "";
}

std::optional<int> StrictInt(const nlohmann::json& v) {
  std::optional<double> n;
  // Must come before the signed case: is_number_integer is also true for unsigned values, and
  // 18446744073709551615 read as int64_t would turn into -1 and pass.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  if (v.is_number_float()) n = v.get<double>();
  else if (v.is_string()) n = NumberInText(v.get_ref<const std::string&>());
  // Accepts 3.0 and "3" as 3 but not 3.5. The limits are tested before the cast because converting
  // an out-of-range double to int is undefined.
  if (!n || !std::isfinite(*n) || *n != std::trunc(*n) || *n < std::numeric_limits<int>::min() ||
      *n > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<bool> StrictBool(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  // Only these three spellings of each word count; the numbers 0 and 1 and mixed forms such as
  // "tRUE" give nullopt.
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (s == "true" || s == "True" || s == "TRUE") return true;
    if (s == "false" || s == "False" || s == "FALSE") return false;
  }
  return std::nullopt;
}

std::optional<float> StrictFloat(const nlohmann::json& v) {
  std::optional<double> n;
  if (v.is_number()) n = v.get<double>();
  else if (v.is_string()) n = NumberInText(v.get_ref<const std::string&>());
  // Compared as a double before narrowing: 1e39 is finite there but lies beyond the largest float,
  // about 3.4e38.
  if (!n || !std::isfinite(*n) || std::fabs(*n) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*n);
}

// Invalid UTF-8 inside a string is replaced in the dump, so describing a bad value does not throw
// for that reason.
std::string Describe(const nlohmann::json& v) {
  // Remote values are bounded in depth when the file is read, so this dump
  // cannot run deep; it is cut for the log all the same.
  std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The limit excludes the dots, so a 150-byte dump becomes 103 bytes.
  if (text.size() > kDescribedBytes) text = text.substr(0, kDescribedBytes) + "...";
  return text;
}

}  // namespace TovmarGame::Managers::RemoteRanges
