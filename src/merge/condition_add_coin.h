#pragma once
// Whether a coin may be added to the merge grid now: a slot is free and no
// merge is running. The add-coin upgrade, the coin-offer button and the
// offer coins ask it before they add anything.
//
// Owns: the grid's capacity (step squared), the count of pipes on it, and
// the merge flag (false from a merge's first step until the merged pipe is
// revealed).
// Listens to: nothing; the grid sets the capacity, the grid and the pipe
// spawner report every pipe added and removed.
// Raises: nothing itself; every change is followed by a money refresh
// (a change of 0), on which the upgrade and merge buttons re-check.
#include "framework/singleton.h"
#include "merge/i_conditional.h"

namespace Game::Scripts::Play {

class ConditionAddCoin : public TovmarGame::Singleton<ConditionAddCoin>, public IConditional {
 public:
  // The all-slots-filled offer is for grids of at least this many slots.
  static constexpr int SlotOfferMinCapacity = 9;

  bool isExitMergeProcess = true;

  void ChangeCapacity(int xCount);
  void AddCoin();
  void RemoveCoin();
  bool CheckCondition() override { return _currentCount < _capacity && isExitMergeProcess; }

  int capacity() const { return _capacity; }
  int currentCount() const { return _currentCount; }

  void Start() override;

 private:
  int _capacity = 0;
  int _currentCount = 0;
};

// A change of 0 to the money account: every button that follows the money
// re-checks itself.
void RefreshMoney();

}  // namespace Game::Scripts::Play
