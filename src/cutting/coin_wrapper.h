#pragma once
// One coin of a pipe's queue: its level and kind, the cuts it has taken,
// its look per level, and its state from queued to taken by the collector.
// Only the front coin of a pipe (isSelected) counts cuts. A coin earns
// nothing when cut; the rope pays its CoinValue when it lands.
//
// Owns: the cut count, the look shown, the state flags, the body added when
// it drops, what its last upright set found. Listens to: nothing (its parts
// call OnCutItem).
// Raises nothing; asks its pipe to drop it on the final cut, reads the
// grid's highest level for a superior coin, hands a merged coin to the
// merge process; plays "cut" and a pooled "hit" effect on every cut but the last.
// Its advertisement overlay (coinAds) switches cutting off for an
// advertisement coin; a superior coin cut to its end opens the second
// knife's offer and starts the next superior coin's wait.
#include <cstdint>
#include <vector>

#include "cutting/coin_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text_mesh.h"

namespace Game::Scripts::Play {

class CoinAds;
class CoinColumnController;
class CoinMovement;
class PipeWrapperMovement;

// Dropped coins live on this layer: no knife touches, still the rope and
// the collector.
inline constexpr int kDroppedCoinLayer = 9;

class CoinWrapper : public Platform::Component {
 public:
  Platform::Ref<CoinColumnController> coinColumn;
  Platform::Ref<CoinMovement> coinMovement;
  Platform::Ref<CoinAds> coinAds;
  std::vector<Platform::Ref<Platform::GameObject>> coinObjectList;
  Platform::Ref<Platform::GameObject> superiorCoin;
  Platform::Ref<Platform::UI::TextMesh> damageText;
  Platform::Ref<Platform::GameObject> downObject;

  int index = 0;
  bool isSelected = false;
  bool isDowned = false;
  bool isTakeDown = false;
  // Where the collector carries it after the first waypoint, fixed when it
  // is taken.
  Platform::Vector3 takenToPoint{0, 0, 0};
  std::vector<float> valueList;
  Platform::Ref<Platform::Rigidbody> rigidBody;

  CoinType TypeCoin() const { return _coinType; }
  float CoinValue() const { return _coinValue; }
  PipeWrapperMovement* PipeWrapper() const;
  void SetPipeWrapper(PipeWrapperMovement* pipe);
  int TriggerCount() const { return _triggerCount; }
  int MaxDamageCount() const { return _maxDamageCount; }
  bool IsDeath() const { return _isDeath; }

  void OpenRelatedCoinType(int index, CoinType type);
  // A superior coin takes six cuts per level of the highest coin on the grid
  // (one cut when that is level 0).
  void SetUpSuperior(int maxIndex);
  // One cut; false (nothing counted) unless this is the front coin.
  bool OnCutItem();
  void ActivateItem();
  void OnMergeItem();
  void ActivateDownMovement();
  void OpenFakeGroup();
  void OnFinishDown() { isDowned = true; }
  bool CheckFirstColumn() const;
  // Back to the state of a coin just made (a kept coin taken again).
  void ResetState();

  void LateUpdate() override;

 private:
  void HideLooks();
  // Sets the coin upright, and keeps what the set found.
  [[gnu::noinline]] void StandUpright();
  // Setting it upright would leave it as it is.
  bool StillUpright() const;
  void ShowDamageLeft();
  void PlayHitEffect();
  void FinishCoin();

  Platform::Ref<Platform::GameObject> _cloneParticle;
  bool _isDeath = false;
  int _triggerCount = 0;
  int _maxDamageCount = 2;
  CoinType _coinType = CoinType::Normal;
  Platform::Ref<PipeWrapperMovement> _pipeWrapper;
  float _coinValue = 0;
  // The parent's object (by id) at the last upright set, the parent's world
  // revision then, and the local rotation the set gave.
  uint64_t _uprightUnder = 0;
  uint64_t _uprightAt = 0;
  Platform::Quaternion _uprightTurn{1, 0, 0, 0};
};

// Levels past the last look and value (three top coins merged) show and
// pay as the top level.
int ClampedCoinLevel(int level);

}  // namespace Game::Scripts::Play
