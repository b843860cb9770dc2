// The cut loop in the game scene, run by the engine loop: taps speed the
// knife, coins are cut, dropped and paid, the rope is cut and the collector
// counts the fallen coins by level, and the stored line of pipes comes back
// after a restart.
#include <gtest/gtest.h>

#include "content/game_scene_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "cutting/abbreviation_utility.h"
#include "cutting/coin_down_taker.h"
#include "cutting/coin_type.h"
#include "cutting/coin_wrapper.h"
#include "cutting/diamond_controller.h"
#include "cutting/knife_movement.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "cutting/rope_controller.h"
#include "levels/panels/game_panel.h"
#include "merge/slot_grid_generator.h"
#include "offers/pop_up.h"
#include "offers/pop_up_panel.h"
#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/progress_stores.h"
#include "services/menu_manager.h"
#include "platform/services/temp_data_dir.h"

namespace {

using namespace Game::Scripts::Play;
using TovmarGame::Managers::MonetizationType;
namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60;

// Adds two things to the shared fixture: a start long enough for the grid to settle, with touch
// support on so that pushed touches count as taps, and a reading of the line of pipes.
class CuttingLoopTest : public GameSceneFixture {
 protected:
  // Past the grid's start-up re-creation.
  void Run() { GameSceneFixture::Run({.frames = 30, .touchScreen = true}); }
  // Returns a copy of the coin levels in line order, so the list outlives the engine that the next
  // Run destroys. Entries are dereferenced unchecked, which needs a line without empty places.
  std::vector<int> PipeLevels() {
    std::vector<int> levels;
    for (const auto& pipe : SlotGridGenerator::Instance()->coinWrapperSpawner->addedPipes)
      levels.push_back(pipe->coinIndex);
    return levels;
  }
};

// Plays 45 seconds of tapping, then two idle seconds, then a restart over the same directory. The
// order matters: the speed is read while the taps still act, and the line is copied before Run
// drops the engine.
TEST_F(CuttingLoopTest, TapsTurnCoinsIntoMoneyAndTheLineComesBack) {
  Run();
  SlotGridGenerator* grid = SlotGridGenerator::Instance();
  // Two coins of level 0 are one short of the three equal coins a merge takes, so the line keeps
  // four pipes.
  for (int level : {0, 0, 1, 2}) grid->AddCoin(level, false, false, CoinType::Normal);
  // The new best level offers one more coin; the player declines once the
  // pop-up has faded in, and the knife runs again.
  auto* panel = TovmarGame::Managers::MenuManager::Instance()->PopUpPanel();
  ASSERT_EQ(panel->ActivePopUp(), MonetizationType::CoinOffer);
  // 100 frames are about 1.7 seconds, enough for the fade.
  for (int frame = 0; frame < 100; ++frame) engine_->Tick(kFrame);
  panel->popUps[static_cast<size_t>(MonetizationType::CoinOffer)]->GetComponent<PopUp>()->NoThanksButton();
  ASSERT_FALSE(panel->ActivePopUp());
  DiamondController* account = DiamondController::Instance();
  // Taken after the pop-up is closed and before the first tap, so the later comparison measures
  // what this loop earned.
  const float start = account->DiamondAmount();

  auto& input = engine_->Module<Platform::InputModule>();
  RopeController* rope = engine_->FindFirst<RopeController>();
  int counted = 0;
  bool cut = false;
  // 60 * 45 is 2700 frames, or 45 seconds. A touch goes down on frames 0, 15, 30 and so on and up
  // one frame later, which makes four taps a second.
  for (int frame = 0; frame < 60 * 45; ++frame) {
    if (frame % 15 == 0) input.PushTouchDown(0, {270, 300});
    if (frame % 15 == 1) input.PushTouchUp(0);
    engine_->Tick(kFrame);
    int now = 0;
    // The collector starts counting afresh after handing over a rope's coins, so the highest sum
    // over the frames is kept rather than the last one.
    for (int c : CoinDownTaker::Instance()->Counts()) now += c;
    counted = std::max(counted, now);
    // Latched, because the rope may be ready again by the time the loop ends.
    cut = cut || !rope->CanCalculate();
  }
  // The last tap went down on frame 2685, 14 frames before the loop ended, so the knife has not
  // yet slowed down. After the idle frames below this would be too late.
  EXPECT_GT(KnifeMovement::Instance()->Speed(), KnifeMovement::Instance()->DecreasedSpeed()) << "taps speed it";
  Platform::GameObject* hint = TovmarGame::Managers::MenuManager::Instance()->GamePanel()->tutorialPanel.get();
  EXPECT_FALSE(hint->activeSelf()) << "tapping hides the tap hint";
  for (int frame = 0; frame < 120; ++frame) engine_->Tick(kFrame);
  EXPECT_TRUE(hint->activeSelf()) << "back at half speed, the hint shows again";
  // One pass pays 1 + 1 + 4 + 15 = 21, so two passes give 42 and the third has to add to it.
  EXPECT_GT(account->DiamondAmount(), start + 50) << "coins of 1, 1, 4 and 15 every pass";
  EXPECT_TRUE(cut);
  EXPECT_GE(counted, 15) << "a full rope's coins reached the collector";
  // Searched for rather than compared whole, since the label puts a space before the number.
  const std::string shown = TovmarGame::Utilities::AbbreviationUtility::AbbreviateNumber(account->DiamondAmount());
  EXPECT_NE(account->diamondText->text.find(shown), std::string::npos) << "the label follows the money";
  EXPECT_EQ(Platform::Services::Preferences().GetFloat("diamondprice"), account->DiamondAmount());

  const std::vector<int> before = PipeLevels();
  Run();
  for (int i = 0; i < 30; ++i) engine_->Tick(kFrame);
  EXPECT_EQ(PipeLevels(), before) << "the stored line of pipes came back";
}

// With level 3 as the highest, 3 * 6 gives 18 cuts. The coin's own label starts at 9, so the two
// numbers are checked apart.
TEST_F(CuttingLoopTest, ASuperiorCoinTakesSixCutsPerLevelOfTheHighestCoin) {
  Run();
  SlotGridGenerator* grid = SlotGridGenerator::Instance();
  grid->AddCoin(3, false, false, CoinType::Normal);
  ASSERT_EQ(grid->MaxIndex(), 3);
  // The new pipe joins the end of the line, which is why it is read from the back.
  grid->SuperiorCoin();
  PipeWrapperMovement* pipe = grid->coinWrapperSpawner->addedPipes.back().get();
  ASSERT_EQ(pipe->coinType, CoinType::Superior);
  CoinWrapper* coin = pipe->ReturnFirstItem();
  EXPECT_EQ(coin->MaxDamageCount(), 18);
  EXPECT_EQ(coin->damageText->text, "9");
  EXPECT_TRUE(coin->superiorCoin->activeSelf());
}

}  // namespace
