#pragma once
// The merge grid: a square of slots on which the player's pipes stand, one
// pipe per slot. It lays the slots out, seats every new pipe in the first
// free slot (and closes the gaps after removals), grows by one row and one
// column per platform expansion, merges three equal normal coins into one
// of the next level, re-creates the stored coins when the game starts (or
// grants the first-run money) and hands out the coins of rewards and
// offers. It tracks the highest normal coin level added since the scene
// started, which decides the coin-offer pop-up and the free-coin odds.
//
// Owns: the slot positions and their occupancy, in insertion order
// (i outer, j inner, so the first free slot is the first free entry);
// the highest level (not stored: the start-up re-creation rebuilds it).
// Reads: its PipeSpawner (the pipes themselves and their record), the
// remote free-coin odds and coin-offer settings.
// Listens to: IncrementalEventController::OnExpandPlatform (twice: grow,
// then re-seat), ::OnAddCoin; MonetizationManager::OnMonetizationEvent
// (CoinOffer); the game manager's free-coin button, whose coin picture
// it sets to the level the free coin gives next.
// Raises: OnMergeItem once per merge, after the three pipes are removed;
// "offer_claimed_event" per free coin and "maximum_coin_level" on quit to
// both analytics services; the coin-offer pop-up on a new highest level.
// The free coin and the one-more coin ask AdsManager for their rewarded
// advertisement, and only while a slot is free (a watched advertisement
// must never pay a coin that has nowhere to stand).
#include <string>
#include <string_view>
#include <vector>

#include "cutting/coin_type.h"
#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "remote/monetization_type.h"
#include "remote/remote_records.h"

namespace Game::Scripts::Play {

class PipeSpawner;
class PipeWrapperMovement;

class SlotGridGenerator : public TovmarGame::Singleton<SlotGridGenerator> {
 public:
  using MonetizationType = TovmarGame::Managers::MonetizationType;

  struct Slot {
    Platform::Vector3 position;
    bool occupied = false;
  };

  static inline const std::string DidCoinShowKey = "coin_show_key";
  static constexpr std::string_view MaximumCoinLevelKey = "maximum_coin_level";
  static constexpr std::string_view OfferClaimedEventKey = "offer_claimed_event";
  static constexpr std::string_view RewardedButtonCoinEventKey = "rewarded_button_coin_event";
  static constexpr std::string_view OneMoreCoinEventKey = "one_more_coin_rewarded_event";
  static constexpr float StartItemsDelay = 0.2f;
  static constexpr float FirstRunMoney = 29;
  static constexpr float MergeSeconds = 1;

  float xInterval = 1;
  float yInterval = 1;
  int step = 2;
  int coinIndex = 0;
  Platform::Ref<PipeSpawner> coinWrapperSpawner;
  // One entry per slot, in the order the slots were laid out.
  std::vector<Slot> PointsDictionary;

  static inline Platform::Event<> OnMergeItem;

  int MaxIndex() const { return _maxIndex; }
  // Slot [i][j]: own position + (xInterval * i, yInterval * j, 0).
  const std::vector<std::vector<Platform::Vector3>>& PointsArray() const { return _pointsArray; }

  void CalculateArray();
  void CalculateStartItems();
  void AddCoin(int index, bool isStart, bool isMerge, CoinType type);
  void OnClickAddCoin();
  void OnExpandPlatform();
  void ReFillPoints();
  void PutCoinArea(PipeWrapperMovement* pipe);
  void MergeItem();
  // The surprises' coins; false (nothing added) while the grid is full or
  // a merge runs.
  bool AddOfferCoin();
  bool SuperiorCoin();
  void OfferOneMoreRw(MonetizationType type);
  void CoinFreeButtonClickEvent();
  // The outcomes of the two rewarded coins' advertisements: only a
  // finished advertisement adds the coin.
  void OnFreeCoinRewarded(bool success);
  void OnOneMoreCoinRewarded(bool success);
  int GetCoinIndex() const;
  void ProbabilityCoinIndex();
  void TriggerEvent(std::string_view name);
  void ClaimedEventTrigger(std::string_view name, int count);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  Platform::Routine MergeItems(int mergeIndex);
  // A new highest level opens the coin offer (not during the start-up
  // re-creation, which only remembers that it was seen).
  void OnNewMaxIndex(bool isStart);
  // A rewarded coin has a free slot to stand on.
  bool HasFreeSlot() const;

  std::vector<std::vector<Platform::Vector3>> _pointsArray;
  int _maxIndex = 0;
  TovmarGame::Managers::Probability _probability;
};

// The level the free-coin odds give for a draw r of 0..99: subtract each
// chance in turn from r / 100 until it goes below zero; 0 when the row sums
// to less than the draw.
int CoinLevelForDraw(const std::vector<float>& possibilities, int r);

}  // namespace Game::Scripts::Play
