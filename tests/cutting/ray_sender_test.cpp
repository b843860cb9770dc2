/*
 * Taps the advertisement coin and the column in the running game scene and follows each claim to
 * its end. A touch is aimed through the main camera, the tap opens an advertisement, and its
 * outcome decides whether the reward is given. The claim count must then agree in the preferences
 * and in the analytics file. The tests share a remote setup that brings the offers early.
 */
#include "cutting/ray_sender.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/game_scene_fixture.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "cutting/rope_controller.h"
#include "merge/slot_grid_generator.h"
#include "offers/column_ads_object_sprites.h"
#include "platform/core/game_object.h"
#include "platform/input/input_module.h"
#include "platform/services/ad_network.h"
#include "platform/services/progress_stores.h"
#include "platform/render/camera.h"
#include "remote/ads_manager.h"

namespace {

using namespace Game::Scripts::Play;
using TovmarGame::Managers::AdsManager;

// The values are JSON texts inside JSON strings, hence the escaped quotes. The random coin and the
// column come after 1 s and then not again for 1000 s, so a test meets one of each; the superior
// coin does not appear during a test.
constexpr const char* kSoon =
    R"({"superior_coin_durations_key": "{\"durations\":[1000]}",
        "random_coin_spawn_durations_key": "{\"durations\":[1, 1000]}",
        "column_durations_key": "{\"durations\":[1, 1000]}"})";

class RaySenderTest : public GameSceneFixture {
 protected:
  void Start() { Run({.frames = 5, .remoteJson = kSoon, .touchScreen = true, .analytics = true}); }
  void Seconds(float seconds) {
    // Steps of 0.05 s make twenty frames a second; the 0.5 rounds the product, so 1.5 s gives 30
    // frames even if it comes out slightly low.
    for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) engine_->Tick(0.05f);
  }
  Platform::Vector2 OnScreen(Platform::GameObject* go) {
    const Platform::Vector3 p = Platform::Camera::main()->WorldToScreenPoint(go->transform()->position());
    return {p.x, p.y};
  }
  Platform::InputModule& Input() { return engine_->Module<Platform::InputModule>(); }
  // Down and up go into separate frames at the same point, so the game sees the touch begin before
  // it ends.
  void Tap(Platform::Vector2 at) {
    Input().PushTouchDown(0, at);
    engine_->Tick(1.0f / 60);
    Input().PushTouchUp(0, at);
    engine_->Tick(1.0f / 60);
  }
  // Gives null when no advertisement pipe is in the line, so callers check it before aiming.
  PipeWrapperMovement* AdsPipe() {
    for (const auto& pipe : SlotGridGenerator::Instance()->coinWrapperSpawner->addedPipes)
      if (pipe && pipe->coinType == CoinType::AdsCoin) return pipe.get();
    return nullptr;
  }
  // The analytics counts of one offer, in the order they were sent.
  std::vector<std::string> ClaimCounts(const std::string& offer) {
    std::vector<std::string> counts;
    std::ifstream in(dir_ / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      // Restricting the search to one service keeps a claim from being counted twice if others
      // record it too.
      if (j["event"] == "offer_claimed_event" && j["service"] == "main" && j["params"].contains(offer))
        counts.push_back(j["params"][offer]);
    }
    return counts;
  }
};

TEST_F(RaySenderTest, ATappedAdvertisementCoinIsConvertedByAWatchedAdvertisementOnly) {
  Start();
  Seconds(1.5f);
  PipeWrapperMovement* pipe = AdsPipe();
  ASSERT_NE(pipe, nullptr);
  // The point is taken while the coin is at the front and is used again after the conversion.
  const Platform::Vector2 coin = OnScreen(pipe->ReturnFirstItem()->gameObject());

  // A finger that slides onto the coin is no tap.
  Input().PushTouchDown(0, coin + Platform::Vector2(0, 300));
  engine_->Tick(1.0f / 60);
  Input().PushTouchMove(0, coin);
  engine_->Tick(1.0f / 60);
  Input().PushTouchUp(0, coin);
  engine_->Tick(1.0f / 60);
  EXPECT_FALSE(AdsManager::Instance()->HasPendingCallback());

  Tap(coin);
  EXPECT_TRUE(AdsManager::Instance()->HasPendingCallback());
  EXPECT_EQ(AdsManager::Instance()->EventName(), RaySender::RandomCoinOfferKey);
  // Gives the advertisement time to finish; the coin is converted by its result and not by the
  // tap.
  Seconds(6);
  EXPECT_EQ(pipe->coinType, CoinType::Normal);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("random_coin_ad_event", 0), 1);
  EXPECT_EQ(ClaimCounts("random_coin_ad_event"), std::vector<std::string>{"1"});

  Tap(coin);
  EXPECT_FALSE(AdsManager::Instance()->HasPendingCallback()) << "a normal coin is no offer";
}

TEST_F(RaySenderTest, ASkippedAdvertisementLeavesTheCoinAsItWas) {
  Start();
  engine_->Module<Platform::AdNetwork>().SetPolicy(Platform::AdPolicy::Skip);
  Seconds(1.5f);
  PipeWrapperMovement* pipe = AdsPipe();
  ASSERT_NE(pipe, nullptr);
  Tap(OnScreen(pipe->ReturnFirstItem()->gameObject()));
  Seconds(6);
  EXPECT_EQ(pipe->coinType, CoinType::AdsCoin);
  // A skipped advertisement is no claim, so the stored count stays untouched as well.
  EXPECT_EQ(Platform::Services::Preferences().GetInt("random_coin_ad_event", 0), 0);
}

TEST_F(RaySenderTest, TheThirdColumnClaimOfAnInstallationIsCountedAsThree) {
  Start();
  // Two earlier claims are planted in the preferences. The next one must continue from there: 2 +
  // 1 = 3 is both stored and sent.
  Platform::Services::Preferences().SetInt("column_ad_event", 2);
  Seconds(1.5f);
  ColumnAdsObjectSprites* column = ColumnAdsObjectSprites::Current();
  ASSERT_TRUE(column->IsOffered());
  Tap(OnScreen(column->gameObject()));
  EXPECT_EQ(AdsManager::Instance()->EventName(), RaySender::ColumnOfferKey);
  Seconds(6);
  EXPECT_TRUE(column->IsBoosting());
  // The reward has to reach the rope as well as the column's own display.
  EXPECT_TRUE(Platform::Engine::Current().FindFirst<RopeController>()->IsFirstColumnBoosted());
  EXPECT_EQ(Platform::Services::Preferences().GetInt("column_ad_event", 0), 3);
  EXPECT_EQ(ClaimCounts("column_ad_event"), std::vector<std::string>{"3"});
}

}  // namespace
