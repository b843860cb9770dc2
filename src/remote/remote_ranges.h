#pragma once
// The valid range of every remote tuning value. A value that parses but
// makes no sense for the game (a period of 0 or -5 seconds, an offer kind
// of 999, odds of 1e30, a hundred thousand currency counts) is refused like
// one that does not parse: the key plays with its built-in default.
//
// Each check returns "" when the value is usable, or what it should have
// been, for the one log line the refusal gets.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "remote/remote_records.h"

namespace TovmarGame::Managers::RemoteRanges {

// Durations in seconds: at least one second, at most one day.
constexpr int kMinSeconds = 1;
constexpr int kMaxSeconds = 24 * 3600;
// No list of the game has more entries than this.
constexpr size_t kMaxListSize = 64;
// The currencies of the shop, one count each.
constexpr size_t kCurrencyCount = 14;
constexpr int kMaxCurrencyCount = 1000;
// The highest coin level a milestone may name.
constexpr int kMaxCoinLevel = 100;

std::string Check(const PopUpOffer& r);
std::string Check(const Period& r);
std::string Check(const Probability& r);
std::string Check(const DoubleKnifeTime& r);
std::string Check(const VipCustomerProbability& r);
std::string Check(const DefaultCurrencyCount& r);

// Scalars, strictly: a whole number (or a text holding one) for an int, not
// `true`; `true`/`false` (or their texts) for a bool, not a number.
std::optional<int> StrictInt(const nlohmann::json& v);
std::optional<bool> StrictBool(const nlohmann::json& v);
std::optional<float> StrictFloat(const nlohmann::json& v);

// A short, bounded picture of a value for a log line.
std::string Describe(const nlohmann::json& v);

}  // namespace TovmarGame::Managers::RemoteRanges
