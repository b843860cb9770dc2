/*
 * Switches an offer button between two faces: a normal one that passes presses on to
 * MonetizationManager, and a countdown one whose bar runs for the announced seconds. Initiation
 * stores the duration and resets the bar, so it must come before StartCountDown, which reads both.
 * _activeCountDown blocks presses from the start of a countdown until the bar completes or
 * Initiation resets the button. A coin-offer button also checks again on the merge, coin and
 * diamond events whether it may be visible at all.
 */
#include "offers/offer_button.h"

#include <cmath>
#include <string>

#include "cutting/diamond_controller.h"
#include "framework/extensions/number_extensions.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_event_controller.h"
#include "merge/slot_grid_generator.h"
#include "offers/pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_tweens.h"
#include "remote/monetization_manager.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::MonetizationManager;
using TovmarGame::Utilities::Extensions::NumberExtensions;

void ShowAll(const std::vector<Platform::Ref<Platform::GameObject>>& objects, bool on) {
  for (const auto& go : objects)
    if (go) go->SetActive(on);
}

}  // namespace

void OfferButton::Start() {
  _started = true;
  if (monetizationType != MonetizationType::CoinOffer) return;
  Invoke("InvokeWithEvents", SubscribeDelay, [this] { InvokeWithEvents(); });
  CheckConditionArea();
}

void OfferButton::OnEnable() {
  // Before its start the panel has not said yet whether the offer may show.
  if (_started && monetizationType == MonetizationType::CoinOffer) CheckConditionArea();
}

// The handlers capture a bare this and are registered with this as their owner; OnDestroy removes
// them by that owner, or an event raised later would call into a destroyed button. They stay in
// force while the object is inactive, which is how a hidden button can show itself again.
void OfferButton::InvokeWithEvents() {
  SlotGridGenerator::OnMergeItem.Subscribe([this] { CheckConditionArea(); }, this);
  IncrementalEventController::OnAddCoin.Subscribe([this] { CheckConditionArea(); }, this);
  DiamondController::OnDiamondAmountChanged.Subscribe([this] { CheckConditionArea(); }, this);
}

void OfferButton::OnDestroy() {
  SlotGridGenerator::OnMergeItem.UnsubscribeAll(this);
  IncrementalEventController::OnAddCoin.UnsubscribeAll(this);
  DiamondController::OnDiamondAmountChanged.UnsubscribeAll(this);
}

void OfferButton::Initiation(int second) {
  // A bar still running behind its boost (it was held while a pop-up was
  // open) would keep a pressable-looking button deaf: the boost is over.
  _fillTween.Kill();
  // A killed tween no longer reaches its end, so the flag its completion would have cleared is
  // cleared here.
  _activeCountDown = false;
  if (Platform::UI::Image* fill = fillImage.get()) fill->SetFillAmount(fillImageStartToEnd.x);
  _second = second;
  if (Platform::UI::Text* text = secondsText.get()) text->text = std::to_string(second) + std::string(SecKey);
  SwitchContent(true, false);
  if (Platform::UI::Image* image = buttonImage.get()) image->SetEnabled(true);
}

void OfferButton::StartCountDown() {
  _activeCountDown = true;
  _fillTween.Kill();
  SwitchContent(false, true);
  if (Platform::UI::Image* image = buttonImage.get()) image->SetEnabled(false);
  Platform::UI::Image* fill = fillImage.get();
  if (!fill) return;
  // No remaining count is -1, so the first ShowRemaining writes the label even when an earlier
  // countdown last showed the same number.
  _shownRemaining = -1;
  ShowRemaining(fill->fillAmount());
  // The callbacks hold a Ref and test it, since the button may be destroyed while the bar is still
  // running.
  Platform::Ref<OfferButton> self(this);
  _fillTween = Platform::UI::UITweens::FillAmount(fill, fillImageStartToEnd.y, static_cast<float>(_second))
                   .SetEase(Platform::Ease::Linear)
                   .OnUpdate([self] {
                     if (self && self->fillImage) self->ShowRemaining(self->fillImage->fillAmount());
                   })
                   .OnComplete([self] {
                     if (!self) return;
                     if (Platform::UI::Image* image = self->buttonImage.get()) image->SetEnabled(true);
                     self->_activeCountDown = false;
                     // These two boosts come from events, not from the button.
                     if (self->monetizationType == MonetizationType::DoubleKnife ||
                         self->monetizationType == MonetizationType::Slot)
                       self->gameObject()->SetActive(false);
                   });
}

void OfferButton::ShowRemaining(float fill) {
  // Scales the fill to seconds and drops the fraction: of 30 s, a fill of 0.55 is 16.5 and shows
  // 16. A full bar shows 30, and 0 appears once less than a second is left.
  const int remaining = static_cast<int>(std::trunc(NumberExtensions::Remap(fill, 0.0f, 1.0f, 0.0f, static_cast<float>(_second), false)));
  // The label changes once a second; the bar moves every frame.
  if (remaining == _shownRemaining) return;
  _shownRemaining = remaining;
  if (Platform::UI::Text* text = countDownSecondsText.get()) text->text = std::to_string(remaining);
}

void OfferButton::CanPress(bool canPress) {
  _canPress = canPress;
  if (Platform::GameObject* close = closeImage.get()) close->SetActive(!canPress);
}

void OfferButton::PauseCountDown() { _fillTween.Pause(); }

void OfferButton::PlayCountDown() { _fillTween.Play(); }

void OfferButton::OfferButtonClickEvent() {
  if (_activeCountDown) return;
  if (monetizationType == MonetizationType::CoinOffer && !_canPress) return;
  MonetizationManager::Instance()->ThrowRelatedEvent(monetizationType);
}

void OfferButton::CheckConditionArea() {
  const bool showable = ConditionAddCoin::Instance()->CheckCondition() && PopUpPanel::CoinOfferShowable();
  gameObject()->SetActive(showable);
}

void OfferButton::SwitchContent(bool content, bool countDown) {
  ShowAll(normalObjects, content);
  ShowAll(countDownObjects, countDown);
}

}  // namespace Game::Scripts::Play
