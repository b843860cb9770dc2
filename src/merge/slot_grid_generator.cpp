/*
 * Keeps a square of slots and puts every new coin's pipe on the first one that is free. Purchases,
 * saved coins, finished merges, offers and rewards all end in AddCoin, which makes the pipe, seats
 * it, counts it, checks for a merge and saves. A slot's occupied flag is not tied to a pipe:
 * removing a pipe leaves the flag set until ReFillPoints clears them all and seats the remaining
 * pipes again. The highest level reached picks the row of odds for the free coin, and that coin is
 * drawn ahead so that the button can picture it.
 */
#include "merge/slot_grid_generator.h"

#include "cutting/cylinder_setter.h"
#include "cutting/diamond_controller.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "framework/utilities/tovmar_logger.h"
#include "levels/panels/coin_image_controller.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_event_controller.h"
#include "offers/pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/services/progress_stores.h"
#include "remote/ads_manager.h"
#include "remote/monetization_manager.h"
#include "remote/remote_variable_manager.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"
#include "services/game_manager.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Managers::AnalyticsManager;
using TovmarGame::Managers::GameManager;
using TovmarGame::Managers::MonetizationManager;
using TovmarGame::Managers::RemoteVariableManager;
using TovmarGame::Utilities::TovmarLogger;

}  // namespace

// The comparison is strict, so each chance gets exactly its share of the draws. With {0.5, 0.3,
// 0.2}, r = 50 leaves 0 after the first step, which is not below zero, and goes on to level 1; r =
// 49 gives level 0.
int CoinLevelForDraw(const std::vector<float>& possibilities, int r) {
  float x = static_cast<float>(r) / 100.0f;
  for (size_t i = 0; i < possibilities.size(); ++i) {
    x -= possibilities[i];
    if (x < 0) return static_cast<int>(i);
  }
  return 0;
}

void SlotGridGenerator::Awake() {
  Singleton::Awake();
  coinWrapperSpawner = GetComponent<PipeSpawner>();
}

void SlotGridGenerator::Start() {
  CalculateArray();
  // The slots are laid out above, before this delayed call seats the saved coins on them.
  Invoke("CalculateStartItems", StartItemsDelay, [this] { CalculateStartItems(); });
  // Grow first, then re-seat: the second listener sees the new slots.
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { OnExpandPlatform(); }, this);
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { ReFillPoints(); }, this);
  IncrementalEventController::OnAddCoin.Subscribe([this] { OnClickAddCoin(); }, this);
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { OfferOneMoreRw(t); }, this);
  // The free-coin button belongs to the game manager; a scene without one
  // has no free coin.
  if (GameManager* manager = Platform::FindFirstObjectOfType<GameManager>(true))
    if (Platform::UI::Button* button = manager->adsCoinButton.get())
      button->onClick.AddListener([this] { CoinFreeButtonClickEvent(); }, this);
  // Must be stored before the draw on the next line, which reads its odds from this member.
  _probability = RemoteVariableManager::Instance()->probability;
  ProbabilityCoinIndex();
}

// The handlers capture this and the events are static, so they outlive this object and must let go
// of it here.
void SlotGridGenerator::OnDestroy() {
  IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this);
  IncrementalEventController::OnAddCoin.UnsubscribeAll(this);
  MonetizationManager::OnMonetizationEvent.UnsubscribeAll(this);
  if (GameManager* manager = Platform::FindFirstObjectOfType<GameManager>(true))
    if (Platform::UI::Button* button = manager->adsCoinButton.get()) button->onClick.RemoveListeners(this);
}

// Reports the zero-based highest level, so 0 stands both for the lowest coin and for no coin added
// at all.
void SlotGridGenerator::OnApplicationQuit() {
  const std::string key(MaximumCoinLevelKey);
  AnalyticsManager::Instance()->SendEvent(MaximumCoinLevelKey, {{key, std::to_string(_maxIndex)}});
  BeaconController::Instance()->CreateBeaconEvent(MaximumCoinLevelKey, MaximumCoinLevelKey, _maxIndex);
}

