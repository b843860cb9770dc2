#pragma once
// One pipe of the line: a queue of coins of one level and kind, the front
// coin facing the knife at world z = 0. When the front coin drops, the rest
// moves up and a new coin is made at the back, so a pipe supplies coins of
// its level for ever (a superior pipe holds one coin and goes with it).
//
// Owns: the coin queue (the coins are its children until they drop).
// Listens to: its front coin's final cut (DeleteItem). Calls its spawner
// to store the line or to remove it, and the grid to re-seat the pipes.

#include <vector>

#include "cutting/coin_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace Game::Scripts::Play {

class CoinWrapper;
class PipeSpawner;

class PipeWrapperMovement : public Platform::Component {
 public:
  // Coins stand this far apart, the first one this far behind the pipe.
  static constexpr float kCoinSpacing = 0.03f;
  static constexpr float kFirstCoinOffset = 0.1f;

  // Front first. A pipe holds a coin or two: a vector keeps its room, where
  // a deque would take and free a block every few dozen coins.
  std::vector<Platform::Ref<CoinWrapper>> coinsQue;
  Platform::Template coinWrapperItem;
  CoinType coinType = CoinType::Normal;
  int coinIndex = 0;

  void Init(CoinType type);
  void CalculateFirstItem();
  CoinWrapper* ReturnFirstItem() const;
  void DeleteItem();
  void GetBack();
  void InstantiateNextItem();
  void BeforeMergeDelete();
  void OnSuccessAds();
  void KillParentItem();

  // The spawner that made the pipe and the object it made (what goes
  // when the pipe is removed); set by the spawner.
  void SetOwner(PipeSpawner* spawner, Platform::GameObject* root);
  Platform::GameObject* RootObject() const;

  void Awake() override;
  void Start() override;

 private:
  Platform::Ref<PipeSpawner> _spawner;
  Platform::Ref<Platform::GameObject> _root;
};

}  // namespace Game::Scripts::Play
