#include "cutting/coin_wrapper.h"

#include <algorithm>
#include <string>

#include "cutting/coin_column_controller.h"
#include "cutting/coin_movement.h"
#include "cutting/pipe_wrapper_movement.h"
#include "framework/pool/pool_manager.h"
#include "merge/merge_process_controller.h"
#include "merge/slot_grid_generator.h"
#include "offers/coin_ads.h"
#include "offers/level_pop_up_manager.h"
#include "offers/pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "services/sound_manager.h"
#include "platform/core/transform.h"

namespace Game::Scripts::Play {

namespace {

// Only the collector's tweens turn a coin, once it is taken: every other
// late update sets the rotation it already has. A loose coin that is
// upright, or a coin in its pipe whose pipe has not moved since the last
// set (the same revision: the same matrix) and whose own turn is the one
// that set gave, would come out of the setter as it went in; the late
// update stops before the call.
Platform::SpeedUp kUprightCoins{"upright-coins", "a coin already set upright under an unmoved parent is not set again"};

const Platform::Quaternion kUpright(1, 0, 0, 0);

constexpr const char* kHitPool = "hit";
constexpr float kHitLifetime = 1.0f;

void SetLayerRecursively(Platform::GameObject* go, int layer) {
  go->SetLayer(layer);
  for (Platform::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace

int ClampedCoinLevel(int level) { return std::clamp(level, 0, kCoinLevelCount - 1); }

PipeWrapperMovement* CoinWrapper::PipeWrapper() const { return _pipeWrapper.get(); }
void CoinWrapper::SetPipeWrapper(PipeWrapperMovement* pipe) { _pipeWrapper = pipe; }

void CoinWrapper::HideLooks() {
  if (superiorCoin) superiorCoin->SetActive(false);
  for (auto& look : coinObjectList)
    if (look) look->SetActive(false);
}

void CoinWrapper::OpenRelatedCoinType(int level, CoinType type) {
  HideLooks();
  index = level;
  _coinType = type;
  if (CoinAds* overlay = coinAds.get()) overlay->CanCutItem(type != CoinType::AdsCoin);
  if (type == CoinType::Superior) {
    SetUpSuperior(SlotGridGenerator::Instance()->MaxIndex());
    return;
  }
  const int shown = ClampedCoinLevel(level);
  _coinValue = shown < static_cast<int>(valueList.size()) ? valueList[shown] : 0.0f;
  if (shown < static_cast<int>(coinObjectList.size()) && coinObjectList[shown]) coinObjectList[shown]->SetActive(true);
  _maxDamageCount = 2;
}

void CoinWrapper::SetUpSuperior(int maxIndex) {
  _maxDamageCount = maxIndex * 6;
  ShowDamageLeft();
  if (superiorCoin) superiorCoin->SetActive(true);
}

void CoinWrapper::ShowDamageLeft() {
  if (damageText) damageText->text = std::to_string((_maxDamageCount - _triggerCount) / 2);
}

bool CoinWrapper::OnCutItem() {
  if (!isSelected) return false;
  ++_triggerCount;
  if (_triggerCount < _maxDamageCount) {
    if (_coinType == CoinType::Superior) ShowDamageLeft();
    PlayHitEffect();
    TovmarGame::Managers::SoundManager::Instance()->PlaySound("cut");
  } else {
    FinishCoin();
  }
  return true;
}

void CoinWrapper::PlayHitEffect() {
  Platform::GameObject* hit = PoolManager::Instance()->Pop(kHitPool);
  if (!hit) return;
  hit->transform()->SetPosition(transform()->position());
  hit->transform()->SetParent(transform());
  _cloneParticle = hit;
  // Each effect goes back on its own: a second cut within the second must
  // not strand the first one on the coin.
  // A Handle, not a Ref: the call then needs no heap block of its own.
  const Platform::Handle<Platform::GameObject> effect = hit;
  Invoke("ReturnHit", kHitLifetime, [effect] {
    if (Platform::GameObject* e = effect.get()) PoolManager::Instance()->Push(kHitPool, e);
  });
}

void CoinWrapper::FinishCoin() {
  SetLayerRecursively(gameObject(), kDroppedCoinLayer);
  if (_coinType == CoinType::Superior && !_isDeath) {
    if (PopUpPanel* panel = PopUpPanel::Current()) panel->OnShowPopUp(TovmarGame::Managers::MonetizationType::DoubleKnife);
    if (LevelPopUpManager* timers = LevelPopUpManager::Current())
      timers->CalculateDurationIndexAndCall(LevelPopUpType::Superior);
    _isDeath = true;
  }
  if (PipeWrapperMovement* pipe = _pipeWrapper.get()) pipe->DeleteItem();
}

void CoinWrapper::ActivateItem() {
  _coinType = CoinType::Normal;
  if (CoinAds* overlay = coinAds.get()) overlay->CanCutItem(true);
}

void CoinWrapper::OnMergeItem() {
  isSelected = false;
  transform()->SetParent(nullptr);
  _pipeWrapper = nullptr;
  MergeProcessController::Instance()->TakeMergeCoin(gameObject(), this);
}

void CoinWrapper::ActivateDownMovement() {
  isTakeDown = true;
  if (rigidBody) rigidBody->SetIsKinematic(true);
}

void CoinWrapper::OpenFakeGroup() {
  if (downObject) downObject->SetActive(true);
}

void CoinWrapper::ResetState() {
  index = 0;
  isSelected = isDowned = isTakeDown = false;
  takenToPoint = Platform::Vector3(0, 0, 0);
  rigidBody = nullptr;
  _cloneParticle = nullptr;
  _isDeath = false;
  _triggerCount = 0;
  _maxDamageCount = 2;
  _coinType = CoinType::Normal;
  _pipeWrapper = nullptr;
  _coinValue = 0;
  _uprightUnder = 0;
  _uprightAt = 0;
  _uprightTurn = kUpright;
}

bool CoinWrapper::CheckFirstColumn() const { return coinColumn && coinColumn->isFirstColumn; }

// Inline in the late update: it runs for every coin every frame.
[[gnu::always_inline]] inline bool CoinWrapper::StillUpright() const {
  const Platform::Transform* t = transform();
  const Platform::Transform* parent = t->parent();
  if (!parent) return Platform::SameBits(t->localRotation(), kUpright);
  if (parent->gameObject()->GetInstanceID() != _uprightUnder) return false;
  parent->localToWorldMatrix();  // marks what a move above left unmarked, as the setter would
  return parent->worldRevision() == _uprightAt && Platform::SameBits(t->localRotation(), _uprightTurn);
}

void CoinWrapper::StandUpright() {
  Platform::Transform* t = transform();
  t->SetRotation(kUpright);
  if (!kUprightCoins.on()) return;
  const Platform::Transform* parent = t->parent();
  if (!parent) return;
  // Up to date, so that any later move of the parent grows its revision.
  parent->localToWorldMatrix();
  _uprightUnder = parent->gameObject()->GetInstanceID();
  _uprightAt = parent->worldRevision();
  _uprightTurn = t->localRotation();
}

void CoinWrapper::LateUpdate() {
  if (!isTakeDown && !(kUprightCoins.on() && StillUpright())) StandUpright();
  if (isDowned && coinMovement) coinMovement->ClampPoses();
}

}  // namespace Game::Scripts::Play
