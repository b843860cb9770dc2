#pragma once
// Whether a coin may be added to the merge grid now: the saved coins are
// back on the grid, a slot is free and no merge is running. The add-coin upgrade, the coin-offer button and the
// offer coins ask it before they add anything.
//
// Owns: the grid's capacity (step squared), the count of pipes on it, the
// merge flag (false from a merge's first step until the merged pipe is
// revealed), and whether the grid has re-created its saved coins.
// Listens to: nothing; the grid sets the capacity, the grid and the pipe
// spawner report every pipe added and removed.
// Raises: nothing itself; every change is followed by a money refresh
// (a change of 0), on which the upgrade and merge buttons re-check. A grid
// of 9 slots or more that fills up asks for the all-slots-filled pop-up.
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
  // Told by the grid once its saved coins are back (or a first run found
  // none): until then a coin added would be stored over the saved line.
  void OnSavedCoinsBack();
  bool CheckCondition() override { return _savedCoinsBack && _currentCount < _capacity && isExitMergeProcess; }
  bool IsReady() override { return _savedCoinsBack; }

  int capacity() const { return _capacity; }
  int currentCount() const { return _currentCount; }

  void Start() override;

 private:
  int _capacity = 0;
  int _currentCount = 0;
  bool _savedCoinsBack = false;
};

// A change of 0 to the money account: every button that follows the money
// re-checks itself.
void RefreshMoney();

}  // namespace Game::Scripts::Play
