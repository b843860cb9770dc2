#pragma once
// The merge price: it grows by the upgrade price formula with every merge,
// paid or watched for. The merge count is stored under the name of this
// component's scene object (the merge button), followed by "unit".
//
// Owns: the price and the merge count.
// Listens to: the clicks of its buy button (the merge controller listens to
// the same button and runs the merge itself).
// Raises: nothing; its label and pressed flash go through its IncrementalUI.
#include "merge/incremental_ui.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace Game::Scripts::Play {

class MergeBuyer : public Platform::Component {
 public:
  static constexpr float StartLoadDelay = 0.1f;

  int baseValue = 0;
  float increaseAmount = 0;
  float expoRatio = 0;
  Platform::Ref<Platform::UI::Button> buyButton;
  Platform::Ref<IncrementalUI> uISettings;

  int price() const { return _price; }
  int step() const { return _step; }
  // The saved merge count is back: before that a merge bought would store
  // its count over the saved one.
  bool ready() const { return _replayed; }

  void SetPrice();
  void SetStartInvoke();
  void OnClickButton();
  // One merge bought: the price takes its next step and the count is stored.
  void OnMergeItem();
  void OnClickAdsButton() { OnMergeItem(); }

  void Start() override;
  void OnDestroy() override;

 private:
  int _price = 0;
  int _step = 0;
  bool _replayed = false;
};

}  // namespace Game::Scripts::Play
