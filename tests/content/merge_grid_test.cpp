/*
 * Plays the merge grid through its shop buttons and checks prices, capacity, the line of pipes and
 * what a restart brings back. A purchase goes through Click, which refuses a hidden or unusable
 * button, so the same call proves both that something can be bought and that it cannot. The money,
 * the line and the buyers are then read from the running scene. Merging takes seconds of play, so
 * frames must be ticked before its result is read.
 */
#include "content/merge_grid.h"

#include <gtest/gtest.h>

#include "content/game_scene_fixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes.h"
#include "cutting/diamond_controller.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "levels/panels/coin_image_controller.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_buyer.h"
#include "merge/merge_buyer.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/engine.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/progress_stores.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/game_manager.h"
#include "platform/services/temp_data_dir.h"

namespace {

using namespace Game::Scripts::Play;
namespace fs = std::filesystem;

// Thirty frames let the grid finish building before a case touches it. The helpers are static and
// look things up in the current engine at the time of the call, so they stay valid after a
// restart.
class MergeGridContentTest : public GameSceneFixture {
 protected:
  // Past the start-up replay and re-creation.
  void Run() { GameSceneFixture::Run({.frames = 30}); }
  static Platform::UI::RectTransform* Element(std::string_view name) {
    return Platform::UI::FindByAutomationName(name);
  }
  // A click as a script makes it: only on a shown, usable element.
  static bool Click(std::string_view name) {
    Platform::UI::RectTransform* e = Element(name);
    // A refusal is a plain false and not a test failure, which lets a case expect it.
    if (!e || !Platform::UI::IsVisible(e) || !Platform::UI::IsInteractable(e)) return false;
    e->GetComponent<Platform::UI::Button>()->Press();
    return true;
  }
  static float Money() { return DiamondController::Instance()->DiamondAmount(); }
  // Empty places in the line are skipped, so the result can be shorter than the line and a
  // position in it need not be a pipe's index.
  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& p : SlotGridGenerator::Instance()->coinWrapperSpawner->addedPipes)
      if (p) levels.push_back(p->coinIndex);
    return levels;
  }
  // The upgrade buttons share one component class and differ by type, so the first one of that
  // type is taken. Null means none exists.
  static IncrementalBuyer* Buyer(IncrementalType type) {
    for (auto* b : Platform::Engine::Current().FindAll<IncrementalBuyer>())
      if (b->type == type) return b;
    return nullptr;
  }
};

// Scripts find buttons by these names, so a renamed or missing one is caught here together with
// its button component.
TEST_F(MergeGridContentTest, EveryButtonCarriesItsAutomationName) {
  Run();
  for (const char* name : {"upgrade.Speed.buy", "upgrade.Speed.ads", "upgrade.AddCoin.buy", "upgrade.AddCoin.ads",
                           "upgrade.ExpandPlatform.buy", "upgrade.ExpandPlatform.ads", "merge.buy", "merge.ads",
                           "freecoin"}) {
    Platform::UI::RectTransform* e = Element(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NE(e->GetComponent<Platform::UI::Button>(), nullptr) << name;
  }
  // The free-coin button shows the coin it would give, and only that one.
  auto* manager = Platform::Engine::Current().FindFirst<TovmarGame::Managers::GameManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->adsCoinButton->GetComponent<Platform::UI::RectTransform>()->automationName, "freecoin");
  const auto& coins = manager->adsRewardedIncremental->coins;
  const int shown = SlotGridGenerator::Instance()->coinIndex;
  // The position in the list is the coin's level. Every image is checked, so a second one left on
  // fails as well.
  for (size_t level = 0; level < coins.size(); ++level)
    EXPECT_EQ(coins[level]->activeSelf(), static_cast<int>(level) == shown) << level;
}