void SlotGridGenerator::CalculateArray() {
  // Receives the side length, not the number of slots: a step of 2 lays out four slots.
  ConditionAddCoin::Instance()->ChangeCapacity(step);
  CylinderSetter* cylinders = CylinderSetter::Instance();
  // The loop below makes one cylinder per slot, so those of the previous layout have to go first.
  cylinders->ClearAllItem();
  // A negative step becomes an empty grid; cast straight to size_t it would ask for an enormous
  // one.
  const int side = step < 0 ? 0 : step;
  _pointsArray.assign(static_cast<size_t>(side), std::vector<Platform::Vector3>(static_cast<size_t>(side)));
  PointsDictionary.clear();
  const Platform::Vector3 origin = transform()->position();
  for (int i = 0; i < side; ++i) {
    // The inner loop runs along y, so growing the grid changes which place a list index means.
    // With intervals of 1, the third slot is at offset (1, 0) for step 2 but at (0, 2) for step 3.
    for (int j = 0; j < side; ++j) {
      const Platform::Vector3 p =
          origin + Platform::Vector3(xInterval * static_cast<float>(i), yInterval * static_cast<float>(j), 0);
      _pointsArray[static_cast<size_t>(i)][static_cast<size_t>(j)] = p;
      PointsDictionary.push_back({p, false});
      cylinders->CreateCylinder(p);
    }
  }
  // The new slots all start free and may lie elsewhere, so the pipes already in play must be
  // seated again.
  ReFillPoints();
}

// Seats the pipes in the order of the spawner's list, which closes gaps left by removed ones. The
// flags are cleared first; otherwise each pipe would be given a second slot.
void SlotGridGenerator::ReFillPoints() {
  PipeSpawner* spawner = coinWrapperSpawner.get();
  for (Slot& slot : PointsDictionary) slot.occupied = false;
  if (!spawner) return;
  // Counted first: seating never changes the list, but the count is the
  // line as it stood when the refill began.
  const size_t n = spawner->addedPipes.size();
  // An entry whose pipe is gone is skipped and uses up no slot.
  for (size_t i = 0; i < n; ++i)
    if (PipeWrapperMovement* pipe = spawner->addedPipes[i].get()) PutCoinArea(pipe);
}

// The pipe must not be null. The slot counts as taken even when the pipe has no root object to
// move.
void SlotGridGenerator::PutCoinArea(PipeWrapperMovement* pipe) {
  for (Slot& slot : PointsDictionary) {
    if (slot.occupied) continue;
    if (Platform::GameObject* root = pipe->RootObject()) root->transform()->SetPosition(slot.position);
    slot.occupied = true;
    return;
  }
  // More pipes than slots (a record written for a larger grid): the pipe
  // stays where it is rather than stacking on a taken slot.
  TovmarLogger::LogWarning("no free slot on the merge grid for a pipe");
}

// The index is a zero-based level. When the spawner makes no pipe, nothing is counted, saved or
// compared with the highest level.
void SlotGridGenerator::AddCoin(int index, bool isStart, bool isMerge, CoinType type) {
  PipeSpawner* spawner = coinWrapperSpawner.get();
  if (!spawner) return;
  Platform::Transform* created = spawner->CreateCustomPipe(index, isMerge, type);
  if (!created) return;
  if (auto* pipe = created->gameObject()->GetComponent<PipeWrapperMovement>()) PutCoinArea(pipe);

  // Counted only once the pipe exists, and saved last, after it has been seated.
  ConditionAddCoin::Instance()->AddCoin();
  spawner->CheckMerge();
  spawner->SaveAllItems(isStart);

  // The superior coin's level is a special value and must not become the highest level. An equal
  // level is no rise either, so the offer step below runs once per new maximum.
  if (index == kSuperiorCoinLevel || index <= _maxIndex) return;
  _maxIndex = index;
  OnNewMaxIndex(isStart);
}

