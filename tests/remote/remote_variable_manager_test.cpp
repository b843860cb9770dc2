/*
 * Checks how remote configuration becomes the game's tuning values and what happens when it is
 * unusable. Read() feeds a JSON text through a RemoteConfig into a manager, whose fields the tests
 * then compare. Records such as durations arrive as JSON text inside a string, so they are parsed
 * a second time, while plain numbers and switches are taken directly. A value must parse and then
 * be in range; if either fails, its key alone takes the built-in default. The tests pin those
 * defaults first, since the others lean on them.
 */
#include "remote/remote_variable_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/remote_config.h"
#include "remote/defaults.h"
#include "remote/remote_ranges.h"

namespace {

using namespace TovmarGame::Managers;
using TovmarGame::Utilities::Defaults;

// The built-in texts are tuning data: a changed blank is a changed default.
TEST(RemoteDefaults, TextsAreKeptExactly) {
  // The comparison is by character, not by parsed value. The offer of type 4 has blanks in [30,
  // 30, 30] where its neighbours have none, so running these texts through a formatter fails the
  // test although the numbers stay the same.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {Defaults::RewardedPopUpPeriodTimeAndWaitingDuration,
       R"({"offers":[{"monetizationType":0,"periodTimes":[70],"waitingDurations":[60,60,60]},{"monetizationType":1,"periodTimes":[90],"waitingDurations":[60,60,60]},{"monetizationType":3,"periodTimes":[120],"waitingDurations":[60,60,60]},{"monetizationType":4,"periodTimes":[1200],"waitingDurations":[30, 30, 30]},{"monetizationType":7,"periodTimes":[350],"waitingDurations":[30,30,30]}]})"},
      {Defaults::InterDurations,
       R"({"durations":[180,90,90]})"},
      {Defaults::Probability,
       R"({"coinMineStones":[{"coinLevel":1,"possibilities":[1]},{"coinLevel":2,"possibilities":[1]},{"coinLevel":3,"possibilities":[1]},{"coinLevel":4,"possibilities":[0.95,0.05]},{"coinLevel":5,"possibilities":[0.9,0.05,0.05]},{"coinLevel":6,"possibilities":[0.85,0.075,0.075]},{"coinLevel":7,"possibilities":[0.8,0.1,0.07,0.03]},{"coinLevel":8,"possibilities":[0.75,0.1,0.1,0.05]},{"coinLevel":9,"possibilities":[0.7,0.12,0.08,0.0525,0.0325,0.015]},{"coinLevel":10,"possibilities":[0.7,0.1,0.08,0.06,0.03,0.02,0.001]},{"coinLevel":11,"possibilities":[0.6,0.125,0.1,0.075,0.05,0.03,0.02]},{"coinLevel":12,"possibilities":[0.6,0.125,0.1,0.05,0.05,0.03,0.02,0.015]},{"coinLevel":13,"possibilities":[0.5,0.2,0.1,0.06,0.05,0.04,0.03,0.02]},{"coinLevel":14,"possibilities":[0.4,0.15,0.12,0.01,0.08,0.06,0.05,0.04,0.01]},{"coinLevel":15,"possibilities":[0.4,0.15,0.12,0.01,0.08,0.06,0.05,0.04,0.01]}]})"},
      {Defaults::SuperiorDurations,
       R"({"durations":[181,181,181]})"},
      {Defaults::RandomSpawnerDurations,
       R"({"durations":[97,157,227]})"},
      {Defaults::ColumnDurations,
       R"({"durations":[270,217,217]})"},
      {Defaults::DoubleKnifeDurations,
       R"({"durationWithoutAd":10,"durationWithAd":40})"},
      {Defaults::VipCustomerProbability,
       R"({"probability":[0.95,0.05]})"},
      {Defaults::DefaultCurrencyCount,
       R"({"currency":[5,4,4,0,0,0,0,0,0,0,0,0,0,0]})"},
  };
  for (const auto& [stored, expected] : rows) EXPECT_EQ(stored, expected);
}

