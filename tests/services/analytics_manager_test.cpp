/*
 * Sends analytics events and reads back the JSON lines they leave in the analytics file. Lines
 * from the analytics manager are looked up under the service name "main", those from the beacon
 * controller under "second". Level events reach the manager through the level channels once a test
 * has called Wire. Without that call, a level load leaves no "main" line and direct SendEvent
 * calls still do.
 */
#include "services/analytics_manager.h"

#include <gtest/gtest.h>

#include "content/game_services.h"
#include "services/beacon_controller.h"
#include "services/level_fixture.h"

namespace {

using Game::Scripts::Play::BeaconController;
using TovmarGame::Managers::AnalyticsManager;

class AnalyticsManagerTest : public ServicesTesting::LevelFixture {
 protected:
  // The manager as the scene wires it: on the load, success and fail channels.
  AnalyticsManager* Wire() {
    Platform::GameObject* go = scene_->CreateGameObject("AnalyticsManager");
    auto* analytics = go->AddComponent<AnalyticsManager>();
    Content::Listen(go, &Channels().onLevelLoad, [analytics] { analytics->OnLevelLoad(); });
    Content::Listen(go, &Channels().onLevelSuccess, [analytics] { analytics->OnLevelSuccess(); });
    Content::Listen(go, &Channels().onLevelFail, [analytics] { analytics->OnLevelFail(); });
    return analytics;
  }
};

TEST_F(AnalyticsManagerTest, LevelEventsCarryTheDisplayedNumberAndOtherEventsTheIndex) {
  // Wiring comes before the levels start, because StartLevels already raises the first load, and
  // its level_started has to be the first line.
  AnalyticsManager* analytics = Wire();
  LevelManager* levels = StartLevels();
  analytics->SendEvent("journey_started");
  levels->SuccessCurrentLevel();
  levels->LoadNextLevel();
  Frames(2);
  // The second level is loaded by now, so this event carries index 1, while the level_started just
  // before it carries the displayed number 2.
  analytics->SendEvent("offer_shown_event", {{"offer_shown_event", "AutoTap"}});
  levels->FailCurrentLevel();

  auto lines = AnalyticsLines("main");
  ASSERT_EQ(lines.size(), 6u);
  const struct {
    const char* event;
    int level;
  } expected[] = {{"level_started", 1},   {"journey_started", 0},   {"level_completed", 1},
                  {"level_started", 2},   {"offer_shown_event", 1}, {"level_failed", 2}};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]["event"], expected[i].event);
    EXPECT_EQ(lines[i]["level"], expected[i].level);
  }
  EXPECT_TRUE(lines[1]["params"].empty());
  EXPECT_EQ(lines[4]["params"]["offer_shown_event"], "AutoTap");
}

TEST_F(AnalyticsManagerTest, ParametersKeepTheSendersOrder) {
  StartLevels();
  AnalyticsManager::Instance()->SendEvent(
      "journey_completed", {{"Total Currency", "12.5"}, {"Play Time", "0.25"}, {"A", "1"}});
  auto lines = AnalyticsLines("main");
  ASSERT_EQ(lines.size(), 1u);
  std::vector<std::string> keys;
  // The lines are parsed as ordered_json, which keeps insertion order. The plain json type sorts
  // its keys and would give "A" first whatever the sender did.
  for (auto it = lines[0]["params"].begin(); it != lines[0]["params"].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Total Currency", "Play Time", "A"}));
}

TEST_F(AnalyticsManagerTest, ABeaconEventKeepsItsParametersType) {
  BeaconController* beacon = BeaconController::Instance();
  beacon->CreateBeaconEvent("offer_claimed_event", "Lottery", 1);
  beacon->CreateBeaconEvent("rw_tapped", "rw_tapped", "auto_tap");
  auto lines = AnalyticsLines("second");
  ASSERT_EQ(lines.size(), 2u);
  // The type is checked on its own, since a JSON 1.0 would also compare equal to 1.
  EXPECT_TRUE(lines[0]["params"]["Lottery"].is_number_integer());
  EXPECT_EQ(lines[0]["params"]["Lottery"], 1);
  EXPECT_TRUE(lines[1]["params"]["rw_tapped"].is_string());
  EXPECT_EQ(lines[1]["params"]["rw_tapped"], "auto_tap");
  EXPECT_FALSE(lines[0].contains("level"));
}

}  // namespace
