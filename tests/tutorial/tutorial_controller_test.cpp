#include "tutorial/tutorial_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cutting/diamond_controller.h"
#include "merge/incremental_event_controller.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "shop/currency_counter.h"
#include "shop/scene_changer.h"

namespace Game::Scripts::Tutorial {
namespace {

using Play::CurrencyCounter;
using Play::DiamondController;
using Play::IncrementalEventController;
using Play::SceneChanger;
using Play::SlotGridGenerator;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFlags = 10;

// The notifications the tutorial follows.
enum class Notice { AddCoin, Merge, Bottom, Top, Dollar, Customer };
const Notice kNotices[] = {Notice::AddCoin, Notice::Merge, Notice::Bottom,
                           Notice::Top,     Notice::Dollar, Notice::Customer};

// A tutorial with one main object per step, a way-down and a way-up
// highlight, the counter's hint and the speed hint, over an in-memory save
// file that lives for the whole test (a restart is a new scene, not a new
// engine).
class TutorialControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Platform::Engine>();
    Platform::RemoteConfig::Current().LoadText("{}");
    Platform::Scene& scene = *engine_->activeScene();
    scene.BeginBuild();
    counter_ = scene.CreateGameObject("Counter")->AddComponent<CurrencyCounter>();
    scene.EndBuild();
    Tick();
  }
  void TearDown() override { engine_.reset(); }

  // A start of the tutorial, as a run of the game would build it; its
  // start step runs in the first frame.
  void StartTutorial(bool firstFrame = true) {
    Platform::Scene& scene = *engine_->activeScene();
    scene.BeginBuild();
    Platform::GameObject* root = scene.CreateGameObject("Tutorial");
    tutorial_ = root->AddComponent<TutorialController>();
    tutorial_->tutorialItem.assign(kFlags, false);
    tutorial_->tutorialItems.resize(kFlags);
    mains_.clear();
    for (int i = 0; i < kFlags; ++i) {
      Platform::GameObject* main = scene.CreateGameObject("Main" + std::to_string(i), root->transform());
      tutorial_->tutorialItems[i].objectParent = main;
      mains_.push_back(main);
    }
    wayDown_ = scene.CreateGameObject("WayDown", root->transform());
    wayUp_ = scene.CreateGameObject("WayUp", root->transform());
    hold_ = scene.CreateGameObject("Hold", mains_[6]->transform());
    speedHint_ = scene.CreateGameObject("SpeedHint", root->transform());
    tutorial_->tutorialItems[5].secondaryObject.emplace_back(wayDown_);
    tutorial_->tutorialItems[8].secondaryObject.emplace_back(wayUp_);
    tutorial_->tutorialItems[6].delayedObject = hold_;
    tutorial_->uıMask.emplace_back(speedHint_);
    root_ = root;
    scene.EndBuild();
    if (firstFrame) Tick();
  }

  void Tick() { engine_->Tick(kFrame); }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) Tick();
  }

  void Send(Notice notice, double dollars = 1) {
    switch (notice) {
      case Notice::AddCoin:
        IncrementalEventController::OnAddCoin.Raise();
        break;
      case Notice::Merge:
        SlotGridGenerator::OnMergeItem.Raise();
        break;
      case Notice::Bottom:
        SceneChanger::OnGetBottomScene.Raise();
        break;
      case Notice::Top:
        SceneChanger::OnGetTopScene.Raise();
        break;
      case Notice::Dollar:
        counter_->IncreaseCurrency(dollars);
        break;
      case Notice::Customer:
        DiamondController::OnCustomerAddDiamond.Raise();
        break;
    }
  }
  // What moves step s on (step 1 moves on by itself after the hint).
  static Notice Mover(int step) {
    static const Notice movers[] = {Notice::AddCoin, Notice::AddCoin, Notice::AddCoin, Notice::AddCoin, Notice::Merge,
                                    Notice::Bottom,  Notice::Dollar,  Notice::Customer, Notice::Top};
    return movers[step];
  }
  void AdvanceTo(int step) {
    while (tutorial_->Step() < step) {
      if (tutorial_->Step() == 1)
        Run(TutorialController::SpeedHintSeconds + 0.1f);
      else
        Send(Mover(tutorial_->Step()));
    }
  }

  int SavedStep() { return Platform::Services::Saves().Load<int>("tutorialStep", -1); }
  bool SavedDone(int step) { return Platform::Services::Saves().Load<bool>(TutorialController::StepKey(step), false); }
  // The one main object shown, or -1.
  int ShownMain() {
    int shown = -1;
    for (int i = 0; i < kFlags; ++i)
      if (mains_[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "two steps shown at once";
        shown = i;
      }
    return shown;
  }

  std::unique_ptr<Platform::Engine> engine_;
  CurrencyCounter* counter_ = nullptr;
  TutorialController* tutorial_ = nullptr;
  Platform::GameObject* root_ = nullptr;
  std::vector<Platform::GameObject*> mains_;
  Platform::GameObject* wayDown_ = nullptr;
  Platform::GameObject* wayUp_ = nullptr;
  Platform::GameObject* hold_ = nullptr;
  Platform::GameObject* speedHint_ = nullptr;
};

