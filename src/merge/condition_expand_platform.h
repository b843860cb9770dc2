#pragma once
// The platform-size limit: the grid grows at most LastExpansion times (the
// stored line holds 150 pipes, and each size needs its rope and decoration).
//
// Owns: the count of expansions seen since the scene started (the start-up
// replay brings it to the stored count).
// Listens to: IncrementalEventController::OnExpandPlatform. Raises: nothing.
#include "merge/i_conditional.h"
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class ConditionExpandPlatform : public Platform::Component, public IConditional {
 public:
  static constexpr int LastExpansion = 9;

  // The count reaches the limit one purchase at a time, so "not the last"
  // is the whole test.
  bool CheckCondition() override { return _step != LastExpansion; }
  int step() const { return _step; }

  void Start() override;
  void OnDestroy() override;

 private:
  int _step = 0;
};

}  // namespace Game::Scripts::Play
