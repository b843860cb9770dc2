/*
 * Keeps the shop's dollar balance and what is drawn from it. Payments in and out meet in
 * SetCurrency, which rounds, saves, raises OnCurrencyChange and then starts a tween that draws the
 * shown number after the true one; the bar is refreshed when that tween completes. Queue prices
 * arrive by event and set the amount the bar fills toward, while coin deliveries are handed on to
 * the stack buttons. The flying icons are decoration: their routines move and destroy objects
 * without touching the balance.
 */
#include "shop/currency_counter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/extensions/number_extensions.h"
#include "levels/game_settings.h"
#include "levels/panels/game_panel.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/sequence.h"
#include "platform/core/tween_manager.h"
#include "platform/services/progress_stores.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/world_anchor.h"
#include "remote/remote_variable_manager.h"
#include "services/menu_manager.h"
#include "shop/currency_button.h"
#include "shop/currency_type.h"
#include "shop/customer_manager.h"
#include "shop/stack_settings.h"

namespace Game::Scripts::Play {

using Platform::Tweens;
using Platform::Vector3;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseUpSeconds = 0.15f;
constexpr float kPulseDownSeconds = 0.1f;

}  // namespace

std::string DollarText(double dollars) {
  // Round first: a float's last bits must not show as "-0.00".
  double cents = std::round(dollars * 100.0) / 100.0;
  // Negative zero compares equal to 0, so this assignment drops its sign: -0.004 dollars rounds to
  // -0 and prints as "$0.00".
  if (cents == 0) cents = 0;  // no negative zero
  char text[64];
  std::snprintf(text, sizeof text, "%s%.2f", "$", cents);
  return text;
}

// Loads the balance without SetCurrency, so nothing is written back and no event is raised;
// whoever needs the first amount has to ask ActiveCurrencyCount.
void CurrencyCounter::Awake() {
  _itemDictionary.clear();
  for (int k = 0; k < kCurrencyTypeCount; ++k) _itemDictionary[k] = 0;
  const float startDollars = TovmarGame::Managers::RemoteVariableManager::Instance()->startDollarAmountForSecondScene;
  float stored = Platform::Services::Preferences().GetFloat(CurrencyAmountKey, startDollars);
  // A NaN or an infinity would stay in the balance through every later sum and be saved again.
  if (!std::isfinite(stored)) {
    Platform::Log::Warning("shop: the stored dollar amount is not a number; it loads as 0");
    stored = 0;
  }
  activeCurrencyCount = stored;
  // Starts level with the balance, so the first tween counts from the loaded amount and not from
  // 0.
  _currentCount = stored;
  WriteCounterText(activeCurrencyCount);
  UpdateFillImage();
}

void CurrencyCounter::Start() {
  CustomerManager::OnUpdateQueue.Subscribe(
      [this](std::vector<int64_t> prices) { SetTargetCurrencyAmount(std::move(prices)); }, this);
  _camera = Platform::Camera::main();
}

void CurrencyCounter::OnDestroy() { CustomerManager::OnUpdateQueue.UnsubscribeAll(this); }

void CurrencyCounter::AddNewCoinToCurrencies(const std::vector<int>& countsList) {
  if (countsList.size() < static_cast<size_t>(kCurrencyTypeCount))
    Platform::Log::Warning("shop: a delivery of " + std::to_string(countsList.size()) +
                           " counts; the missing denominations get none");
  // Each entry is overwritten, so the map describes the latest delivery alone. Counts {3, 1} give
  // 3 to type 0, 1 to type 1 and 0 to the other twelve; entries past the last type are ignored.
  for (int k = 0; k < kCurrencyTypeCount; ++k)
    _itemDictionary[k] = static_cast<size_t>(k) < countsList.size() ? countsList[static_cast<size_t>(k)] : 0;
  for (const auto& [k, count] : _itemDictionary) {
    // The scene may list fewer buttons than there are types; such a count stays in the map but
    // reaches no stack.
    if (static_cast<size_t>(k) >= currencyButtons.size()) continue;
    if (CurrencyButton* button = currencyButtons[static_cast<size_t>(k)].get()) button->AddCurrencyToList(count);
  }
}

void CurrencyCounter::IncreaseCurrency(double currency) { SetCurrency(activeCurrencyCount + currency); }

void CurrencyCounter::DecreaseCurrency(double currency) { SetCurrency(activeCurrencyCount - currency); }

