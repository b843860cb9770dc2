/*
 * Keeps a pipe's queue supplied through a chain of delayed calls: DeleteItem takes the front coin
 * off, GetBack slides the rest forward 0.1 s later, and InstantiateNextItem adds a coin at the
 * back 0.3 s after that. The delayed calls go by name, so Awake registers both names first. The
 * spawner sets coinIndex and coinType before CalculateFirstItem, because each coin is opened with
 * their values at that moment.
 */
#include "cutting/pipe_wrapper_movement.h"

#include "cutting/coin_wrapper.h"
#include "cutting/pipe_spawner.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"
#include "platform/physics/rigidbody.h"

namespace Game::Scripts::Play {

using Platform::Tweens;

void PipeWrapperMovement::Awake() {
  RegisterMethod("GetBack", [this] { GetBack(); });
  RegisterMethod("InstantiateNextItem", [this] { InstantiateNextItem(); });
}

void PipeWrapperMovement::Start() { transform()->SetLocalPosition({0, 0, 0.2f}); }

void PipeWrapperMovement::SetOwner(PipeSpawner* spawner, Platform::GameObject* root) {
  _spawner = spawner;
  _root = root;
}

Platform::GameObject* PipeWrapperMovement::RootObject() const { return _root ? _root.get() : gameObject(); }

void PipeWrapperMovement::Init(CoinType type) {
  coinType = type;
  CalculateFirstItem();
}

void PipeWrapperMovement::CalculateFirstItem() {
  InstantiateNextItem();
  // The second coin is the reserve that moves up when the first drops; a superior pipe gets none.
  if (coinType != CoinType::Superior) InstantiateNextItem();
}

CoinWrapper* PipeWrapperMovement::ReturnFirstItem() const {
  for (const auto& coin : coinsQue)
    if (coin) return coin.get();
  return nullptr;
}

void PipeWrapperMovement::InstantiateNextItem() {
  if (!coinWrapperItem) return;
  Platform::GameObject* go = Platform::Instantiate(coinWrapperItem, transform());
  CoinWrapper* coin = go->GetComponent<CoinWrapper>();
  if (!coin) {
    Platform::DestroyImmediate(go);
    return;
  }
  // The first coin sits at local z -0.1 and the second at -0.13, measured from the last coin's
  // present place.
  Platform::Vector3 local{0, 0, -kFirstCoinOffset};
  if (!coinsQue.empty() && coinsQue.back())
    local = coinsQue.back()->transform()->localPosition() + Platform::Vector3(0, 0, -kCoinSpacing);
  go->transform()->SetLocalPosition(local);
  coin->SetPipeWrapper(this);
  coinsQue.push_back(coin);
  coin->OpenRelatedCoinType(coinIndex, coinType);
  // After a drop, the coin that moved up is marked as selected here, when its successor is made,
  // and not in GetBack.
  if (CoinWrapper* front = ReturnFirstItem()) front->isSelected = true;
}

void PipeWrapperMovement::DeleteItem() {
  if (coinsQue.empty()) return;
  Platform::Ref<CoinWrapper> ref = coinsQue.front();
  coinsQue.erase(coinsQue.begin());
  if (CoinWrapper* coin = ref.get()) {
    auto* body = coin->gameObject()->AddComponent<Platform::Rigidbody>();
    body->SetConstraints(Platform::RigidbodyConstraints::FreezeRotationX |
                         Platform::RigidbodyConstraints::FreezeRotationY);
    coin->rigidBody = body;
    Platform::Transform* t = coin->transform();
    Tweens::Scale(t, t->localScale() * 0.5f, 0.4f);
    // The coin must leave the pipe before KillParentItem below, or it would be destroyed along
    // with the pipe's object instead of falling.
    t->SetParent(nullptr);
    coin->SetPipeWrapper(nullptr);
  }
  if (coinType == CoinType::Superior) {
    KillParentItem();
    return;
  }
  Invoke("GetBack", 0.1f);
}

void PipeWrapperMovement::GetBack() {
  CoinWrapper* front = ReturnFirstItem();
  if (!front) return;
  // The front coin's world z gives the step for the whole queue: with coins at -0.03 and -0.06 the
  // step is 0.03, and they end at 0 and -0.03.
  const float distance = -front->transform()->position().z;
  for (auto& coin : coinsQue) {
    if (!coin) continue;
    Platform::Transform* t = coin->transform();
    Tweens::LocalMoveZ(t, t->localPosition().z + distance, 0.2f);
  }
  // The slide takes 0.2 s, so after 0.3 s the last coin is at rest and the new one can be placed
  // from its position.
  Invoke("InstantiateNextItem", 0.3f);
}

void PipeWrapperMovement::BeforeMergeDelete() {
  if (CoinWrapper* front = ReturnFirstItem()) front->OnMergeItem();
}

void PipeWrapperMovement::OnSuccessAds() {
  // The kind changes before the save, since SaveAllItems stores normal pipes only.
  coinType = CoinType::Normal;
  for (auto& coin : coinsQue)
    if (coin) coin->ActivateItem();
  if (_spawner) _spawner->SaveAllItems(false);
}

void PipeWrapperMovement::KillParentItem() {
  if (_spawner) _spawner->DeleteCustomItem(this);
  // By now the spawner has taken this pipe out of addedPipes, ahead of the re-seating.
  SlotGridGenerator::Instance()->ReFillPoints();
}

}  // namespace Game::Scripts::Play
