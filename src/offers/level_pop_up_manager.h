#pragma once
// The timers of the three surprises: the superior coin, the advertisement
// coin and the column advertisement. Each kind waits its next remote
// duration (the lists are used cyclically), then brings its surprise if the
// cutting line is shown, or checks again every 2 s until it is. A kind's
// next wait starts when its surprise is over: the superior coin cut to its
// end, the advertisement coin expired or claimed, the column advertisement
// expired or its boost over, or the surprise dropped because the grid had
// no room for it (a player expects the next one to come all the same).
//
// Owns: the three duration lists (taken from the remote variables when the
// scene starts), how many waits of each kind were started, the running
// wait routines. Calls: SlotGridGenerator::SuperiorCoin / AddOfferCoin,
// ColumnAdsObjectSprites::SetAdsOffer; reads SceneChanger's isTop.
#include <array>
#include <vector>

#include "framework/singleton.h"
#include "offers/level_pop_up_type.h"
#include "platform/core/routine.h"

namespace Game::Scripts::Play {

class LevelPopUpManager : public TovmarGame::Singleton<LevelPopUpManager> {
 public:
  // While the shop is shown a due surprise is asked again this often.
  static constexpr float HoldCheckSeconds = 2.0f;

  // The live manager, never created (a line without one has no surprises).
  static LevelPopUpManager* Current() { return _instance.get(); }

  // Starts the next wait of a kind; throws std::out_of_range for a value
  // outside the three kinds.
  void CalculateDurationIndexAndCall(LevelPopUpType type);
  // The same, as the target of controls bound on scene objects.
  void HideLevelPopUp(LevelPopUpType type) { CalculateDurationIndexAndCall(type); }

  // How many waits of a kind were started since the scene started.
  int DurationIndex(LevelPopUpType type) const;
  const std::vector<int>& Durations(LevelPopUpType type) const;
  // A wait of the kind is running (or holding for the cutting line).
  bool IsWaiting(LevelPopUpType type) const;

  void Awake() override;
  void Start() override;

 private:
  Platform::Routine ShowLevelPopUp(LevelPopUpType type, int duration);
  // Brings the surprise; false when the grid had no room for it.
  bool Bring(LevelPopUpType type);
  static size_t Slot(LevelPopUpType type);

  std::vector<int> _superiorDurations;
  std::vector<int> _randomSpawnerDurations;
  std::vector<int> _columnDurations;
  int _superiorDurationIndex = 0;
  int _randomSpawnerDurationIndex = 0;
  int _columnDurationIndex = 0;
  std::array<int, kLevelPopUpTypeCount> _waiting{};
};

}  // namespace Game::Scripts::Play
