#pragma once
// The knife-speed limit: at most MaxPurchases speed upgrades.
//
// Owns: the count of speed purchases seen since the scene started (the
// start-up replay brings it to the stored count).
// Listens to: IncrementalEventController::OnSpeed. Raises: nothing.
#include "merge/i_conditional.h"
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class ConditionSpeed : public Platform::Component, public IConditional {
 public:
  static constexpr int MaxPurchases = 11;

  bool CheckCondition() override { return _step < MaxPurchases; }
  int step() const { return _step; }

  void Start() override;
  void OnDestroy() override;

 private:
  int _step = 0;
};

}  // namespace Game::Scripts::Play
