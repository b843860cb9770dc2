#pragma once
// The first-run tutorial: nine steps that walk a new player through the
// loop (buy coins, speed the knife up, merge, go down to the shop, fill the
// counter, serve a customer, come back up). Each step waits for the
// notification that proves the player did it, then the next step's
// pointers are shown.
//
// It runs only in a run that starts at step 0: once a player has advanced
// at all, the next start removes the tutorial's object, finished or not.
//
// Owns: the current step (saved as "tutorialStep" in the save file), the
// per-step done flags (saved as "tutorial0", "tutorial1" ...). Listens to,
// from its start until destroyed: IncrementalEventController::OnAddCoin,
// SlotGridGenerator::OnMergeItem, SceneChanger::OnGetBottomScene /
// OnGetTopScene, CurrencyCounter::OnCurrencyChange,
// DiamondController::OnCustomerAddDiamond. Raises nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "tutorial/tutorial_item_object.h"

namespace Game::Scripts::Tutorial {

class TutorialController : public Platform::Component {
 public:
  static constexpr std::string_view TutorialStepKey = "tutorialStep";
  static constexpr float SpeedHintSeconds = 4.0f;
  static constexpr float HideSecondaryDelay = 0.1f;
  // The last step: the loop has been shown, nothing advances from here.
  static constexpr int LastStep = 9;
  // Items used by index: the way down, the counter, the way back up.
  static constexpr int WayDownItem = 5;
  static constexpr int CounterItem = 6;
  static constexpr int WayUpItem = 8;
  static constexpr int MinimumSteps = 9;

  // "tutorial" followed by the step number.
  static std::string StepKey(int step);
  // The step a start would find: the saved one, 0 on a fresh save.
  static int SavedStep();

  std::vector<bool> tutorialItem;                     // per step: done
  std::vector<Platform::Ref<Platform::GameObject>> uıMask;  // the speed hint
  std::vector<TutorialItemObject> tutorialItems;

  int Step() const { return _step; }

  // Shows the item of the first step not yet done.
  void GetNewSprites();
  // Shows the way down to the shop.
  void OpenBottomPassButton();

  void OnAddCoin();
  void OnMergeItem();
  void OnBottomScene();
  void OnTopScene();
  void OnFillInvoke(float fillAmount);
  void OnCustomerAddDiamond();

  void Start() override;
  void OnDestroy() override;

 private:
  void GetNewStep();
  void HideSecondaryItems();
  void ShowMask(bool visible);
  Platform::Routine SpeedHintRoutine();
  Platform::Routine SecondSceneRoutine();

  int _step = 0;
  bool _subscribed = false;
};

}  // namespace Game::Scripts::Tutorial
