#pragma once
// The merge button and the merge animation. The button group shows while
// the grid holds three equal normal coins; a press pays the merge price (or,
// when the player cannot afford it, an advertisement pays it) and asks the
// grid to merge. The front coins of the three removed pipes fly into the
// holder points, the holders show them, and holder 0 carries the next
// level's coin to the new pipe, which is revealed when it lands. From the
// start of a merge the button is held off for HoldSeconds.
//
// Timeline from the removal (t = 0): 0.3 s the coins sit in the holders;
// 1.0 s the grid creates the merged pipe, hidden; 1.7 s holder 0 flies;
// 2.2 s it lands, the pipe shows and coins may be added again; 3.0 s holder
// 0 is reset and the button may be used again; 3.7 s the animation ends.
//
// Owns: the coins that arrive at the holders (until they are destroyed) and
// the merge's step counter.
// Listens to: DiamondController::OnDiamondAmountChanged; the clicks of the
// merge and advertisement buttons (the latter asks AdsManager for a
// rewarded advertisement); AdsManager::RewardedVideoLoaded /
// RewardedVideoStarted (the advertisement button's faces); the spawner's merge check (CheckCondition)
// and every merged pipe's front coin (TakeMergeCoin).
// Raises: nothing; it fires the animation's "Merge" trigger and reports
// "incremental_button" to both analytics services per merge bought.
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "merge/holder_point.h"
#include "merge/incremental_ui.h"
#include "merge/merge_buyer.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"

namespace Game::Scripts::Play {

class CoinWrapper;

class MergeProcessController : public TovmarGame::Singleton<MergeProcessController> {
 public:
  static constexpr std::string_view IncrementalButtonKey = "incremental_button";
  static constexpr std::string_view MergeParameterKey = "merge_incremental_button";
  static constexpr std::string_view CurrencyKey = "currency";
  static constexpr std::string_view RewardedKey = "rw";
  static constexpr std::string_view MergeTrigger = "Merge";
  static constexpr float GatherSeconds = 0.3f;
  static constexpr float HoldSeconds = 3.0f;
  static constexpr float AnimationLeadSeconds = 1.4f;
  static constexpr float AnimationTailSeconds = 2.0f;
  static constexpr float CarriedZ = -0.01f;
  static constexpr float CarriedRoll = 270;

  // Index 0 carries the merged coin; at least three.
  std::vector<Platform::Ref<HolderPoint>> coinHolder;
  Platform::Ref<Platform::Animator> animator;
  Platform::Ref<IncrementalUI> incrementalUI;
  Platform::Ref<Platform::UI::Button> mergeButton;
  Platform::Ref<Platform::UI::Button> adsButton;
  Platform::Ref<Platform::GameObject> adLoadingImage;
  Platform::Ref<Platform::GameObject> adLoadedImage;
  Platform::Ref<Platform::GameObject> wrapperButton;
  Platform::Ref<MergeBuyer> mergeBuyer;

  bool CanBuyMerge() const { return _canBuyMerge; }
  // False while a merge holds the button.
  bool IsMergingProcess() const { return _isMergingProcess; }

  void CheckCondition(bool value);
  void TakeMergeCoin(Platform::GameObject* item, CoinWrapper* coin);
  void OnClickMergeButton();
  void OnClickAddMergeButton();
  // The outcome of the advertisement the advertisement button asked for:
  // only a finished one merges, and the price steps without charging.
  void OnMergeRewarded(bool success);
  void OnDiamondAmountChange() { CheckIncrementalButton(); }
  void CheckIncrementalButton();
  void BuyIncrementalEvent(std::string_view kind);
  void ChangeAdsImage();
  void UnLoadingAd();

  void Start() override;
  void OnDestroy() override;

 private:
  Platform::Routine OnMergeCoinAnim();
  Platform::Routine AnimateObject();
  void FlyToMergedPipe(HolderPoint& holder);
  void EnableAnimator(bool on);

  Platform::Vector3 _position{0, 0, 0};
  Platform::Vector3 _rotation{0, 0, 0};
  int _index = 0;
  bool _isMergingProcess = true;
  int _step = 0;
  bool _canBuyMerge = false;
  std::vector<Platform::Ref<Platform::GameObject>> _addedItems;
};

}  // namespace Game::Scripts::Play