void SlotGridGenerator::OnNewMaxIndex(bool isStart) {
  const RemoteVariableManager* remote = RemoteVariableManager::Instance();
  if (_maxIndex < remote->coinOfferStartedLevel) return;

  Platform::PreferenceStore& prefs = Platform::Services::Preferences();
  // With the once-only setting off, the marker is reset each time, so every new highest level can
  // open the pop-up.
  if (!remote->showCoinPopUpOnce) {
    prefs.SetInt(DidCoinShowKey, 0);
  } else {
    if (prefs.GetInt(DidCoinShowKey, 0) != 0) {
      // Shown once already: the coin-offer button at once, with the new
      // level's picture.
      if (PopUpPanel* panel = PopUpPanel::Current()) panel->KillAndDisableTimer();
      return;
    }
    // Set before the isStart test, so a level regained at start-up uses up the single showing
    // without opening anything.
    prefs.SetInt(DidCoinShowKey, 1);
  }
  if (isStart) return;
  if (PopUpPanel* panel = PopUpPanel::Current()) {
    panel->SetCoinOfferIndex();
    panel->OnShowPopUp(MonetizationType::CoinOffer);
  }
}

void SlotGridGenerator::CalculateStartItems() {
  PipeSpawner* spawner = coinWrapperSpawner.get();
  if (!spawner) return;
  const std::vector<int> values = spawner->GetAllSaveItems();
  if (values.empty()) {
    // Enough for the first coin: a first-time player's first step is to buy one.
    DiamondController::Instance()->ChangeDiamondAmount(FirstRunMoney, false);
  } else {
    // Saved values are one-based while AddCoin takes zero-based levels: a stored 3 comes back as
    // level 2. The loop runs over its own copy of the list because AddCoin saves again on each
    // pass.
    for (int value : values) AddCoin(value - 1, true, false, CoinType::Normal);
  }
  ConditionAddCoin::Instance()->OnSavedCoinsBack();
}

void SlotGridGenerator::OnClickAddCoin() { AddCoin(0, false, false, CoinType::Normal); }

void SlotGridGenerator::OnExpandPlatform() {
  ++step;
  CalculateArray();
}

// Takes the equal pipes away at once and leaves the new one to MergeItems. For level 2, the record
// is told to expect level 3 straight away, and the level 3 pipe appears after MergeSeconds.
void SlotGridGenerator::MergeItem() {
  PipeSpawner* spawner = coinWrapperSpawner.get();
  if (!spawner) return;
  const auto [found, level] = spawner->CheckMerge();
  if (!found) return;
  ConditionAddCoin::Instance()->isExitMergeProcess = false;
  RefreshMoney();
  spawner->MergeDeleteItem(level);
  // Stored now, not when the merged pipe appears a second later: a quit in
  // between must bring back the coin the merge was paid for.
  spawner->ExpectMergedPipe(level + 1);
  OnMergeItem.Raise();
  StartCoroutine(MergeItems(level));
}

Platform::Routine SlotGridGenerator::MergeItems(int mergeIndex) {
  co_await Platform::WaitForSeconds(MergeSeconds);
  // The merged pipes' slots are still marked as taken, so they are freed before the new pipe looks
  // for one. With one pipe left over, that pipe moves to the first slot and the merged pipe gets
  // the second.
  ReFillPoints();
  AddCoin(mergeIndex + 1, false, true, CoinType::Normal);
}

bool SlotGridGenerator::AddOfferCoin() {
  if (!ConditionAddCoin::Instance()->CheckCondition()) return false;
  // The upper bound is excluded, as in the 0..99 draw for the odds, so the gift stays below the
  // highest level: a maximum of 3 gives 0, 1 or 2. A maximum of 0 would leave an empty range and
  // is answered directly.
  const int level = _maxIndex == 0 ? 0 : Platform::Random::Range(0, _maxIndex);
  AddCoin(level, false, false, CoinType::AdsCoin);
  return true;
}