// The helpers need neither an engine nor a scene: ReadAll() is called by hand on a manager that
// belongs to no game object. The last test covers the ordinary way of creation.
class RemoteVariableManagerTest : public ::testing::Test {
 protected:
  // Read outside any scene: the values depend on the configuration only.
  static std::unique_ptr<RemoteVariableManager> Read(std::string_view remoteJson) {
    // The configuration is gone when this function returns, so the manager must have copied what
    // it needs by then.
    Platform::RemoteConfig config;
    config.LoadText(remoteJson);
    auto manager = std::make_unique<RemoteVariableManager>();
    manager->ReadAll(config);
    return manager;
  }
  static bool LoggedAbout(std::string_view key) {
    // Searches the recent lines for the key as a substring. The log is shared by the whole
    // process, so a caller clears it first or may find a line from an earlier read.
    for (const auto& line : Platform::Log::Recent())
      if (line.text.find(key) != std::string::npos) return true;
    return false;
  }
};

TEST_F(RemoteVariableManagerTest, NoRemoteValuesGiveTheTable) {
  const auto mp = Read("{}");
  const RemoteVariableManager& m = *mp;
  const auto& offers = m.rewardedPopUpPeriodAndWaitingDuration.offers;
  ASSERT_EQ(offers.size(), 5u);
  // The three arrays run in step with the offers: index 3 is type 4, with a period of 1200 and
  // durations of 30. The kinds skip numbers, so the position of an offer is not its type.
  const int kinds[] = {0, 1, 3, 4, 7};
  const int periods[] = {70, 90, 120, 1200, 350};
  const int firstDurations[] = {60, 60, 60, 30, 30};
  for (size_t i = 0; i < offers.size(); ++i) {
    EXPECT_EQ(static_cast<int>(offers[i].monetizationType), kinds[i]);
    EXPECT_EQ(offers[i].periodTimes, std::vector<int>{periods[i]});
    // Parentheses matter: (3, 60) makes three elements of 60, while braces would make the two
    // elements 3 and 60.
    EXPECT_EQ(offers[i].waitingDurations, std::vector<int>(3, firstDurations[i]));
  }
  EXPECT_EQ(m.interDurations.durations, (std::vector<int>{180, 90, 90}));
  EXPECT_TRUE(m.interIsActivate);
  EXPECT_TRUE(m.bannerIsActivate);
  // The single numbers and switches are not among the texts compared in TextsAreKeptExactly, so
  // this test is where their defaults are pinned.
  EXPECT_EQ(m.rateUsPopUpShowTime, 240);
  EXPECT_EQ(m.coinOfferButtonWaitingDuration, 180);
  EXPECT_EQ(m.offlineEarningInvalidHour, 3);
  EXPECT_FALSE(m.showCoinPopUpOnce);
  EXPECT_EQ(m.coinOfferStartedLevel, 2);
  ASSERT_EQ(m.probability.coinMineStones.size(), 15u);
  // The list starts at level 1, so index 3 holds level 4 and index 14 holds level 15 with its nine
  // possibilities.
  EXPECT_EQ(m.probability.coinMineStones[3].coinLevel, 4);
  EXPECT_EQ(m.probability.coinMineStones[3].possibilities, (std::vector<float>{0.95f, 0.05f}));
  EXPECT_EQ(m.probability.coinMineStones[14].possibilities.size(), 9u);
  EXPECT_EQ(m.superiorCoinDurations.durations, (std::vector<int>{181, 181, 181}));
  EXPECT_EQ(m.randomCoinSpawnDurations.durations, (std::vector<int>{97, 157, 227}));
  EXPECT_EQ(m.columnDurations.durations, (std::vector<int>{270, 217, 217}));
  EXPECT_EQ(m.doubleKnifeDuration.durationWithoutAd, 10);
  EXPECT_EQ(m.doubleKnifeDuration.durationWithAd, 40);
  EXPECT_EQ(m.offlineEarningShowDuration, 5);
  EXPECT_EQ(m.lotteryPriceMultiply, 1);
  EXPECT_EQ(m.timeShowTheSecondSceneTutorial, 20);
  EXPECT_EQ(m.vipCustomerProbability.probability, (std::vector<float>{0.95f, 0.05f}));
  EXPECT_EQ(m.defaultCurrencyCount.currency, (std::vector<int>{5, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.startDollarAmountForSecondScene, 0.0f);
}

TEST_F(RemoteVariableManagerTest, RemoteValuesOverrideTheirKeysOnly) {
  // Shows both forms side by side: the durations are an escaped JSON text, the other three are
  // plain values. Each differs from its default (180, 90, 90; 1; true; 0), so a value that was
  // ignored would be noticed.
  const auto mp = Read(R"({"inter_duration_key": "{\"durations\":[60]}",
                                           "lottery_price_multiply_key": 3,
                                           "inter_is_activate_key": false,
                                           "v_2_start_dollar_amount_for_second_scene_key": 12.5})");
  const RemoteVariableManager& m = *mp;
  EXPECT_EQ(m.interDurations.durations, std::vector<int>{60});
  EXPECT_EQ(m.lotteryPriceMultiply, 3);
  EXPECT_FALSE(m.interIsActivate);
  // 12.5 has an exact float form, so plain equality is enough.
  EXPECT_EQ(m.startDollarAmountForSecondScene, 12.5f);
  // No remote value was given for this key.
  EXPECT_EQ(m.columnDurations.durations, (std::vector<int>{270, 217, 217}));
}

// Each text is broken in a different way; each falls back to its own default.
TEST_F(RemoteVariableManagerTest, UnusableJsonTextsFallBackWithALogLine) {
  // All six arrive as well-formed strings in the outer document and break at the second parse or
  // when the fields are converted. 1e20 is a valid JSON number but too large for an int, and 1e300
  // is too large for a float, so the conversion has to check before it narrows.
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"inter_duration_key", "{\"durations\":[60"},                       // does not parse
      {"column_durations_key", "[1,2,3]"},                                 // not an object
      {"superior_coin_durations_key", "{\"durations\":\"60\"}"},          // wrong field type
      {"double_knife_time_key", "{\"durationWithAd\":40}"},                // field missing
      {"random_coin_spawn_durations_key", "{\"durations\":[1e20]}"},       // out of int range
      {"v_2_vip_customer_probability_key", "{\"probability\":[1e300]}"},  // out of float range
  };
  for (const auto& c : cases) {
    Platform::Log::Clear();
    // Building the document with the library escapes the quotes inside the text, so the outer JSON
    // stays well formed even where the inner text is cut off.
    const std::string remote = nlohmann::json{{c.key, c.text}}.dump();
    const auto mp = Read(remote);
    const RemoteVariableManager& m = *mp;
    EXPECT_TRUE(LoggedAbout(c.key)) << c.key;
    // All the records are checked in every round, not just the broken one, so damage that spreads
    // to another key is caught too.
    EXPECT_EQ(m.interDurations.durations, (std::vector<int>{180, 90, 90})) << c.key;
    EXPECT_EQ(m.columnDurations.durations, (std::vector<int>{270, 217, 217})) << c.key;
    EXPECT_EQ(m.superiorCoinDurations.durations, (std::vector<int>{181, 181, 181})) << c.key;
    EXPECT_EQ(m.randomCoinSpawnDurations.durations, (std::vector<int>{97, 157, 227})) << c.key;
    // The broken text has a durationWithAd of 40, which equals the default. The field it leaves
    // out is the one that shows the whole record was replaced.
    EXPECT_EQ(m.doubleKnifeDuration.durationWithoutAd, 10) << c.key;
    EXPECT_EQ(m.vipCustomerProbability.probability, (std::vector<float>{0.95f, 0.05f})) << c.key;
  }
}

