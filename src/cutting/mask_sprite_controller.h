#pragma once
// The buy hint: its own object is shown exactly while a coin can be added
// to the grid (a slot is free and no merge runs), so it disappears the
// moment the last slot is taken and comes back when a merge frees one.
//
// Owns: nothing. Shows and hides: its own object. Listens to, from 0.5 s
// after its start until destroyed: SlotGridGenerator::OnMergeItem,
// IncrementalEventController::OnAddCoin, DiamondController::
// OnDiamondAmountChanged. Raises nothing.
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class MaskSpriteController : public Platform::Component {
 public:
  static constexpr float SubscribeDelay = 0.5f;

  void OnAddCoin();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  bool _subscribed = false;
};

}  // namespace Game::Scripts::Play
