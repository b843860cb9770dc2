/*
 * Decides which merge offer the player sees, starts the merge in the grid and plays its animation.
 * Money changes and CheckCondition both end in CheckIncrementalButton, which chooses between the
 * paid button and the advertisement. After a merge, coins arrive one by one in TakeMergeCoin,
 * where _step picks the holder. The first coin to land starts AnimateObject, while the third
 * arrival starts OnMergeCoinAnim, so two coroutines run side by side: one moves the holders, the
 * other blocks the button and resets _step for the next merge.
 */
#include "merge/merge_process_controller.h"

#include "cutting/coin_wrapper.h"
#include "cutting/diamond_controller.h"
#include "framework/extensions/scene_object_extensions.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/condition_add_coin.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/engine.h"
#include "platform/core/tween_manager.h"
#include "remote/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Utilities::Extensions::SceneObjectExtensions;

}  // namespace

void MergeProcessController::Start() {
  SceneObjectExtensions::SetActiveIfAny(wrapperButton.get(), true);
  // True means no merge is holding the button, so the offers may be shown.
  _isMergingProcess = true;
  if (Platform::UI::Button* merge = mergeButton.get())
    merge->onClick.AddListener([this] { OnClickMergeButton(); }, this);
  if (Platform::UI::Button* ads = adsButton.get()) ads->onClick.AddListener([this] { OnClickAddMergeButton(); }, this);
  DiamondController::OnDiamondAmountChanged.Subscribe([this] { OnDiamondAmountChange(); }, this);
  UnLoadingAd();
  AdsManager::RewardedVideoLoaded.Subscribe([this] { ChangeAdsImage(); }, this);
  AdsManager::RewardedVideoStarted.Subscribe([this] { UnLoadingAd(); }, this);
}

void MergeProcessController::OnDestroy() {
  // These events are static and outlive this object, while the handlers capture this; a handler
  // left subscribed would run on a destroyed controller.
  DiamondController::OnDiamondAmountChanged.UnsubscribeAll(this);
  AdsManager::RewardedVideoLoaded.UnsubscribeAll(this);
  AdsManager::RewardedVideoStarted.UnsubscribeAll(this);
  if (Platform::UI::Button* merge = mergeButton.get()) merge->onClick.RemoveListeners(this);
  if (Platform::UI::Button* ads = adsButton.get()) ads->onClick.RemoveListeners(this);
}

void MergeProcessController::CheckCondition(bool value) {
  _canBuyMerge = value;
  CheckIncrementalButton();
}

void MergeProcessController::CheckIncrementalButton() {
  const MergeBuyer* buyer = mergeBuyer.get();
  // Without a buyer there is no saved count to wait for, so readiness does not depend on it.
  // Affordability below still needs a buyer, so in that case only the advertisement can be
  // offered.
  const bool ready = _canBuyMerge && _isMergingProcess && (!buyer || buyer->ready());
  const float money = DiamondController::Instance()->DiamondAmount();
  const bool affordable = buyer && money >= static_cast<float>(buyer->price());
  // The two offers exclude each other. At a price of 30, holding 30 opens the paid button, while
  // 29 closes it and shows the advertisement instead. When not ready, both are off.
  if (IncrementalUI* ui = incrementalUI.get()) ui->CheckItem(ready && affordable);
  if (Platform::UI::Button* ads = adsButton.get()) ads->gameObject()->SetActive(ready && !affordable);
  SceneObjectExtensions::SetActiveIfAny(wrapperButton.get(), _canBuyMerge);
}

void MergeProcessController::OnClickMergeButton() {
  // The buyer charges only once its saved count is back; so does the merge.
  if (const MergeBuyer* buyer = mergeBuyer.get(); buyer && !buyer->ready()) return;
  // No charge is made here: MergeBuyer listens to the same button and takes the price in its own
  // handler.
  SlotGridGenerator::Instance()->MergeItem();
  BuyIncrementalEvent(CurrencyKey);
}

void MergeProcessController::OnClickAddMergeButton() {
  AdsManager::Instance()->DisplayRewardedAd(IncrementalButtonKey,
                                            AdsManager::CompletionTo(this, &MergeProcessController::OnMergeRewarded));
}

void MergeProcessController::OnMergeRewarded(bool success) {
  if (!success) return;
  SlotGridGenerator::Instance()->MergeItem();
  // No click reached the buyer's paid handler on this path, so its price step and stored count
  // must be advanced explicitly.
  if (MergeBuyer* buyer = mergeBuyer.get()) buyer->OnMergeItem();
  BuyIncrementalEvent(RewardedKey);
  AdsManager::Instance()->RewardedSuccessEvent();
}

void MergeProcessController::BuyIncrementalEvent(std::string_view kind) {
  TovmarGame::Managers::AnalyticsManager::Instance()->SendEvent(IncrementalButtonKey,
                                                               {{std::string(MergeParameterKey), std::string(kind)}});
  BeaconController::Instance()->CreateBeaconEvent(IncrementalButtonKey, MergeParameterKey, kind);
}

void MergeProcessController::EnableAnimator(bool on) {
  if (Platform::Animator* a = animator.get()) a->SetEnabled(on);
}