bool SlotGridGenerator::SuperiorCoin() {
  if (!ConditionAddCoin::Instance()->CheckCondition()) return false;
  AddCoin(kSuperiorCoinLevel, false, false, CoinType::Superior);
  return true;
}

bool SlotGridGenerator::HasFreeSlot() const {
  ConditionAddCoin* condition = ConditionAddCoin::Instance();
  return condition->IsReady() && condition->currentCount() < condition->capacity();
}

void SlotGridGenerator::OfferOneMoreRw(MonetizationType type) {
  // The event carries every kind of monetization, and only the coin offer concerns the grid.
  if (type != MonetizationType::CoinOffer) return;
  // No advertisement for a coin that would have nowhere to stand.
  if (!HasFreeSlot()) return;
  AdsManager::Instance()->DisplayRewardedAd(OneMoreCoinEventKey,
                                            AdsManager::CompletionTo(this, &SlotGridGenerator::OnOneMoreCoinRewarded));
}

void SlotGridGenerator::CoinFreeButtonClickEvent() {
  if (!HasFreeSlot()) return;
  AdsManager::Instance()->DisplayRewardedAd(RewardedButtonCoinEventKey,
                                            AdsManager::CompletionTo(this, &SlotGridGenerator::OnFreeCoinRewarded));
}

void SlotGridGenerator::OnFreeCoinRewarded(bool success) {
  if (!success) return;
  // Checked again at the answer: never a pipe stacked on a taken slot.
  if (HasFreeSlot()) AddCoin(coinIndex, false, false, CoinType::Normal);
  // Drawn after the coin is handed out; drawing earlier would give a different coin from the one
  // on the button.
  ProbabilityCoinIndex();
  TriggerEvent(RewardedButtonCoinEventKey);
  AdsManager::Instance()->RewardedSuccessEvent();
}

void SlotGridGenerator::OnOneMoreCoinRewarded(bool success) {
  if (!success) return;
  // Gives a coin of the highest level itself. That is no rise, so it cannot open another offer.
  if (HasFreeSlot()) AddCoin(_maxIndex, false, false, CoinType::Normal);
  AdsManager::Instance()->RewardedSuccessEvent();
}

// The row is the highest level, capped at the last one: with 5 rows, level 7 uses row 4. The empty
// table is answered first because size() - 1 would wrap around.
int SlotGridGenerator::GetCoinIndex() const {
  const auto& rows = _probability.coinMineStones;
  if (rows.empty()) return 0;
  // A remote table shorter than the levels reached keeps its last odds.
  const size_t row = std::min(static_cast<size_t>(_maxIndex < 0 ? 0 : _maxIndex), rows.size() - 1);
  return CoinLevelForDraw(rows[row].possibilities, Platform::Random::Range(0, 100));
}

void SlotGridGenerator::ProbabilityCoinIndex() {
  coinIndex = GetCoinIndex();
  // The free-coin button shows the coin it would give.
  if (GameManager* manager = Platform::FindFirstObjectOfType<GameManager>(true))
    if (TovmarGame::UI::CoinImageController* picture = manager->adsRewardedIncremental.get())
      picture->SetIndex(coinIndex);
}

// Keeps a running count in the preferences under the event's own name, so the first claim reports
// 1. The count is flushed before it is sent.
void SlotGridGenerator::TriggerEvent(std::string_view name) {
  Platform::PreferenceStore& prefs = Platform::Services::Preferences();
  const std::string key(name);
  const int count = prefs.GetInt(key, 0) + 1;
  prefs.SetInt(key, count);
  Platform::Services::Flush();
  ClaimedEventTrigger(name, count);
}

void SlotGridGenerator::ClaimedEventTrigger(std::string_view name, int count) {
  AnalyticsManager::Instance()->SendEvent(OfferClaimedEventKey, {{std::string(name), std::to_string(count)}});
  BeaconController::Instance()->CreateBeaconEvent(OfferClaimedEventKey, name, count);
}

}  // namespace Game::Scripts::Play