void CurrencyCounter::SetCurrency(double dollars) {
  // Kept to the cent: every unit, price and start amount is cents, and the
  // float worth of a unit (0.2f is 0.2000000030) must not pile up as dust.
  activeCurrencyCount = std::round(dollars * 100.0) / 100.0;
  Platform::Services::Preferences().SetFloat(CurrencyAmountKey, static_cast<float>(activeCurrencyCount));
  // Flushed with the stack count that paid for it: a crash right after a
  // held unit must not lose the dollars while the unit is already gone.
  Platform::Services::Flush();
  OnCurrencyChange.Raise(static_cast<float>(activeCurrencyCount));
  // Earlier count tweens run on; the newest ends last, on the true amount.
  const float duration = StackSettings::Current().coinButtonHoldRepeatTime;
  // The tween works on _currentCount and not on the balance, so a change in mid-count goes on from
  // the number on show.
  Tweens::To(
      this, [this] { return _currentCount; },
      [this](float value) {
        _currentCount = value;
        WriteCounterText(value);
      },
      static_cast<float>(activeCurrencyCount), duration)
      .SetEase(Platform::Ease::Linear)
      .OnComplete([this] {
        // The last text comes from the double, because the float can miss cents on large amounts:
        // 300000.01 held in a float would read "$300000.00".
        WriteCounterText(activeCurrencyCount);
        UpdateFillImage();
      });
}

void CurrencyCounter::WriteCounterText(double dollars) {
  if (Platform::UI::TextMesh* text = counterTextMesh.get()) text->text = DollarText(dollars);
}

void CurrencyCounter::UpdateFillImage() {
  Platform::UI::Image* image = currencyFillImage.get();
  if (!image) return;
  // A fill still running toward an older value would compete with the new one for the same image.
  Tweens::Kill(image);
  // With $30 and a cheapest price of 120 the bar goes to 0.25; $150 would give 1.25 and is clamped
  // to 1. A target of 0 must not become the width of the remapped range, so the balance itself is
  // used: $0.40 fills 0.4, and $1 or more fills the bar.
  const double target = _targetCurrencyAmount == 0
                            ? activeCurrencyCount
                            : TovmarGame::Utilities::Extensions::NumberExtensions::Remap(
                                  activeCurrencyCount, 0.0, static_cast<double>(_targetCurrencyAmount), 0.0, 1.0, false);
  const float fill = static_cast<float>(std::clamp(target, 0.0, 1.0));
  Platform::UI::UITweens::FillAmount(image, fill, StackSettings::Current().coinButtonHoldRepeatTime)
      .SetEase(Platform::Ease::Linear);
}

// The list is taken by value, so sorting it to find the cheapest price leaves the caller's own
// order alone.
void CurrencyCounter::SetTargetCurrencyAmount(std::vector<int64_t> customerCurrencies) {
  std::sort(customerCurrencies.begin(), customerCurrencies.end());
  // An empty queue has no price to fill toward.
  _targetCurrencyAmount = customerCurrencies.empty() ? 0 : customerCurrencies.front();
  UpdateFillImage();
}

// Both steps go to absolute scales, the last one to 1, so a pulse cut short by the next leaves no
// lasting growth.
void CurrencyCounter::CounterObjectScaleTween() {
  Platform::GameObject* counter = counterObjectTransform.get();
  if (!counter) return;
  Platform::Transform* t = counter->transform();
  Tweens::Kill(t);
  Platform::Sequence pulse = Tweens::Sequence();
  pulse.Append(Tweens::Scale(t, kPulseScale, kPulseUpSeconds));
  pulse.Append(Tweens::Scale(t, 1.0f, kPulseDownSeconds));
}

// Adds up the stacks afresh on each call instead of keeping a running total, so it has to be
// called again after a stack's worth changes. The animator runs only while there is something to
// show.
void CurrencyCounter::ReCalculateTotalRevenue() {
  double sum = 0;
  for (const auto& button : currencyButtons)
    if (button) sum += button->GetTotalRevenue();
  if (Platform::UI::Text* label = totalRevenueTextMesh.get()) label->text = DollarText(sum);
  if (Platform::Animator* a = animator.get()) a->SetEnabled(sum > 0);
}

// Tries the bar's anchor first, then the bar's own position. Without a bar it falls back to the
// counter object, and without that to the origin.
Vector3 CurrencyCounter::FillImageWorldPoint() const {
  const Platform::UI::Image* image = currencyFillImage.get();
  if (!image) return counterObjectTransform ? counterObjectTransform->transform()->position() : Vector3(0);
  // The bar hangs over the register by its anchor.
  if (const auto* anchor = image->GetComponent<Platform::UI::WorldAnchor>()) return anchor->WorldPoint();
  return image->transform()->position();
}

