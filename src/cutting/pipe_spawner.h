#pragma once
// The line of pipes on the merge grid: creates pipes, keeps them in
// creation order, finds merges (three normal pipes of one level), removes
// merged and deleted pipes, and stores the levels of the line so that it
// comes back on the next start.
//
// Owns: addedPipes (the pipes' objects belong to the scene).
// Stores: 150 ints, "added items {i}" + "unit", level + 1 of the i-th
// normal pipe of the line, 0 past its end (superior and advertisement
// pipes are surprises of one run and are not stored). While a merge is under way the
// merged pipe it will add is stored at the end of the line already, so the
// merge a player paid for survives a quit at any moment.
// Listens to: IncrementalEventController::OnAddCoin (re-checks the merge
// condition). Tells ConditionAddCoin of every pipe it removes and the merge
// process whether a merge is possible.
#include <string>
#include <utility>
#include <vector>

#include "cutting/coin_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"

namespace Game::Scripts::Play {

class PipeWrapperMovement;

class PipeSpawner : public Platform::Component {
 public:
  static constexpr int StoredPipeCount = 150;
  // The save id of position i: "added items {i}".
  static std::string AddedItemId(int position);

  Platform::Template spawnPrefab;
  std::vector<Platform::Ref<PipeWrapperMovement>> addedPipes;

  // Returns the new pipe's own transform; the caller seats the pipe's root
  // (its RootObject) on the grid.
  Platform::Transform* CreateCustomPipe(int spawnIndex, bool isMerge, CoinType coinType);
  std::pair<bool, int> CheckMerge();
  void SetMergeCondition();
  void MergeDeleteItem(int index);
  // After MergeDeleteItem: the line is stored with a pipe of this level at
  // its end until CreateCustomPipe makes it (isMerge).
  void ExpectMergedPipe(int level);
  void DeleteCustomItem(PipeWrapperMovement* itemDeleted);
  void SaveAllItems(bool isStart);
  std::vector<int> GetAllSaveItems() const;

  // The first advertisement pipe's front coin ("coin.ads"), or null.
  Platform::GameObject* FirstAdsCoin() const;

  void Start() override;
  void OnDestroy() override;

 private:
  Platform::Routine MergeHideRoutine(Platform::Ref<Platform::GameObject> copy);
  // True when some level that has a level above it has three or more pipes
  // (of any kind, or normal only): three of the last level are no merge.
  bool HasThreeOfALevel(bool normalOnly, int& level) const;
  void DropDeadPipes();

  int _mergedLevelToCome = -1;
};

}  // namespace Game::Scripts::Play