// Values that parse but make no sense: each key takes its own default with
// one log line, and every other key keeps the remote value it was given.
TEST_F(RemoteVariableManagerTest, NonsenseValuesTakeTheirKeysDefault) {
  // Records are strings holding JSON, single values are JSON values of various types. Types are
  // strict: true is not the number 1, 0 and 1 are not switches, and 2.5 is not rounded to a whole
  // number. Range is a separate matter: each 1e30 fits in a float, yet the list is refused, as are
  // empty lists, a negative possibility beside a good one, and possibilities that are all zero.
  // Offer types outside the known ones are refused in both directions, 999 and -1.
  const struct {
    const char* key;
    nlohmann::json value;
  } cases[] = {
      {"inter_duration_key", R"({"durations":[]})"},
      {"inter_duration_key", R"({"durations":[0]})"},
      {"column_durations_key", R"({"durations":[-5]})"},
      {"superior_coin_durations_key", R"({"durations":[86401]})"},
      {"rewarded_pop_up_period_time_and_waiting_duration_key",
       R"({"offers":[{"monetizationType":999,"periodTimes":[70],"waitingDurations":[60]}]})"},
      {"rewarded_pop_up_period_time_and_waiting_duration_key",
       R"({"offers":[{"monetizationType":-1,"periodTimes":[70],"waitingDurations":[60]}]})"},
      {"rewarded_pop_up_period_time_and_waiting_duration_key",
       R"({"offers":[{"monetizationType":0,"periodTimes":[],"waitingDurations":[60]}]})"},
      {"rewarded_pop_up_period_time_and_waiting_duration_key", R"({"offers":[]})"},
      {"coin_button_probability_key", R"({"coinMineStones":[{"coinLevel":1,"possibilities":[]}]})"},
      {"coin_button_probability_key", R"({"coinMineStones":[{"coinLevel":1,"possibilities":[-1,2]}]})"},
      {"coin_button_probability_key", R"({"coinMineStones":[{"coinLevel":1,"possibilities":[1e30,1e30]}]})"},
      {"coin_button_probability_key", R"({"coinMineStones":[{"coinLevel":0,"possibilities":[1]}]})"},
      {"coin_button_probability_key", R"({"coinMineStones":[]})"},
      {"v_2_vip_customer_probability_key", R"({"probability":[0,0]})"},
      {"v_2_vip_customer_probability_key", R"({"probability":[1.5]})"},
      {"double_knife_time_key", R"({"durationWithoutAd":0,"durationWithAd":40})"},
      {"v_2_default_currency_count_key", nlohmann::json{{"currency", std::vector<int>(100000, 1)}}.dump()},
      {"v_2_default_currency_count_key", R"({"currency":[5,-4]})"},
      {"rate_us_pop_up_show_time", true},
      {"rate_us_pop_up_show_time", -1},
      {"rate_us_pop_up_show_time", 2.5},
      {"coin_offer_button_waiting_duration_key", 0},
      {"lottery_price_multiply_key", "1e9"},
      {"inter_is_activate_key", 0},
      {"inter_is_activate_key", 1},
      {"banner_is_activate_key", "yes"},
      {"v_2_start_dollar_amount_for_second_scene_key", -1},
      {"v_2_start_dollar_amount_for_second_scene_key", true},
  };
  // Read once from an empty configuration, so the comparisons below follow the built-in texts
  // instead of repeating them.
  const auto defaults = Read("{}");
  for (const auto& c : cases) {
    // Cut to 80 characters because the currency case alone holds 100,000 entries.
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump().substr(0, 80));
    Platform::Log::Clear();
    // A good value beside the bad one must survive it.
    nlohmann::json remote = {{"offline_earning_invalid_hour_key", 7}};
    // Added as a second key, so the document holds one bad and one good value. The good one is 7
    // where the default is 3, so its survival can be seen.
    remote[c.key] = c.value;
    const auto m = Read(remote.dump());
    size_t lines = 0;
    // A bool adds 0 or 1, which makes this the number of lines that mention the key. It must be
    // exactly one: a silent fallback fails, and so does a repeated message.
    for (const auto& line : Platform::Log::Recent()) lines += line.text.find(c.key) != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(m->offlineEarningInvalidHour, 7);
    // One key is bad per round, yet all the fields are compared, so the same checks serve every
    // row of the table.
    EXPECT_EQ(m->interDurations.durations, defaults->interDurations.durations);
    EXPECT_EQ(m->columnDurations.durations, defaults->columnDurations.durations);
    EXPECT_EQ(m->superiorCoinDurations.durations, defaults->superiorCoinDurations.durations);
    EXPECT_EQ(m->rewardedPopUpPeriodAndWaitingDuration.offers.size(), 5u);
    EXPECT_EQ(m->probability.coinMineStones.size(), 15u);
    EXPECT_EQ(m->vipCustomerProbability.probability, defaults->vipCustomerProbability.probability);
    EXPECT_EQ(m->doubleKnifeDuration.durationWithoutAd, 10);
    EXPECT_EQ(m->defaultCurrencyCount.currency, defaults->defaultCurrencyCount.currency);
    EXPECT_EQ(m->rateUsPopUpShowTime, 240);
    EXPECT_EQ(m->coinOfferButtonWaitingDuration, 180);
    EXPECT_EQ(m->lotteryPriceMultiply, 1);
    EXPECT_TRUE(m->interIsActivate);
    EXPECT_TRUE(m->bannerIsActivate);
    EXPECT_EQ(m->startDollarAmountForSecondScene, 0.0f);
  }
}