void CurrencyCounter::DiamondFeedback(Platform::GameObject* targetTransform, int64_t) {
  auto* panel = TovmarGame::Managers::MenuManager::Instance()->GamePanel();
  if (!panel || !targetTransform || !uiDiamondObjectPrefab) return;
  // Start may have found no main camera yet, or the one it found may be gone.
  if (!_camera) _camera = Platform::Camera::main();
  const Platform::UI::Canvas* canvas = Platform::UI::RootCanvasOf(panel->gameObject());
  if (!_camera || !canvas) return;
  const Vector3 screen = _camera->WorldToScreenPoint(targetTransform->transform()->position());
  const Platform::Vector2 start = canvas->FromScreen({screen.x, screen.y});
  // Without a money display the end stays equal to the start, and the icons play their scaling on
  // the spot.
  Platform::Vector2 end = start;
  if (const Platform::UI::RectTransform* money = panel->diamondTransform.get()) end = money->canvasRect().center();
  for (int i = 0; i < virtualFeedbackCount; ++i) {
    Platform::GameObject* icon = Platform::Instantiate(uiDiamondObjectPrefab, panel->transform());
    if (auto* rect = icon->GetComponent<Platform::UI::RectTransform>()) {
      rect->SetAnchors({0, 0}, {0, 0});
      rect->anchoredPosition = start;
    }
    // Delays grow by 0.1 s, so three icons set off at 0, 0.1 and 0.2 s. The paid amount has no say
    // in how many there are.
    StartCoroutine(GoFade(icon, {end.x, end.y, 0}, true, kIconDelayStep * static_cast<float>(i)));
  }
}

void CurrencyCounter::DollarFeedback(Platform::GameObject* targetTransform, int64_t) {
  if (!targetTransform || !worldDollarObjectPrefab) return;
  const Vector3 start = FillImageWorldPoint();
  const Vector3 end = targetTransform->transform()->position();
  for (int i = 0; i < virtualFeedbackCount; ++i) {
    Platform::GameObject* icon = Platform::Instantiate(worldDollarObjectPrefab, start, Platform::Quaternion(1, 0, 0, 0));
    StartCoroutine(GoFade(icon, end, false, kIconDelayStep * static_cast<float>(i)));
  }
}

// Each half checks its own target and template, so a missing one does not hold back the other's
// icons.
void CurrencyCounter::ShowVirtualFeedback(Platform::GameObject* customerDollarTransform,
                                          Platform::GameObject* customerDiamondTransform, int64_t requireCurrency,
                                          int64_t diamondCurrency) {
  DiamondFeedback(customerDiamondTransform, diamondCurrency);
  DollarFeedback(customerDollarTransform, requireCurrency);
}

Platform::Routine CurrencyCounter::GoFade(Platform::Ref<Platform::GameObject> obj, Vector3 targetPoint, bool diamond,
                                          float delay) {
  co_await Platform::WaitForSeconds(delay);
  // The icon can be destroyed during the wait, so it is held by reference and looked up again
  // before use.
  Platform::GameObject* go = obj.get();
  if (!go) co_return;
  Platform::Transform* t = go->transform();
  Platform::Sequence fly = Tweens::Sequence();
  // Times count from the end of the delay: grow until 0.25 s, shrink back until 0.5 s, travel from
  // 0.125 to 0.875 s. The last scale runs from 0.375 to 0.875 s, so it ends with the travel, and
  // the icon is then destroyed. Dollar icons arrive at half size, diamond ones at full size.
  fly.Insert(0, Tweens::Scale(t, 1.25f, 0.25f));
  fly.Insert(0.25f, Tweens::Scale(t, 1.0f, 0.25f));
  if (auto* rect = go->GetComponent<Platform::UI::RectTransform>()) {
    // An interface icon moves in its canvas, not in the world.
    Platform::Ref<Platform::UI::RectTransform> r(rect);
    fly.Insert(0.125f, Tweens::To(
                           go,
                           [r] {
                             const Platform::Vector2 p = r ? r->anchoredPosition : Platform::Vector2(0);
                             return Vector3(p.x, p.y, 0);
                           },
                           [r](const Vector3& p) {
                             if (r) r->anchoredPosition = {p.x, p.y};
                           },
                           targetPoint, 0.75f));
  } else {
    fly.Insert(0.125f, Tweens::Move(t, targetPoint, 0.75f));
  }
  fly.Insert(0.375f, Tweens::Scale(t, diamond ? 1.0f : 0.5f, 0.5f));
  fly.OnComplete([obj] {
    if (obj) Platform::Destroy(obj.get());
  });
}

}  // namespace Game::Scripts::Play
