/*
 * Shows the rope's progress and earnings through a counter, reused popups and a payoff label.
 * Payment events only add to a pending sum. LateUpdate does the drawing in order: refresh the
 * count, place the counter, launch the pending sum if enough time has passed, then animate. A cut
 * is noticed by comparing the rope's state with the last one seen. Popup state sits at the same
 * index as its label, and a negative age means idle.
 */
#include "cutting/rope_counter.h"

#include <algorithm>
#include <cstdio>

#include "cutting/abbreviation_utility.h"
#include "cutting/diamond_controller.h"
#include "cutting/rope_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace Game::Scripts::Play {

using TovmarGame::Utilities::AbbreviationUtility;

namespace {

// "+" and the short money form, written into the label's own string (its
// small-string buffer: no allocation for these lengths).
void SetAmountText(Platform::UI::TextMesh& label, float amount) {
  label.text.assign(1, '+');
  label.text += AbbreviationUtility::AbbreviateNumber(amount);
}

// The fades pass values above 1 while a label should stay opaque; the clamp holds those at 1.
void SetAlpha(Platform::UI::TextMesh& label, float alpha) { label.color.a = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace

const std::string& RopeCounter::CounterText() const {
  static const std::string kNone;
  const Platform::UI::TextMesh* label = counter.get();
  return label ? label->text : kNone;
}

void RopeCounter::Start() {
  _popups.assign(popups.size(), Popup{});
  for (auto& p : popups)
    if (p) p->SetEnabled(false);
  if (Platform::UI::TextMesh* p = payoff.get()) {
    p->SetEnabled(false);
    // The starting scale is kept because the swell multiplies it; multiplying the current scale
    // would compound every frame.
    _payoffScale = p->transform()->localScale();
  }
  RopeController::OnCoinPaid.Subscribe([this](float amount, Platform::Vector3 at) { OnPaid(amount, at); }, this);
  ShowCount();
}

// The event is static and outlives this component, so its callback must be removed here.
void RopeCounter::OnDestroy() { RopeController::OnCoinPaid.UnsubscribeAll(this); }

void RopeCounter::OnPaid(float amount, const Platform::Vector3& at) {
  ++_paidCoins;
  if (amount <= 0) return;  // a superior coin pays nothing: nothing to show
  const DiamondController* account = DiamondController::Instance();
  // The event's amount comes before the account's doubling; it is doubled once here, even if both
  // states hold.
  if (account && (account->IsDoubleIncomeEarning() || account->IsAsFilledEarning())) amount *= 2;
  _pending += amount;
  _pendingAt = at;
}

void RopeCounter::LateUpdate() {
  const float dt = Platform::Time::deltaTime();
  ShowCount();
  PlaceCounter();
  _sinceLaunch += dt;
  // The timer starts at the full interval, so the first payment pops up without waiting; later
  // ones gather until 0.45 s have passed.
  if (_pending > 0 && _sinceLaunch >= kPopupEvery) {
    Launch(_pending, _pendingAt);
    _pending = 0;
    _sinceLaunch = 0;
  }
  Animate(dt);
}

void RopeCounter::ShowCount() {
  const RopeController* r = rope.get();
  Platform::UI::TextMesh* label = counter.get();
  if (!r || !label) return;
  const bool cutting = !r->CanCalculate();
  const int capacity = r->Capacity();
  // At the cut Step is a multiple of the capacity, so 15 % 15 would show 0; the capacity is shown
  // instead, as "15 / 15".
  const int count = cutting ? capacity : r->Step() % capacity;
  if (cutting && !_wasCutting) {
    // The cut: the cycle's earnings rise over the rope's middle.
    if (Platform::UI::TextMesh* p = payoff.get(); p && r->lastTotalAmount > 0) {
      SetAmountText(*p, r->lastTotalAmount);
      // Taking the offset off the label's position gives back the rope's middle, so the counter
      // must already be placed.
      _payoffFrom = label->transform()->position() - counterOffset + Platform::Vector3(0, 0.12f, counterOffset.z);
      _payoffAge = 0;
      p->SetEnabled(true);
    }
  }
  _wasCutting = cutting;
  if (count == _shownCount && capacity == _shownCapacity) return;
  _shownCount = count;
  _shownCapacity = capacity;
  char text[32];
  std::snprintf(text, sizeof text, "%d / %d", count, capacity);
  label->text.assign(text);
}

void RopeCounter::PlaceCounter() {
  RopeController* r = rope.get();
  Platform::UI::TextMesh* label = counter.get();
  if (!r || !label || r->RopeIndex() == _placedRope) return;
  const RopeItem* item = r->CurrentRope();
  if (!item || item->allRopePoints.empty() || !item->allRopePoints.front() || !item->knotTwoSecondary) return;
  // Set only once both ends exist; until then placement is retried each frame.
  _placedRope = r->RopeIndex();
  const Platform::Vector3 nearEnd = item->allRopePoints.front()->transform()->position();
  const Platform::Vector3 farEnd = item->knotTwoSecondary->transform()->position();
  Platform::Vector3 middle = (nearEnd + farEnd) * 0.5f;
  middle.y = nearEnd.y;
  label->transform()->SetPosition(middle + counterOffset);
}

void RopeCounter::Launch(float amount, const Platform::Vector3& at) {
  if (popups.empty()) return;
  const size_t i = _nextPopup;
  // The turn advances before the null check, so an empty slot cannot block the labels after it.
  _nextPopup = (_nextPopup + 1) % popups.size();
  Platform::UI::TextMesh* label = popups[i].get();
  if (!label) return;
  SetAmountText(*label, amount);
  _popups[i].age = 0;
  _popups[i].from = at + popupOffset;
  label->transform()->SetPosition(_popups[i].from);
  SetAlpha(*label, 1);
  label->SetEnabled(true);
}

void RopeCounter::Animate(float dt) {
  for (size_t i = 0; i < _popups.size(); ++i) {
    Popup& p = _popups[i];
    Platform::UI::TextMesh* label = popups[i].get();
    if (p.age < 0 || !label) continue;
    p.age += dt;
    const float t = p.age / kPopupSeconds;
    if (t >= 1) {
      p.age = -1;
      label->SetEnabled(false);
      continue;
    }
    label->transform()->SetPosition(p.from + Platform::Vector3(0, kPopupRise * t, 0));
    // At age 0.675 s, t is 0.75 and alpha 0.5.
    SetAlpha(*label, 2 - 2 * t);  // full for the first half, then fades
  }
  Platform::UI::TextMesh* p = payoff.get();
  if (_payoffAge < 0 || !p) return;
  _payoffAge += dt;
  const float t = _payoffAge / kPayoffSeconds;
  if (t >= 1) {
    _payoffAge = -1;
    p->SetEnabled(false);
    return;
  }
  // Swells quickly, then rises and fades.
  const float swell = 1 + 0.6f * std::min(t * 5, 1.0f);
  p->transform()->SetLocalScale(_payoffScale * swell);
  p->transform()->SetPosition(_payoffFrom + Platform::Vector3(0, kPopupRise * 1.5f * t, 0));
  // Opaque until t = 0.6 (0.96 s), then fades to nothing at 1.6 s.
  SetAlpha(*p, 2.5f - 2.5f * t);
}

}  // namespace Game::Scripts::Play
