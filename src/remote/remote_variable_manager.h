#pragma once
// The remote tuning values of the whole game, read once when the component
// is created. Every other component reads these public fields through
// Instance(); nobody else asks the remote configuration for these keys.
//
// Owns: the values. Listens to: nothing. Raises: nothing.
// Created before every other component of the scene (execution order), so
// creation steps elsewhere may already read it. Its creation step does not
// record it: the first Instance() access finds it.
#include <string_view>

#include "framework/singleton.h"
#include "remote/remote_records.h"

namespace Platform {
class RemoteConfig;
}

namespace TovmarGame::Managers {

class RemoteVariableManager : public Singleton<RemoteVariableManager> {
 public:
  PopUpOffer rewardedPopUpPeriodAndWaitingDuration;
  Period interDurations;
  bool interIsActivate = true;
  bool bannerIsActivate = true;
  int rateUsPopUpShowTime = 0;
  int coinOfferButtonWaitingDuration = 0;
  int offlineEarningInvalidHour = 0;
  bool showCoinPopUpOnce = false;
  int coinOfferStartedLevel = 0;
  Probability probability;
  Period superiorCoinDurations;
  Period randomCoinSpawnDurations;
  Period columnDurations;
  DoubleKnifeTime doubleKnifeDuration;
  int offlineEarningShowDuration = 0;
  int lotteryPriceMultiply = 0;
  int timeShowTheSecondSceneTutorial = 0;
  VipCustomerProbability vipCustomerProbability;
  DefaultCurrencyCount defaultCurrencyCount;
  float startDollarAmountForSecondScene = 0;

  void Awake() override;

  // Fills every field from a configuration, in the order of the key table.
  void ReadAll(const Platform::RemoteConfig& config);

  static constexpr std::string_view RewardedPopUpPeriodTimeAndWaitingDurationKey =
      "rewarded_pop_up_period_time_and_waiting_duration_key";
  static constexpr std::string_view InterDurationsKey = "inter_duration_key";
  static constexpr std::string_view InterIsActivateKey = "inter_is_activate_key";
  static constexpr std::string_view BannerIsActivateKey = "banner_is_activate_key";
  static constexpr std::string_view RateUsPopUpShowTimeKey = "rate_us_pop_up_show_time";
  static constexpr std::string_view CoinOfferButtonWaitingDurationKey = "coin_offer_button_waiting_duration_key";
  static constexpr std::string_view OfflineEarningInvalidHourKey = "offline_earning_invalid_hour_key";
  static constexpr std::string_view ShowCoinPopUpOnceKey = "show_coin_pop_up_once_key";
  static constexpr std::string_view CoinOfferStartedLevelKey = "coin_offer_started_level_key";
  static constexpr std::string_view CoinProbability = "coin_button_probability_key";
  static constexpr std::string_view SuperiorCoinDurationKey = "superior_coin_durations_key";
  static constexpr std::string_view RandomCoinSpawnDurationKey = "random_coin_spawn_durations_key";
  static constexpr std::string_view ColumnDurationKey = "column_durations_key";
  static constexpr std::string_view DoubleKnifeTimeKey = "double_knife_time_key";
  static constexpr std::string_view OfflineEarningShowDurationKey = "offline_earning_pop_up_show_duration";
  static constexpr std::string_view LotteryPriceMultiplyKey = "lottery_price_multiply_key";
  static constexpr std::string_view TimeShowTheSecondSceneTutorialKey = "v_2_time_show_the_second_scene_tutorial_key";
  static constexpr std::string_view VipCustomerProbabilityKey = "v_2_vip_customer_probability_key";
  static constexpr std::string_view DefaultCurrencyCountKey = "v_2_default_currency_count_key";
  static constexpr std::string_view StartDollarAmountForSecondSceneKey =
      "v_2_start_dollar_amount_for_second_scene_key";
};

}  // namespace TovmarGame::Managers