// Follows one game from its first money to a restart: two coins are affordable and the third is
// not, then added money pays for a third coin, a merge, a speed upgrade and an expansion. The
// values compared after the restart are the results of these steps.
TEST_F(MergeGridContentTest, TheFirstRunBuysTwoCoinsAndTheGridComesBackAfterARestart) {
  Run();
  EXPECT_EQ(Money(), 29);  // the first-run money
  EXPECT_EQ(ConditionAddCoin::Instance()->capacity(), 9);
  ASSERT_TRUE(Click("upgrade.AddCoin.buy"));
  ASSERT_TRUE(Click("upgrade.AddCoin.buy"));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 0}));
  EXPECT_FALSE(Click("upgrade.AddCoin.buy")) << "the third coin is out of reach";
  EXPECT_TRUE(Platform::UI::IsVisible(Element("upgrade.AddCoin.ads")));
  // Shows that the refusal above comes from the price; the ad button is offered in its place.
  EXPECT_GT(static_cast<float>(Buyer(IncrementalType::AddCoin)->price()), Money());

  // Enough to climb: a merge, the knife and the platform.
  DiamondController::Instance()->ChangeDiamondAmount(5000, false);
  // The third coin of level 0 completes the three that merge into one coin of level 1.
  ASSERT_TRUE(Click("upgrade.AddCoin.buy"));
  Frames(2);
  ASSERT_TRUE(Click("merge.buy"));
  // 210 frames, or 3.5 seconds, for the merge to play out. Read earlier, the line could still be
  // changing.
  Frames(60 * 3 + 30);
  EXPECT_EQ(Levels(), (std::vector<int>{1}));
  // The holder flew the merged coin to its pipe, which shows, and the grid is open again.
  EXPECT_TRUE(SlotGridGenerator::Instance()->coinWrapperSpawner->addedPipes[0]->RootObject()->activeSelf());
  EXPECT_TRUE(ConditionAddCoin::Instance()->CheckCondition());
  ASSERT_TRUE(Click("upgrade.Speed.buy"));
  ASSERT_TRUE(Click("upgrade.ExpandPlatform.buy"));
  // One expansion takes the capacity from 9 to 16, that is from 3 * 3 to 4 * 4, which agrees with
  // the step of 4 read after the restart.
  EXPECT_EQ(ConditionAddCoin::Instance()->capacity(), 16);
  // Both prices are copied as numbers because the buyers are gone once Run starts the scene again.
  const int speedPrice = Buyer(IncrementalType::Speed)->price();
  const int mergePrice = Platform::Engine::Current().FindFirst<MergeBuyer>()->price();

  Run();
  EXPECT_EQ(Levels(), (std::vector<int>{1}));
  EXPECT_EQ(SlotGridGenerator::Instance()->step, 4);
  EXPECT_EQ(ConditionAddCoin::Instance()->capacity(), 16);
  EXPECT_EQ(Buyer(IncrementalType::Speed)->price(), speedPrice);
  // Three coins were bought, and merging them away does not take the step back.
  EXPECT_EQ(Buyer(IncrementalType::AddCoin)->step(), 3);
  EXPECT_EQ(Platform::Engine::Current().FindFirst<MergeBuyer>()->price(), mergePrice);
  EXPECT_EQ(Platform::Services::Preferences().GetInt(std::string(Content::kMergeButtonName) + "unit", -1), 1);
}

TEST_F(MergeGridContentTest, AFullGridSellsNoCoin) {
  Run();
  // Plenty of money, so the refusal below can only come from the full grid.
  DiamondController::Instance()->ChangeDiamondAmount(1e6f, false);
  // No three equal coins: nothing merges.
  for (int level : {0, 1, 2, 3, 4, 5, 0, 1, 2})
    SlotGridGenerator::Instance()->AddCoin(level, false, false, CoinType::Normal);
  ASSERT_EQ(ConditionAddCoin::Instance()->currentCount(), 9);
  EXPECT_FALSE(Click("upgrade.AddCoin.buy"));
  // A full grid must not offer the coin for an ad either.
  EXPECT_FALSE(Platform::UI::IsVisible(Element("upgrade.AddCoin.ads")));
  EXPECT_EQ(ConditionAddCoin::Instance()->gameObject(), Buyer(IncrementalType::AddCoin)->gameObject());
}

// Nine expansions go through and the tenth is refused. The capacity must not exceed the number of
// pipes the spawner stores, or coins past that number would have no place in the stored line.
TEST_F(MergeGridContentTest, TheGridStaysWithinTheStoredLineAfterEveryExpansion) {
  Run();
  DiamondController::Instance()->ChangeDiamondAmount(1e7f, false);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(Click("upgrade.ExpandPlatform.buy")) << i;
  EXPECT_FALSE(Click("upgrade.ExpandPlatform.buy"));
  EXPECT_LE(ConditionAddCoin::Instance()->capacity(), PipeSpawner::StoredPipeCount);
}

}  // namespace