TEST_F(RemoteVariableManagerTest, SensibleValuesInEveryFormAreTaken) {
  // The accepted counterparts of the refused forms above: a whole number written as text, a float
  // without a fraction (4.0 becomes 4), and a switch as the text "false" or as a plain bool.
  const auto m = Read(R"({"rate_us_pop_up_show_time": "300", "lottery_price_multiply_key": 4.0,
                          "inter_is_activate_key": "false", "banner_is_activate_key": false,
                          "v_2_default_currency_count_key": "{\"currency\":[1,2]}"})");
  EXPECT_EQ(m->rateUsPopUpShowTime, 300);
  EXPECT_EQ(m->lotteryPriceMultiply, 4);
  EXPECT_FALSE(m->interIsActivate);
  EXPECT_FALSE(m->bannerIsActivate);
  EXPECT_EQ(m->defaultCurrencyCount.currency, (std::vector<int>{1, 2}));
}

// A bad byte in one value, a value nested 100,000 deep in another: the keys
// around them keep what the file gave them.
TEST_F(RemoteVariableManagerTest, OneHostileValueLeavesTheOthers) {
  // A parser that calls itself once per bracket would go 100,000 calls deep here and could run out
  // of stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The byte 0xff cannot occur in UTF-8. The literal is split after \xff because the following 0
  // would otherwise be read as a further hex digit of the same escape. The nesting is placed
  // twice: inside a string for column_durations_key, where the second parse meets it, and bare for
  // double_knife_time_key, where the parse of the whole document does.
  const std::string text = "{\"inter_duration_key\": \"{\\\"durations\\\":[6\xff" "0]}\","
                           " \"column_durations_key\": \"" + deep + "\","
                           " \"double_knife_time_key\": " + deep + ","
                           " \"lottery_price_multiply_key\": 3, \"rate_us_pop_up_show_time\": 7}";
  const auto m = Read(text);
  // These two keys come after the damaged ones in the text, so reading must carry on past each bad
  // value instead of stopping there.
  EXPECT_EQ(m->lotteryPriceMultiply, 3);
  EXPECT_EQ(m->rateUsPopUpShowTime, 7);
  EXPECT_EQ(m->interDurations.durations, (std::vector<int>{180, 90, 90}));
  EXPECT_EQ(m->columnDurations.durations, (std::vector<int>{270, 217, 217}));
  EXPECT_EQ(m->doubleKnifeDuration.durationWithAd, 40);
}

