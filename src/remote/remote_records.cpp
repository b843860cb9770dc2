/*
 * Turns parsed JSON into the tuning records and throws a json type_error naming the refused value
 * when a shape does not match. nlohmann's get<Record>() finds each from_json by overload, so
 * records nest: PopUpOffer pulls in Offer, Probability pulls in CoinMilestones. A missing key
 * throws from at(), a wrong type from Refuse, and ParseRecord turns both into an empty optional.
 * Shapes and number widths are settled here; whether a value suits the game is left to
 * RemoteRanges::Check.
 */
#include "remote/remote_records.h"

#include <cfloat>
#include <climits>

namespace TovmarGame::Managers {

namespace {

using nlohmann::json;

// The refused value is named by its type and, when short, its text: the
// message goes to the log and must stay a line.
[[noreturn]] void Refuse(const json& value, const char* expected) {
  std::string got = value.type_name();
  if (value.is_primitive()) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    got += " " + text;
  }
  throw json::type_error::create(302, std::string("expected ") + expected + ", got " + got, &value);
}

// Out-of-range numbers would make the conversion undefined, so they refuse
// the text like any other wrong shape.
int ToInt(const json& v) {
  // The parser stores whole numbers without a minus sign as unsigned and negative ones as signed,
  // hence two branches. 2147483648 fails here, skips the signed branch and is refused; 5.0 is
  // stored as a float and is refused too.
  if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(v.get<uint64_t>());
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    const int64_t n = v.get<int64_t>();
    if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
  }
  Refuse(v, "a 32-bit integer");
}

float ToFloat(const json& v) {
  if (!v.is_number()) Refuse(v, "a number");
  const double d = v.get<double>();
  // The negated form also refuses NaN, for which both comparisons are false. 1e39 fits a double
  // but exceeds FLT_MAX.
  if (!(d >= -FLT_MAX && d <= FLT_MAX)) Refuse(v, "a 32-bit float");
  return static_cast<float>(d);
}

template <class T, class Convert>
void ReadList(const json& j, const char* key, std::vector<T>& out, Convert convert) {
  const json& list = j.at(key);
  if (!list.is_array()) Refuse(list, "an array");
  // If an item fails to convert, the throw leaves out partly filled; get<Record>() then never
  // returns that record.
  out.clear();
  out.reserve(list.size());
  for (const json& item : list) out.push_back(convert(item));
}

void ReadInts(const json& j, const char* key, std::vector<int>& out) { ReadList(j, key, out, ToInt); }
void ReadFloats(const json& j, const char* key, std::vector<float>& out) { ReadList(j, key, out, ToFloat); }

template <class Record>
void ReadRecords(const json& j, const char* key, std::vector<Record>& out) {
  ReadList(j, key, out, [](const json& item) { return item.get<Record>(); });
}

void RequireObject(const json& j) {
  if (!j.is_object()) Refuse(j, "an object");
}

}  // namespace

void from_json(const json& j, Offer& o) {
  RequireObject(j);
  // Any int passes the cast, even 999; the range of offer kinds belongs to the later range check.
  o.monetizationType = static_cast<MonetizationType>(ToInt(j.at("monetizationType")));
  ReadInts(j, "periodTimes", o.periodTimes);
  ReadInts(j, "waitingDurations", o.waitingDurations);
}

void from_json(const json& j, PopUpOffer& r) {
  RequireObject(j);
  ReadRecords(j, "offers", r.offers);
}

void from_json(const json& j, Period& r) {
  RequireObject(j);
  ReadInts(j, "durations", r.durations);
}

void from_json(const json& j, CoinMilestones& r) {
  RequireObject(j);
  r.coinLevel = ToInt(j.at("coinLevel"));
  ReadFloats(j, "possibilities", r.possibilities);
}

void from_json(const json& j, Probability& r) {
  RequireObject(j);
  ReadRecords(j, "coinMineStones", r.coinMineStones);
}

void from_json(const json& j, DoubleKnifeTime& r) {
  RequireObject(j);
  r.durationWithoutAd = ToInt(j.at("durationWithoutAd"));
  r.durationWithAd = ToInt(j.at("durationWithAd"));
}

void from_json(const json& j, VipCustomerProbability& r) {
  RequireObject(j);
  ReadFloats(j, "probability", r.probability);
}

void from_json(const json& j, DefaultCurrencyCount& r) {
  RequireObject(j);
  ReadInts(j, "currency", r.currency);
}

}  // namespace TovmarGame::Managers
