#include "remote/remote_variable_manager.h"

#include <string>

#include "framework/utilities/tovmar_logger.h"
#include "platform/services/remote_config.h"
#include "remote/defaults.h"

namespace TovmarGame::Managers {

namespace {

using Utilities::Defaults;
using Utilities::TovmarLogger;

// A remote text that does not parse, or parses to another shape, must not
// take the game down: the key plays with its built-in text instead.
template <class Record>
Record ReadRecord(const Platform::RemoteConfig& config, std::string_view key, std::string_view fallback) {
  const std::string text = config.GetString(key, fallback);
  std::string error;
  if (auto record = ParseRecord<Record>(text, &error)) return *record;
  TovmarLogger::LogWarning("remote value \"" + std::string(key) + "\" is not usable (" + error +
                           "); using the built-in default");
  // The built-in texts always parse (a test holds them to it).
  return ParseRecord<Record>(fallback).value_or(Record{});
}

}  // namespace

void RemoteVariableManager::Awake() { ReadAll(Platform::RemoteConfig::Current()); }

void RemoteVariableManager::ReadAll(const Platform::RemoteConfig& config) {
  rewardedPopUpPeriodAndWaitingDuration = ReadRecord<PopUpOffer>(
      config, RewardedPopUpPeriodTimeAndWaitingDurationKey, Defaults::RewardedPopUpPeriodTimeAndWaitingDuration);
  interDurations = ReadRecord<Period>(config, InterDurationsKey, Defaults::InterDurations);
  interIsActivate = config.GetBool(InterIsActivateKey, Defaults::InterIsActivate);
  bannerIsActivate = config.GetBool(BannerIsActivateKey, Defaults::BannerIsActivate);
  rateUsPopUpShowTime = config.GetInt(RateUsPopUpShowTimeKey, Defaults::RateUsPopUpShowTime);
  coinOfferButtonWaitingDuration =
      config.GetInt(CoinOfferButtonWaitingDurationKey, Defaults::CoinOfferButtonWaitingDuration);
  offlineEarningInvalidHour = config.GetInt(OfflineEarningInvalidHourKey, Defaults::OfflineEarningInvalidHour);
  showCoinPopUpOnce = config.GetBool(ShowCoinPopUpOnceKey, Defaults::CoinOfferShowOnce);
  coinOfferStartedLevel = config.GetInt(CoinOfferStartedLevelKey, Defaults::CoinOfferStartedLevel);
  probability = ReadRecord<Probability>(config, CoinProbability, Defaults::Probability);
  superiorCoinDurations = ReadRecord<Period>(config, SuperiorCoinDurationKey, Defaults::SuperiorDurations);
  randomCoinSpawnDurations = ReadRecord<Period>(config, RandomCoinSpawnDurationKey, Defaults::RandomSpawnerDurations);
  columnDurations = ReadRecord<Period>(config, ColumnDurationKey, Defaults::ColumnDurations);
  doubleKnifeDuration = ReadRecord<DoubleKnifeTime>(config, DoubleKnifeTimeKey, Defaults::DoubleKnifeDurations);
  offlineEarningShowDuration = config.GetInt(OfflineEarningShowDurationKey, 5);
  lotteryPriceMultiply = config.GetInt(LotteryPriceMultiplyKey, 1);
  timeShowTheSecondSceneTutorial = config.GetInt(TimeShowTheSecondSceneTutorialKey, 20);
  vipCustomerProbability =
      ReadRecord<VipCustomerProbability>(config, VipCustomerProbabilityKey, Defaults::VipCustomerProbability);
  defaultCurrencyCount =
      ReadRecord<DefaultCurrencyCount>(config, DefaultCurrencyCountKey, Defaults::DefaultCurrencyCount);
  startDollarAmountForSecondScene = config.GetFloat(StartDollarAmountForSecondSceneKey, 0);
}

}  // namespace TovmarGame::Managers