void MergeProcessController::TakeMergeCoin(Platform::GameObject* item, CoinWrapper* coin) {
  // The tween's completion runs GatherSeconds later, when _step has already moved on, so it
  // captures this copy to know which coin it belongs to.
  const int k = _step;
  const size_t slot = static_cast<size_t>(k);
  HolderPoint* holder = slot < coinHolder.size() ? coinHolder[slot].get() : nullptr;
  if (!item || !coin || !holder) {
    // A fourth coin, or a holder missing from the scene: nothing to show it in.
    if (coin) Platform::Destroy(coin->gameObject());
    // Still counted, so the coins after this one keep their own holder numbers.
    ++_step;
    return;
  }
  _index = coin->index;
  EnableAnimator(true);
  if (k == 0) {
    // The first coin's position and this controller's own rotation are kept for the flight: both
    // serve as the pose when no merged pipe is found, and the rotation's x and y are used for the
    // normal landing too.
    _position = item->transform()->position();
    _rotation = transform()->localEulerAngles();
  }
  _addedItems.emplace_back(item);
  // Reparent before the move: the tween works in local space, so moving to zero ends at the holder
  // only once the holder is the parent.
  item->transform()->SetParent(holder->transform());

  const int level = coin->index;
  Platform::Ref<HolderPoint> holderRef = holder;
  Platform::Ref<CoinWrapper> coinRef = coin;
  Platform::Tweens::LocalMove(item->transform(), {0, 0, 0}, GatherSeconds).OnComplete([this, k, level, holderRef,
                                                                                        coinRef] {
    // The mesh opens before the coin is destroyed, so the holder takes over the coin's look with
    // no empty moment between them.
    if (HolderPoint* h = holderRef.get()) h->OpenRelatedMesh(level);
    if (CoinWrapper* c = coinRef.get()) Platform::Destroy(c->gameObject());
    if (k == 0) StartCoroutine(AnimateObject());
  });

  ++_step;
  // The third arrival, not the third landing, begins the hold, so the button closes while the
  // coins are still moving.
  if (k == 2) StartCoroutine(OnMergeCoinAnim());
}

Platform::Routine MergeProcessController::OnMergeCoinAnim() {
  // Cleared before the wait so that a money change or a new CheckCondition during it cannot reopen
  // the button through CheckIncrementalButton.
  _isMergingProcess = false;
  if (IncrementalUI* ui = incrementalUI.get()) ui->CheckItem(false);
  RefreshMoney();
  co_await Platform::WaitForSeconds(HoldSeconds);
  // Only holder 0 is reset here, because it is still carrying the merged coin when AnimateObject
  // resets the others.
  if (HolderPoint* first = coinHolder.empty() ? nullptr : coinHolder[0].get()) first->ResetPosition();
  _isMergingProcess = true;
  // Back to zero so the next merge's first coin goes to holder 0 and starts the animation again.
  _step = 0;
  _addedItems.clear();
  // The button may be used again now, not only at the next money change.
  CheckIncrementalButton();
}

Platform::Routine MergeProcessController::AnimateObject() {
  EnableAnimator(true);
  if (Platform::Animator* a = animator.get()) a->SetTrigger(MergeTrigger);
  // Counted from the first landing: 0.3 s of gathering plus 1.4 s puts the flight at 1.7 s.
  // FlyToMergedPipe needs the grid to have added the merged pipe by then, so shortening this below
  // about 0.7 s would leave it no pipe to find.
  co_await Platform::WaitForSeconds(AnimationLeadSeconds);
  for (size_t i = 0; i < coinHolder.size(); ++i) {
    HolderPoint* holder = coinHolder[i].get();
    if (!holder) continue;
    if (i == 0)
      FlyToMergedPipe(*holder);
    else
      holder->ResetPosition();
  }
  co_await Platform::WaitForSeconds(AnimationTailSeconds);
  EnableAnimator(false);
}

void MergeProcessController::FlyToMergedPipe(HolderPoint& holder) {
  // The merged pipe is the newest pipe above level 0: the grid added it at 1 s.
  PipeWrapperMovement* merged = nullptr;
  if (PipeSpawner* spawner = SlotGridGenerator::Instance()->coinWrapperSpawner.get())
    for (auto it = spawner->addedPipes.rbegin(); it != spawner->addedPipes.rend() && !merged; ++it)
      if (PipeWrapperMovement* pipe = it->get(); pipe && pipe->coinIndex != 0) merged = pipe;
  // Holder 0 switches to the next level's mesh before it leaves: three coins of level 2 fly on as
  // one of level 3.
  holder.OpenRelatedMesh(_index + 1);
  if (!merged) {
    // Nowhere to land: open the grid again rather than keep it closed.
    holder.MoveAnotherPoint(_position, _rotation, nullptr);
    return;
  }
  _position = merged->transform()->position();
  Platform::Vector3 target = _position;
  // Only the depth is replaced: a pipe at (1, 2, 5) gives a target of (1, 2, -0.01). The roll is
  // likewise fixed below, while x and y of the rotation stay as captured.
  target.z = CarriedZ;
  Platform::Vector3 rotation = _rotation;
  rotation.z = CarriedRoll;
  holder.MoveAnotherPoint(target, rotation, merged->RootObject());
}

void MergeProcessController::ChangeAdsImage() {
  SceneObjectExtensions::SetActiveIfAny(adLoadedImage.get(), true);
  SceneObjectExtensions::SetActiveIfAny(adLoadingImage.get(), false);
}

void MergeProcessController::UnLoadingAd() {
  SceneObjectExtensions::SetActiveIfAny(adLoadedImage.get(), false);
  SceneObjectExtensions::SetActiveIfAny(adLoadingImage.get(), true);
}

}  // namespace Game::Scripts::Play
