/*
 * Fills the manager's fields from a RemoteConfig in one pass, so that a bad value costs its own
 * key and leaves the others as configured. Awake runs ReadAll on the current configuration.
 * Records go through ReadRecord, which parses and then checks ranges; scalars go through ReadInt,
 * ReadBool or ReadFloat, which check the type strictly and, for numbers, inclusive bounds. An
 * absent key takes its default silently, while a refused one also logs a warning through Refuse.
 */
#include "remote/remote_variable_manager.h"

#include <string>

#include "framework/utilities/tovmar_logger.h"
#include "platform/services/remote_config.h"
#include "remote/defaults.h"
#include "remote/remote_ranges.h"

namespace TovmarGame::Managers {

namespace {

using Utilities::Defaults;
using Utilities::TovmarLogger;
namespace Ranges = RemoteRanges;

void Refuse(std::string_view key, const std::string& value, const std::string& why) {
  TovmarLogger::LogWarning("remote value \"" + std::string(key) + "\" = " + value + " is not usable (" + why +
                           "); using the built-in default");
}

// A remote text that does not parse, parses to another shape or holds
// values out of their range must not take the game down: the key plays
// with its built-in text instead.
template <class Record>
Record ReadRecord(const Platform::RemoteConfig& config, std::string_view key, std::string_view fallback) {
  if (config.HasKey(key)) {
    const std::string text = config.GetString(key, fallback);
    std::string error;
    if (auto record = ParseRecord<Record>(text, &error)) {
      // The one error string serves both failures: ParseRecord fills it when there is no record,
      // Check when the record is out of range, so Refuse below gets the right reason.
      error = Ranges::Check(*record);
      if (error.empty()) return *record;
    }
    // operator[] on a const json is undefined for a missing key, so this lookup relies on the
    // HasKey test above.
    Refuse(key, Ranges::Describe(config.values()[std::string(key)]), error);
  }
  // The built-in texts always parse and are in range (a test holds them to it).
  return ParseRecord<Record>(fallback).value_or(Record{});
}

// A missing key and a JSON null both give nullptr, so the scalar readers take the default for
// either without a warning. The pointer leads into config's own values, not to a copy.
const nlohmann::json* Value(const Platform::RemoteConfig& config, std::string_view key) {
  auto it = config.values().find(key);
  return it == config.values().end() || it->is_null() ? nullptr : &*it;
}

// Both bounds are inclusive, and fallback itself is not checked against them. With lo 1 and hi
// 86400, a remote 0 is logged and fallback is returned.
int ReadInt(const Platform::RemoteConfig& config, std::string_view key, int fallback, int lo, int hi) {
  const nlohmann::json* v = Value(config, key);
  if (!v) return fallback;
  if (auto n = Ranges::StrictInt(*v); n && *n >= lo && *n <= hi) return *n;
  Refuse(key, Ranges::Describe(*v), "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  return fallback;
}

bool ReadBool(const Platform::RemoteConfig& config, std::string_view key, bool fallback) {
  const nlohmann::json* v = Value(config, key);
  if (!v) return fallback;
  // This tests whether a bool was read, not its value, so a configured false is returned as false
  // and does not fall through to the default.
  if (auto b = Ranges::StrictBool(*v)) return *b;
  Refuse(key, Ranges::Describe(*v), "true or false");
  return fallback;
}

float ReadFloat(const Platform::RemoteConfig& config, std::string_view key, float fallback, float lo, float hi) {
  const nlohmann::json* v = Value(config, key);
  if (!v) return fallback;
  if (auto f = Ranges::StrictFloat(*v); f && *f >= lo && *f <= hi) return *f;
  // lo and hi convert implicitly to json here, so the bounds are printed the same way as the
  // refused value.
  Refuse(key, Ranges::Describe(*v), "a number from " + Ranges::Describe(lo) + " to " + Ranges::Describe(hi));
  return fallback;
}

constexpr int kDay = Ranges::kMaxSeconds;
// 365 * 24 = 8760, a bound in hours, unlike kDay, which is 86400 seconds.
constexpr int kYearOfHours = 365 * 24;
constexpr int kMaxLevel = 1000;
constexpr int kMaxMultiplier = 1000;
constexpr float kMaxStartDollars = 1e9f;

}  // namespace

void RemoteVariableManager::Awake() { ReadAll(Platform::RemoteConfig::Current()); }

// Every field is assigned on each call, so a second call keeps nothing of the earlier
// configuration: a key that has gone returns to its default.
void RemoteVariableManager::ReadAll(const Platform::RemoteConfig& config) {
  rewardedPopUpPeriodAndWaitingDuration = ReadRecord<PopUpOffer>(
      config, RewardedPopUpPeriodTimeAndWaitingDurationKey, Defaults::RewardedPopUpPeriodTimeAndWaitingDuration);
  interDurations = ReadRecord<Period>(config, InterDurationsKey, Defaults::InterDurations);
  interIsActivate = ReadBool(config, InterIsActivateKey, Defaults::InterIsActivate);
  bannerIsActivate = ReadBool(config, BannerIsActivateKey, Defaults::BannerIsActivate);
  // Zero is accepted here and reaches Invoke in GameManager::Start as the delay; the waiting
  // duration below must be at least 1.
  rateUsPopUpShowTime = ReadInt(config, RateUsPopUpShowTimeKey, Defaults::RateUsPopUpShowTime, 0, kDay);
  coinOfferButtonWaitingDuration =
      ReadInt(config, CoinOfferButtonWaitingDurationKey, Defaults::CoinOfferButtonWaitingDuration, 1, kDay);
  offlineEarningInvalidHour =
      ReadInt(config, OfflineEarningInvalidHourKey, Defaults::OfflineEarningInvalidHour, 0, kYearOfHours);
  showCoinPopUpOnce = ReadBool(config, ShowCoinPopUpOnceKey, Defaults::CoinOfferShowOnce);
  coinOfferStartedLevel = ReadInt(config, CoinOfferStartedLevelKey, Defaults::CoinOfferStartedLevel, 0, kMaxLevel);
  probability = ReadRecord<Probability>(config, CoinProbability, Defaults::Probability);
  superiorCoinDurations = ReadRecord<Period>(config, SuperiorCoinDurationKey, Defaults::SuperiorDurations);
  randomCoinSpawnDurations = ReadRecord<Period>(config, RandomCoinSpawnDurationKey, Defaults::RandomSpawnerDurations);
  columnDurations = ReadRecord<Period>(config, ColumnDurationKey, Defaults::ColumnDurations);
  doubleKnifeDuration = ReadRecord<DoubleKnifeTime>(config, DoubleKnifeTimeKey, Defaults::DoubleKnifeDurations);
  // The fallbacks 5, 1 and 20 of this and the next two reads are literals here, not entries of
  // Defaults.
  offlineEarningShowDuration = ReadInt(config, OfflineEarningShowDurationKey, 5, 1, 3600);
  lotteryPriceMultiply = ReadInt(config, LotteryPriceMultiplyKey, 1, 1, kMaxMultiplier);
  timeShowTheSecondSceneTutorial = ReadInt(config, TimeShowTheSecondSceneTutorialKey, 20, 0, kDay);
  vipCustomerProbability =
      ReadRecord<VipCustomerProbability>(config, VipCustomerProbabilityKey, Defaults::VipCustomerProbability);
  defaultCurrencyCount =
      ReadRecord<DefaultCurrencyCount>(config, DefaultCurrencyCountKey, Defaults::DefaultCurrencyCount);
  startDollarAmountForSecondScene =
      ReadFloat(config, StartDollarAmountForSecondSceneKey, 0, 0, kMaxStartDollars);
}

}  // namespace TovmarGame::Managers
