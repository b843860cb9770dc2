#pragma once
// The built-in values of the remote tuning keys: what the game plays with
// when the remote configuration has nothing for a key, or something that
// cannot be read. The JSON texts are kept exactly as they were first tuned
// (the stray blanks in the lottery durations included). Constant-initialised,
// so any static initialiser may read them.
#include <string_view>

namespace TovmarGame::Utilities {

struct Defaults {
  static constexpr std::string_view RewardedPopUpPeriodTimeAndWaitingDuration =
      R"({"offers":[{"monetizationType":0,"periodTimes":[70],"waitingDurations":[60,60,60]},{"monetizationType":1,"periodTimes":[90],"waitingDurations":[60,60,60]},{"monetizationType":3,"periodTimes":[120],"waitingDurations":[60,60,60]},{"monetizationType":4,"periodTimes":[1200],"waitingDurations":[30, 30, 30]},{"monetizationType":7,"periodTimes":[350],"waitingDurations":[30,30,30]}]})";
  static constexpr std::string_view InterDurations =
      R"({"durations":[180,90,90]})";
  static constexpr std::string_view Probability =
      R"({"coinMineStones":[{"coinLevel":1,"possibilities":[1]},{"coinLevel":2,"possibilities":[1]},{"coinLevel":3,"possibilities":[1]},{"coinLevel":4,"possibilities":[0.95,0.05]},{"coinLevel":5,"possibilities":[0.9,0.05,0.05]},{"coinLevel":6,"possibilities":[0.85,0.075,0.075]},{"coinLevel":7,"possibilities":[0.8,0.1,0.07,0.03]},{"coinLevel":8,"possibilities":[0.75,0.1,0.1,0.05]},{"coinLevel":9,"possibilities":[0.7,0.12,0.08,0.0525,0.0325,0.015]},{"coinLevel":10,"possibilities":[0.7,0.1,0.08,0.06,0.03,0.02,0.001]},{"coinLevel":11,"possibilities":[0.6,0.125,0.1,0.075,0.05,0.03,0.02]},{"coinLevel":12,"possibilities":[0.6,0.125,0.1,0.05,0.05,0.03,0.02,0.015]},{"coinLevel":13,"possibilities":[0.5,0.2,0.1,0.06,0.05,0.04,0.03,0.02]},{"coinLevel":14,"possibilities":[0.4,0.15,0.12,0.01,0.08,0.06,0.05,0.04,0.01]},{"coinLevel":15,"possibilities":[0.4,0.15,0.12,0.01,0.08,0.06,0.05,0.04,0.01]}]})";
  static constexpr std::string_view SuperiorDurations =
      R"({"durations":[181,181,181]})";
  static constexpr std::string_view RandomSpawnerDurations =
      R"({"durations":[97,157,227]})";
  static constexpr std::string_view ColumnDurations =
      R"({"durations":[270,217,217]})";
  static constexpr std::string_view DoubleKnifeDurations =
      R"({"durationWithoutAd":10,"durationWithAd":40})";
  static constexpr std::string_view VipCustomerProbability =
      R"({"probability":[0.95,0.05]})";
  static constexpr std::string_view DefaultCurrencyCount =
      R"({"currency":[5,4,4,0,0,0,0,0,0,0,0,0,0,0]})";

  static constexpr bool InterIsActivate = true;
  static constexpr bool BannerIsActivate = true;
  static constexpr bool CoinOfferShowOnce = false;

  static constexpr int RateUsPopUpShowTime = 240;
  static constexpr int CoinOfferButtonWaitingDuration = 180;
  static constexpr int OfflineEarningInvalidHour = 3;
  static constexpr int CoinOfferStartedLevel = 2;
};

}  // namespace TovmarGame::Utilities
