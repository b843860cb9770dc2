/*
 * Leads the player through the steps with one counter, _step, which the event handlers test and
 * GetNewStep advances. A handler ignores its event unless the counter stands at a step it serves,
 * so early or repeated events do no harm. GetNewStep saves the progress, and GetNewSprites then
 * shows the next item. Two routines add the timing: one ends the speed hint, the other reveals the
 * way down to the shop.
 */
#include "tutorial/tutorial_controller.h"

#include "cutting/diamond_controller.h"
#include "merge/incremental_event_controller.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/log.h"
#include "platform/services/progress_stores.h"
#include "platform/services/save_file.h"
#include "remote/remote_variable_manager.h"
#include "shop/currency_counter.h"
#include "shop/scene_changer.h"

namespace Game::Scripts::Tutorial {

using Play::CurrencyCounter;
using Play::DiamondController;
using Play::IncrementalEventController;
using Play::SceneChanger;
using Play::SlotGridGenerator;

namespace {
constexpr const char* kHideSecondaryName = "HideSecondaryItems";
}  // namespace

std::string TutorialController::StepKey(int step) { return "tutorial" + std::to_string(step); }

int TutorialController::SavedStep() { return Platform::Services::Saves().Load<int>(TutorialStepKey, 0); }

void TutorialController::Start() {
  _step = SavedStep();
  // Runs before the early return, so the mask is off for returning players too.
  ShowMask(false);
  if (_step != 0) {
    // A player who has advanced at all never sees the tutorial again.
    Platform::Destroy(gameObject());
    return;
  }
  if (static_cast<int>(tutorialItem.size()) < MinimumSteps || static_cast<int>(tutorialItems.size()) < MinimumSteps)
    Platform::Log::Error("tutorial: fewer than nine steps in the scene; the missing ones show nothing");
  Invoke(kHideSecondaryName, HideSecondaryDelay, [this] { HideSecondaryItems(); });
  Platform::SaveFile& saves = Platform::Services::Saves();
  for (size_t i = 0; i < tutorialItem.size(); ++i)
    tutorialItem[i] = saves.Load<bool>(StepKey(static_cast<int>(i)), false);

  // The events are static and the handlers capture this, so each subscription carries this as its
  // tag and OnDestroy can remove them before the pointer goes stale.
  IncrementalEventController::OnAddCoin.Subscribe([this] { OnAddCoin(); }, this);
  SlotGridGenerator::OnMergeItem.Subscribe([this] { OnMergeItem(); }, this);
  SceneChanger::OnGetBottomScene.Subscribe([this] { OnBottomScene(); }, this);
  SceneChanger::OnGetTopScene.Subscribe([this] { OnTopScene(); }, this);
  CurrencyCounter::OnCurrencyChange.Subscribe([this](float fill) { OnFillInvoke(fill); }, this);
  DiamondController::OnCustomerAddDiamond.Subscribe([this] { OnCustomerAddDiamond(); }, this);
  _subscribed = true;
  GetNewSprites();
}

void TutorialController::OnDestroy() {
  // Start leaves before subscribing when the save is past step 0; there is then nothing to undo.
  if (!_subscribed) return;
  IncrementalEventController::OnAddCoin.UnsubscribeAll(this);
  SlotGridGenerator::OnMergeItem.UnsubscribeAll(this);
  SceneChanger::OnGetBottomScene.UnsubscribeAll(this);
  SceneChanger::OnGetTopScene.UnsubscribeAll(this);
  CurrencyCounter::OnCurrencyChange.UnsubscribeAll(this);
  DiamondController::OnCustomerAddDiamond.UnsubscribeAll(this);
}

// Finds the step from the done flags, not from _step. Switching every item off first keeps a
// single main object on show.
void TutorialController::GetNewSprites() {
  size_t first = 0;
  while (first < tutorialItem.size() && tutorialItem[first]) ++first;
  if (first == tutorialItem.size()) return;  // every step done: what shows, stays
  for (TutorialItemObject& item : tutorialItems) {
    item.ActivateItem(false);
    item.ActivateSecondaryItem(false);
  }
  if (first < tutorialItems.size()) tutorialItems[first].ActivateItem(true);
}

void TutorialController::OpenBottomPassButton() {
  if (WayDownItem < static_cast<int>(tutorialItems.size())) tutorialItems[WayDownItem].ActivateSecondaryItem(true);
}

// The flag has to be set before GetNewSprites looks for the first open step. From step 0 it marks
// and saves "tutorial0", stores 1 as "tutorialStep" and shows item 1.
void TutorialController::GetNewStep() {
  Platform::SaveFile& saves = Platform::Services::Saves();
  // With fewer flags than steps, the step is still saved and counted.
  if (_step >= 0 && _step < static_cast<int>(tutorialItem.size())) tutorialItem[_step] = true;
  saves.Save(StepKey(_step), Platform::SaveValue(true));
  ++_step;
  saves.Save(TutorialStepKey, Platform::SaveValue(_step));
  GetNewSprites();
}

void TutorialController::OnAddCoin() {
  // The third coin of step 1 is bought during the speed hint: the hint's
  // end, not the purchase, moves that step on.
  if (_step != 0 && _step != 2 && _step != 3) return;
  // Read before GetNewStep raises _step; only the first purchase starts the hint, while those at
  // steps 2 and 3 just advance.
  const bool startsSpeedHint = _step == 0;
  GetNewStep();
  if (startsSpeedHint) StartCoroutine(SpeedHintRoutine());
}

void TutorialController::OnMergeItem() {
  if (_step != 4) return;
  GetNewStep();
  StartCoroutine(SecondSceneRoutine());
}

void TutorialController::OnBottomScene() {
  if (_step == 5) GetNewStep();
}

void TutorialController::OnTopScene() {
  // Step 8 becomes 9, LastStep, which no handler matches.
  if (_step == 8) GetNewStep();
}

void TutorialController::OnFillInvoke(float /*fillAmount*/) {
  if (_step != CounterItem) return;
  // The counter's own amount: the notified one is a float, and a float
  // sum of cents can fall a hair short of a dollar the counter holds.
  const double dollars = CurrencyCounter::Instance()->ActiveCurrencyCount();
  // Any amount hides the hint, but the step needs a whole dollar: 0.40 only hides it, 1.00 also
  // moves on to step 7.
  if (dollars > 0 && CounterItem < static_cast<int>(tutorialItems.size()))
    if (auto& hint = tutorialItems[CounterItem].delayedObject) hint->SetActive(false);
  if (dollars >= 1) GetNewStep();
}

void TutorialController::OnCustomerAddDiamond() {
  if (_step != 7) return;
  // Comes first because GetNewSprites switches secondary objects off, which would undo the line
  // below.
  GetNewStep();
  if (WayUpItem < static_cast<int>(tutorialItems.size())) tutorialItems[WayUpItem].ActivateSecondaryItem(true);
}

void TutorialController::HideSecondaryItems() {
  for (TutorialItemObject& item : tutorialItems) item.ActivateSecondaryItem(false);
}

void TutorialController::ShowMask(bool visible) {
  for (auto& mask : uıMask)
    if (mask) mask->SetActive(visible);
}

Platform::Routine TutorialController::SpeedHintRoutine() {
  ShowMask(true);
  co_await Platform::WaitForSeconds(SpeedHintSeconds);
  ShowMask(false);
  // No event handler acts on step 1, so this is what leads to step 2, four seconds after the first
  // purchase.
  if (_step == 1) GetNewStep();
}

// Starts at step 5, right after the merge. Item and step numbers agree, so WayDownItem serves as
// both the step to test and the item to reveal.
Platform::Routine TutorialController::SecondSceneRoutine() {
  const auto wait =
      static_cast<float>(TovmarGame::Managers::RemoteVariableManager::Instance()->timeShowTheSecondSceneTutorial);
  co_await Platform::WaitForSeconds(wait);
  // A player who found the shop alone needs no pointer to it.
  if (_step == WayDownItem) OpenBottomPassButton();
}

}  // namespace Game::Scripts::Tutorial