TEST_F(RemoteVariableManagerTest, BuiltInDefaultsAreInRange) {
  namespace R = RemoteRanges;
  // Check() gives an empty text for a record that is in range. The defaults replace refused
  // values, so they have to meet the same limits themselves; whoever changes a default or narrows
  // a range learns here if the two no longer agree.
  EXPECT_EQ(R::Check(*ParseRecord<PopUpOffer>(Defaults::RewardedPopUpPeriodTimeAndWaitingDuration)), "");
  // These four share the Period record and therefore one check; the text itself is printed to tell
  // which one failed.
  for (auto text : {Defaults::InterDurations, Defaults::SuperiorDurations, Defaults::RandomSpawnerDurations,
                    Defaults::ColumnDurations})
    EXPECT_EQ(R::Check(*ParseRecord<Period>(text)), "") << text;
  EXPECT_EQ(R::Check(*ParseRecord<Probability>(Defaults::Probability)), "");
  EXPECT_EQ(R::Check(*ParseRecord<DoubleKnifeTime>(Defaults::DoubleKnifeDurations)), "");
  EXPECT_EQ(R::Check(*ParseRecord<VipCustomerProbability>(Defaults::VipCustomerProbability)), "");
  EXPECT_EQ(R::Check(*ParseRecord<DefaultCurrencyCount>(Defaults::DefaultCurrencyCount)), "");
}

TEST_F(RemoteVariableManagerTest, IsCreatedFromTheEnginesRemoteConfig) {
  Platform::Engine engine;
  // Loaded before the component is added, because the manager reads the configuration as it is
  // created and nobody calls ReadAll() here.
  Platform::RemoteConfig::Current().LoadText(R"({"rate_us_pop_up_show_time": 7})");
  Platform::Scene* scene = engine.CreateScene("Game");
  engine.SetActiveScene(scene);
  auto* m = scene->CreateGameObject("RemoteVariableManager")->AddComponent<RemoteVariableManager>();
  // 7 instead of the default 240 proves that the engine's configuration was the one read.
  EXPECT_EQ(m->rateUsPopUpShowTime, 7);
  EXPECT_EQ(RemoteVariableManager::Instance(), m);
}

}  // namespace
