#pragma once
// The collector under the rope. Counts the paid normal coins that fall into
// it by level, carries each taken coin off along two waypoints and down the
// chute, and hands a batch of counts to the shop 2 s after each rope cut.
//
// Owns: the counts per level (0 to 13). Listens to: trigger enters of
// coins that were paid and are not yet taken. Raises nothing; plays
// "downCoin" and the chute's wave as each coin reaches the chute, and hands
// each batch to CurrencyCounter::AddNewCoinToCurrencies.
#include <map>

#include "framework/singleton.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Game::Scripts::Play {

class CoinWrapper;
class PipeRigControl;

class CoinDownTaker : public TovmarGame::Singleton<CoinDownTaker> {
 public:
  std::map<int, int> DownedCoinIndexDictionary;
  Platform::Ref<Platform::GameObject> coinMoveTransform;
  Platform::Vector3 coinMoveRotationVector{0, 0, 0};
  Platform::Ref<Platform::GameObject> coinMoveSecondTransform;
  Platform::Vector3 coinSecondRotationVector{0, 0, 0};
  Platform::Ref<PipeRigControl> pipeRigControl;

  // The counts in level order 0 to 13.
  std::vector<int> Counts() const;
  // Coins of every type taken since the scene started.
  int TakenCount() const { return _takenCount; }

  void SendObjects();
  // The batch: wait 2 s, hand the counts to the shop, wait 0.3 s, reset.
  Platform::Routine TakeDownRoutine();
  void MoveObject(CoinWrapper* coin);

  void Start() override;
  void OnTriggerEnter(Platform::Collider* other) override;

 private:
  void ToSecondPoint(Platform::Handle<CoinWrapper> ref);
  static void DownTheChute(Platform::Handle<CoinWrapper> ref);
  int _takenCount = 0;
};

}  // namespace Game::Scripts::Play