TEST_F(TutorialControllerTest, AFreshStartShowsTheFirstStepAndHidesTheHighlights) {
  StartTutorial();
  EXPECT_EQ(tutorial_->Step(), 0);
  EXPECT_EQ(ShownMain(), 0);
  EXPECT_FALSE(speedHint_->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(wayDown_->activeSelf());
  EXPECT_FALSE(wayUp_->activeSelf());
}

// The whole walk, with what each step must ignore on the way.
TEST_F(TutorialControllerTest, EveryStepAdvancesOnItsOwnNoticeAndIsStored) {
  StartTutorial();
  Send(Notice::AddCoin);
  EXPECT_EQ(tutorial_->Step(), 1);
  EXPECT_TRUE(speedHint_->activeSelf()) << "the speed hint follows the first coin";
  Send(Notice::AddCoin);  // a coin bought during the hint moves nothing
  Run(TutorialController::SpeedHintSeconds - 0.2f);
  EXPECT_EQ(tutorial_->Step(), 1);
  Run(0.3f);
  EXPECT_EQ(tutorial_->Step(), 2);
  EXPECT_FALSE(speedHint_->activeSelf());
  EXPECT_EQ(ShownMain(), 2);

  Send(Notice::Merge);   // no merge before three coins
  Send(Notice::Bottom);  // nor the shop before its step
  EXPECT_EQ(tutorial_->Step(), 2);
  Send(Notice::AddCoin);
  Send(Notice::AddCoin);
  EXPECT_EQ(tutorial_->Step(), 4);
  Send(Notice::Merge);
  EXPECT_EQ(tutorial_->Step(), 5);
  EXPECT_EQ(ShownMain(), 5);
  Run(19.0f);
  EXPECT_FALSE(wayDown_->activeSelf()) << "the way down waits for the remote time";
  Run(1.1f);
  EXPECT_TRUE(wayDown_->activeSelf());

  Send(Notice::Bottom);
  EXPECT_EQ(tutorial_->Step(), 6);
  EXPECT_FALSE(wayDown_->activeSelf());
  EXPECT_TRUE(hold_->activeInHierarchy());
  Send(Notice::Dollar, 0.5);
  EXPECT_EQ(tutorial_->Step(), 6) << "half a dollar is not enough";
  EXPECT_FALSE(hold_->activeSelf()) << "but the hold hint has done its job";
  Send(Notice::Dollar, 0.5);
  EXPECT_EQ(tutorial_->Step(), 7);

  Send(Notice::Top);  // going up before serving does nothing
  EXPECT_EQ(tutorial_->Step(), 7);
  Send(Notice::Customer);
  EXPECT_EQ(tutorial_->Step(), 8);
  EXPECT_TRUE(wayUp_->activeSelf());
  Send(Notice::Top);
  EXPECT_EQ(tutorial_->Step(), 9);
  EXPECT_EQ(ShownMain(), 9);

  for (Notice notice : kNotices) Send(notice);
  EXPECT_EQ(tutorial_->Step(), 9) << "the last step stays";
  EXPECT_EQ(SavedStep(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(SavedDone(i)) << i;
  EXPECT_FALSE(SavedDone(9));
}

// At each step, every notice but the step's own leaves it where it is.
TEST_F(TutorialControllerTest, EachStepIgnoresTheOtherNotices) {
  StartTutorial();
  for (int step = 0; step <= 8; ++step) {
    AdvanceTo(step);
    ASSERT_EQ(tutorial_->Step(), step);
    for (Notice notice : kNotices) {
      if (step != 1 && notice == Mover(step)) continue;
      // The counter step reads the counter's dollars: keep it under $1.
      Send(notice, notice == Notice::Dollar ? 0 : 1);
      EXPECT_EQ(tutorial_->Step(), step) << "step " << step << ", notice " << static_cast<int>(notice);
    }
    EXPECT_EQ(SavedStep(), step == 0 ? -1 : step);
  }
}

TEST_F(TutorialControllerTest, TheWayDownIsNotShownToAPlayerWhoFoundTheShop) {
  StartTutorial();
  AdvanceTo(5);
  Run(5);
  Send(Notice::Bottom);
  Run(20);
  EXPECT_EQ(tutorial_->Step(), 6);
  EXPECT_FALSE(wayDown_->activeSelf());
}

// A run that ended at any step after the first starts with no tutorial.
TEST_F(TutorialControllerTest, AStoredStepOtherThanZeroRemovesTheTutorial) {
  for (int stored : {1, 6, 9}) {
    Platform::Services::Saves().Save("tutorialStep", Platform::SaveValue(stored));
    StartTutorial(false);
    Platform::Ref<Platform::GameObject> root(root_);
    Tick();
    Tick();
    EXPECT_FALSE(root) << stored;
    Send(Notice::AddCoin);  // nothing listens any more
    EXPECT_EQ(SavedStep(), stored);
    EXPECT_EQ(TutorialController::SavedStep(), stored);
  }
}

}  // namespace
}  // namespace Game::Scripts::Tutorial
