/*
 * Merges coins in the full game scene and checks which ones get the short swelling of their level
 * label. The test adds pipes through the grid, lets frames pass, then reads the count of marks and
 * the label's vertical scale; the number of frames matters, since the label is large only for a
 * moment.
 */
#include "merge/new_level_mark.h"

#include <gtest/gtest.h>

#include "../content/game_scene_fixture.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/slot_grid_generator.h"
#include "platform/ui/text_mesh.h"

namespace Game::Scripts::Play {
namespace {

class NewLevelMarkTest : public GameSceneFixture {
 protected:
  NewLevelMark* Mark() { return engine_->FindFirst<NewLevelMark>(); }
  SlotGridGenerator* Grid() { return engine_->FindFirst<SlotGridGenerator>(); }

  // The label on the front coin of the first pipe of `level`.
  Platform::UI::TextMesh* FrontLabel(int level) {
    for (const auto& pipe : engine_->FindFirst<PipeSpawner>()->addedPipes) {
      // Empty entries are passed over before the pipe is used.
      if (!pipe || pipe->coinIndex != level) continue;
      CoinWrapper* coin = pipe->ReturnFirstItem();
      // Coin models are indexed by level; a pipe without a first coin gives nullptr.
      return coin ? coin->coinObjectList[static_cast<size_t>(level)]->GetComponentInChildren<Platform::UI::TextMesh>(true)
                  : nullptr;
    }
    return nullptr;
  }
};

TEST_F(NewLevelMarkTest, AMergeToANewLevelSwellsItsLabelWhileCoinsThatWereThereDoNot) {
  Run({.frames = 30});
  ASSERT_NE(Mark(), nullptr);
  for (int i = 0; i < 3; ++i) Grid()->AddCoin(0, false, false, CoinType::Normal);
  Frames(5);
  EXPECT_EQ(Mark()->Marked(), 0) << "bought coins of a level already reached are no news";

  Grid()->MergeItem();
  // Twenty frames past the merge time: the merged pipe has been added and its label has not shrunk
  // back yet.
  Frames(static_cast<int>(SlotGridGenerator::MergeSeconds * 60) + 20);
  EXPECT_EQ(Mark()->Marked(), 1);
  Platform::UI::TextMesh* label = FrontLabel(1);
  ASSERT_NE(label, nullptr);
  EXPECT_GT(label->transform()->localScale().y, 1.5f) << "the new level's label is large for a moment";
  Frames(120);
  EXPECT_NEAR(label->transform()->localScale().y, 1.0f, 1e-3f) << "and back to its size";

  Grid()->AddCoin(1, false, false, CoinType::Normal);
  Frames(5);
  EXPECT_EQ(Mark()->Marked(), 1) << "a second coin of the level is not new";
}

}  // namespace
}  // namespace Game::Scripts::Play
