/*
 * Keeps a stack's unit count in step with its coin objects, button state, label and save entry.
 * Units enter through AddCurrencyToList, at load as well as on delivery, and leave one by one
 * through RemoveCurrencyToList while HoldRoutine runs. Press starts that routine; Release, an
 * empty stack or being disabled ends it. Coins are taken from and returned to PoolManager under
 * the same key.
 */
#include "shop/currency_button.h"

#include <algorithm>

#include "framework/pool/pool_manager.h"
#include "persistence/save_data.h"
#include "platform/core/log.h"
#include "platform/core/tween_manager.h"
#include "remote/remote_variable_manager.h"
#include "services/feedback_manager.h"
#include "services/sound_manager.h"
#include "shop/currency_counter.h"
#include "shop/stack_settings.h"

namespace Game::Scripts::Play {

using Platform::Tweens;

const Platform::Vector3 CurrencyButton::_startScale{5.0f, 5.0f, 2.5f};
const Platform::Vector3 CurrencyButton::_startRotate{90.0f, 0.0f, 0.0f};
// Indexed by the numeric value of CurrencyType, so the order must follow that enum.
const std::array<float, kCurrencyTypeCount> CurrencyButton::_amounts = {
    0.01f, 0.05f, 0.2f, 1.0f, 5.0f, 20.0f, 100.0f, 500.0f, 2000.0f, 5000.0f, 50000.0f, 200000.0f, 1000000.0f, 5000000.0f,
};

float CurrencyButton::UnitValue(CurrencyType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kCurrencyTypeCount ? _amounts[static_cast<size_t>(i)] : 0.0f;
}

void CurrencyButton::Awake() { _repeatTime = StackSettings::Current().coinButtonHoldRepeatTime; }

void CurrencyButton::Start() {
  // The list is static and shared by the buttons; each one refreshes it here before reading its
  // own entry.
  _defaultCurrencyCount = TovmarGame::Managers::RemoteVariableManager::Instance()->defaultCurrencyCount.currency;
  const auto index = static_cast<size_t>(currencyType);
  int fallback = 0;
  if (index < _defaultCurrencyCount.size()) {
    fallback = _defaultCurrencyCount[index];
  } else {
    // A short remote list would index past its end: the missing ones start empty.
    Platform::Log::Warning("shop: the default currency counts have no entry for " + CurrencyTypeName(currencyType) +
                           "; it starts with 0");
  }
  int count = SaveData::Instance()->GetCurrencyCount(currencyType, fallback);
  if (count < 0) {
    Platform::Log::Warning("shop: the stored " + CurrencyTypeName(currencyType) + " count " + std::to_string(count) +
                           " is negative; it loads as 0");
    count = 0;
  }
  // Taken before the cap, so it can be larger than the count the stack ends up with.
  _initiationCount = count;
  // The loaded count takes the same path as a delivery, which builds the coins, applies the
  // maximum and writes the result back to the save.
  AddCurrencyToList(count);
  // Loading a non-empty stack has just switched the sparkle on; it is meant for arrivals, so it
  // goes off again.
  if (particle) particle->SetActive(false);
}

void CurrencyButton::OnDisable() {
  // A stack that leaves the screen while held is let go.
  if (_isSelected) Release();
}

void CurrencyButton::AddCurrencyToList(int newCurrenciesCount) {
  if (newCurrenciesCount < 0) newCurrenciesCount = 0;
  if (newCurrenciesCount > 0 && particle) {
    particle->SetActive(true);
    // The sparkle lasts three seconds from the latest arrival.
    CancelInvoke("HideParticle");
    // A Handle, not a Ref: the call then needs no heap block of its own.
    const Platform::Handle<Platform::GameObject> sparkle = particle.get();
    Invoke("HideParticle", kParticleSeconds, [sparkle] {
      if (Platform::GameObject* shown = sparkle.get()) shown->SetActive(false);
    });
  }
  const StackSettings settings = StackSettings::Current();
  const int old = _currentCoinCount;
  int added = newCurrenciesCount;
  // In 64 bits: a huge delivery must not wrap round past the maximum.
  if (static_cast<int64_t>(old) + added > settings.maxCoinCountOnStack) {
    // With a maximum of 100, 95 units and a delivery of 10, added becomes 5 and the count 100. A
    // stack already above the maximum, say 120, keeps its units and gains none.
    added = std::max(settings.maxCoinCountOnStack - old, 0);
    _currentCoinCount = std::max(settings.maxCoinCountOnStack, old);
  } else {
    _currentCoinCount = old + added;
  }
  PoolManager* pools = PoolManager::Instance();
  Platform::GameObject* holder = currencyHolder.get();
  // The loop runs over the indices of the new units, and an index divisible by the factor gets a
  // coin. With a factor of 5, going from 3 to 7 units covers indices 3 to 6, and index 5 alone
  // adds a coin.
  for (int i = _currentCoinCount - added; i < _currentCoinCount; ++i) {
    if (i % settings.stackMultiplyFactor != 0) continue;
    Platform::GameObject* coin = pools->Pop(PoolKey());
    if (!coin) continue;
    Platform::Transform* t = coin->transform();
    t->SetParent(holder ? holder->transform() : transform(), false);
    t->SetLocalScale(_startScale);
    // A new coin starts at the foot of the stack; RePosCoins then slides it up to its place.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles(_startRotate);
    currencies.emplace_back(coin);
  }
  RePosCoins();
  CheckButtonPushStatus();
  RefreshLabel();
  SaveData::Instance()->SetCurrencyCount(currencyType, _currentCoinCount);
}

void CurrencyButton::RemoveCurrencyToList() {
  if (_currentCoinCount <= 0) return;
  --_currentCoinCount;
  const StackSettings settings = StackSettings::Current();
  // After the decrement the count equals the index of the unit that left, so this mirrors the rule
  // for adding. With a factor of 5, going from 6 to 5 units returns a coin, while 5 to 4 does not.
  if (_currentCoinCount % settings.stackMultiplyFactor == 0 && !currencies.empty()) {
    Platform::GameObject* last = currencies.back().get();
    currencies.pop_back();
    if (last) PoolManager::Instance()->Push(PoolKey(), last);
    RePosCoins();
  }
  CheckButtonPushStatus();
  RefreshLabel();
  SaveData::Instance()->SetCurrencyCount(currencyType, _currentCoinCount);
}

double CurrencyButton::GetTotalRevenue() const {
  return static_cast<double>(UnitValue(currencyType)) * _currentCoinCount;
}

// Coin k rests at k times currencyHeight, so at 0.1 the third coin sits at 0.2. The call also
// refreshes the overall total and the full-stack mark, so the count must be up to date beforehand.
void CurrencyButton::RePosCoins() {
  Platform::Transform* holder = currencyHolder ? currencyHolder->transform() : transform();
  for (size_t k = 0; k < currencies.size(); ++k) {
    Platform::GameObject* coin = currencies[k].get();
    if (!coin) continue;
    Platform::Transform* t = coin->transform();
    // A move still running from an earlier restack would compete with the new one for the same
    // height.
    Tweens::Kill(t);
    if (t->parent() != holder) t->SetParent(holder, false);
    Tweens::LocalMoveY(t, currencyHeight * static_cast<float>(k), kRestackSeconds);
  }
  CurrencyCounter::Instance()->ReCalculateTotalRevenue();
  if (maxObject) maxObject->SetActive(_currentCoinCount >= StackSettings::Current().maxCoinCountOnStack);
}

void CurrencyButton::CheckButtonPushStatus() {
  const bool empty = _currentCoinCount <= 0;
  if (pushButton) pushButton->SetActive(!empty);
  if (nonePushTransform) nonePushTransform->SetActive(empty);
  // The top going out of use is put back at its released height. MoveTop moves just the current
  // target, so a stack that empties while held would otherwise show its active top still pressed
  // down when units return.
  Platform::GameObject* hidden = (empty ? activeButtonTransform : passiveButtonTransform).get();
  if (hidden) {
    Platform::Transform* t = hidden->transform();
    Tweens::Kill(t);
    Platform::Vector3 p = t->localPosition();
    p.y = buttonPositions.x;
    t->SetLocalPosition(p);
  }
  // Press and Release move whichever top is chosen here, so a release after the last unit moves
  // the passive one.
  _targetButton = empty ? passiveButtonTransform : activeButtonTransform;
}

void CurrencyButton::RefreshLabel() {
  Platform::UI::TextMesh* label = totalCurrencyTextMesh.get();
  if (!label) return;
  // The worth in dollars when asked for, else the units on the stack.
  label->text = totalRevenueOrCount ? DollarText(GetTotalRevenue()) : std::to_string(_currentCoinCount);
}

void CurrencyButton::MoveTop(float localHeight) {
  Platform::GameObject* top = _targetButton.get();
  if (!top) return;
  Tweens::Kill(top->transform());
  Tweens::LocalMoveY(top->transform(), localHeight, kButtonTweenSeconds);
}

void CurrencyButton::Press() {
  _isSelected = true;
  _repeatTime = StackSettings::Current().coinButtonHoldRepeatTime;
  _repeatCount = 0;
  // Stops a hold still running, so that a second press can't have two routines draining the stack.
  StopCoroutine(_startProcessEnumerator);
  _startProcessEnumerator = StartCoroutine(HoldRoutine());
  MoveTop(buttonPositions.y);
}

// Also correct after the routine has ended by itself on an empty stack: the selection stays set
// until this call, and the interval and count go back to their starting values.
void CurrencyButton::Release() {
  _isSelected = false;
  StopCoroutine(_startProcessEnumerator);
  _startProcessEnumerator = {};
  _repeatTime = StackSettings::Current().coinButtonHoldRepeatTime;
  _repeatCount = 0;
  MoveTop(buttonPositions.x);
}

Platform::Routine CurrencyButton::HoldRoutine() {
  // One round per unit; the routine lives as long as the button is held
  // and the stack has units.
  while (_currentCoinCount > 0) {
    // The unit leaves the stack, and the smaller count is handed to the save data, before its
    // dollars are added.
    RemoveCurrencyToList();
    CurrencyCounter* counter = CurrencyCounter::Instance();
    counter->IncreaseCurrency(UnitValue(currencyType));
    counter->CounterObjectScaleTween();
    _repeatCount += 1;
    const StackSettings settings = StackSettings::Current();
    // The interval shrinks on even counts. Starting from 0.2 s with a lower floor, the waits after
    // units 1 to 4 are 0.2, 0.18, 0.18 and 0.16 s. Despite its name,
    // coinButtonHoldRepeatTimeDecreaseRatio serves as that floor in seconds, and it wins if it
    // exceeds the starting time.
    if (static_cast<int>(_repeatCount) % 2 == 0)
      _repeatTime = std::max(settings.coinButtonHoldRepeatTimeDecreaseRatio,
                             std::min(settings.coinButtonHoldRepeatTime, _repeatTime - kRepeatStep));
    TovmarGame::Managers::SoundManager::Instance()->PinchedSound("tapbutton");
    TovmarGame::Managers::FeedbackManager::Instance()->GenerateHaptic(Platform::HapticType::MediumImpact);
    co_await Platform::WaitForSeconds(_repeatTime);
  }
}

}  // namespace Game::Scripts::Play
