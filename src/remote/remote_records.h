#pragma once
// The JSON records of the remote tuning values. Keys map to fields by name;
// a text whose shape does not match (a missing key, a value of the wrong
// type, not an object) is refused as a whole, so the caller can fall back to
// the built-in default text.
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/remote_config.h"
#include "remote/monetization_type.h"

namespace TovmarGame::Managers {

struct Offer {
  MonetizationType monetizationType = MonetizationType::AutoTap;
  std::vector<int> periodTimes;
  std::vector<int> waitingDurations;
};

struct PopUpOffer {
  std::vector<Offer> offers;
};

struct Period {
  std::vector<int> durations;
};

struct CoinMilestones {
  int coinLevel = 0;
  std::vector<float> possibilities;
};

struct Probability {
  std::vector<CoinMilestones> coinMineStones;
};

struct DoubleKnifeTime {
  int durationWithoutAd = 0;
  int durationWithAd = 0;
};

struct VipCustomerProbability {
  std::vector<float> probability;
};

struct DefaultCurrencyCount {
  std::vector<int> currency;
};

void from_json(const nlohmann::json& j, Offer& o);
void from_json(const nlohmann::json& j, PopUpOffer& r);
void from_json(const nlohmann::json& j, Period& r);
void from_json(const nlohmann::json& j, CoinMilestones& r);
void from_json(const nlohmann::json& j, Probability& r);
void from_json(const nlohmann::json& j, DoubleKnifeTime& r);
void from_json(const nlohmann::json& j, VipCustomerProbability& r);
void from_json(const nlohmann::json& j, DefaultCurrencyCount& r);

// The record of a JSON text, or nothing (with the reason in *error) when the
// text does not parse or has the wrong shape.
// Texts nested deeper than the remote config allows are refused unread.
template <class Record>
std::optional<Record> ParseRecord(std::string_view text, std::string* error = nullptr) {
  if (Platform::JsonNestingDepth(text) > Platform::RemoteConfig::kMaxDepth) {
    if (error) *error = "nested deeper than " + std::to_string(Platform::RemoteConfig::kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text).get<Record>();
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace TovmarGame::Managers
