/*
 * Shows one offer pop-up at a time, queues the rest, and drives the offer buttons and texts that
 * go with them. A request enters through OnShowPopUp; opening stops the knife, pauses the
 * countdowns and accepts presses after the fade, and OnHidePopUp closes the pop-up, resumes the
 * countdowns and brings the next in the queue. _activePopUp tells whether one is open, and
 * OfferCountdown reads it through ActivePopUp before it resumes. The coin offer has a cycle of its
 * own: its claim event hides the button, and a timed routine later allows and shows it again.
 */
#include "offers/pop_up_panel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "cutting/knife_movement.h"
#include "framework/extensions/number_extensions.h"
#include "levels/game_settings.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_event_controller.h"
#include "merge/slot_grid_generator.h"
#include "offers/offer_button.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "remote/monetization_manager.h"
#include "remote/remote_variable_manager.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"
#include "services/menu_manager.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::MonetizationManager;
using TovmarGame::Managers::MonetizationTypeName;
using TovmarGame::Managers::RemoteVariableManager;
using TovmarGame::Utilities::Extensions::NumberExtensions;

void SetText(const Platform::Ref<Platform::UI::Text>& label, std::string text) {
  if (Platform::UI::Text* t = label.get()) t->text = std::move(text);
}

// A whole number of a float, held to the int range (a huge prize must not
// turn into an undefined conversion).
int64_t Whole(double value) {
  // Infinities and values that are not a number give 0. Otherwise the fraction is dropped towards
  // zero, 12.9 to 12 and -12.9 to -12, and with a 32-bit int 1e12 is held to 2147483647.
  if (!std::isfinite(value)) return 0;
  return static_cast<int64_t>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void ShowOnly(const std::vector<Platform::Ref<Platform::GameObject>>& pictures, int index) {
  for (const auto& picture : pictures)
    if (picture) picture->SetActive(false);
  // An index outside the list leaves every picture hidden: of five pictures, 4 shows the last,
  // while 5 and -1 show none.
  if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return;
  if (Platform::GameObject* picture = pictures[static_cast<size_t>(index)].get()) picture->SetActive(true);
}

}  // namespace

PopUpPanel* PopUpPanel::Current() { return TovmarGame::Managers::MenuManager::Instance()->PopUpPanel(); }

void PopUpPanel::SetCurrentOfferButton(MonetizationType kind, float seconds) {
  if (PopUpPanel* panel = Current()) panel->SetOfferButton(kind, static_cast<int>(seconds));
}

void PopUpPanel::StartCurrentCountDown(MonetizationType kind) {
  if (PopUpPanel* panel = Current()) panel->StartCountDownButtonOffer(kind);
}

bool PopUpPanel::CoinOfferShowable() {
  const PopUpPanel* panel = Current();
  return panel && panel->coinOfferShowable;
}

void PopUpPanel::Start() {
  IncrementalEventController::OnAddCoin.Subscribe([this] { OnPointChange(); }, this);
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType kind) { DisableTimer(kind); }, this);
}

void PopUpPanel::OnDestroy() {
  IncrementalEventController::OnAddCoin.UnsubscribeAll(this);
  MonetizationManager::OnMonetizationEvent.UnsubscribeAll(this);
}

Platform::GameObject* PopUpPanel::PopUpOf(MonetizationType kind) const {
  // popUps is indexed by the kind's number, so its order must follow MonetizationType. A number
  // past the end gives null, as does an empty entry.
  const auto index = static_cast<size_t>(kind);
  return index < popUps.size() ? popUps[index].get() : nullptr;
}

std::optional<PopUpPanel::MonetizationType> PopUpPanel::ActivePopUp() const {
  // _activeKind keeps its last value after a close, so it means something only while _activePopUp
  // is set.
  if (!_activePopUp) return std::nullopt;
  return _activeKind;
}

bool PopUpPanel::IsOpenOrWaiting(MonetizationType kind) const {
  if (_activePopUp && _activeKind == kind) return true;
  return std::find(_waiting.begin(), _waiting.end(), kind) != _waiting.end();
}

void PopUpPanel::OnShowPopUp(MonetizationType kind) {
  if (!PopUpOf(kind)) {
    // Nothing to show, and the knife runs on; the offer still counts as shown.
    ShownEventTrigger(kind);
    return;
  }
  // A kind already open or queued is dropped without a report. With AutoTap open, requests for
  // Lottery, KnifeSpeed and Lottery again leave Lottery and KnifeSpeed waiting in that order; the
  // shown event of each is sent when it opens, not when it is queued.
  if (IsOpenOrWaiting(kind)) return;
  if (_activePopUp) {
    _waiting.push_back(kind);
    return;
  }
  ShowPopUp(kind);
  ShownEventTrigger(kind);
}

void PopUpPanel::ShowNextWaiting() {
  if (_activePopUp || _waiting.empty()) return;
  const MonetizationType next = _waiting.front();
  _waiting.erase(_waiting.begin());
  ShowPopUp(next);
  ShownEventTrigger(next);
}

void PopUpPanel::ShowPopUp(MonetizationType kind) {
  Platform::GameObject* popUp = PopUpOf(kind);
  if (!popUp) return;
  // Closing this pop-up will show the coin button, and that button hides itself while the flag is
  // false.
  if (kind == MonetizationType::CoinOffer) coinOfferShowable = true;
  // OnHidePopUp does not undo this: PopUp's buttons run the knife before they call it, and another
  // caller has to do the same.
  KnifeMovement::Instance()->StopKnife();
  PauseCountDownOfferButton();

  _activePopUp = popUp;
  _activeKind = kind;
  popUp->SetActive(true);
  // PopUp's buttons ignore presses until this turns true at the end of the fade; without a
  // CanvasGroup there is no fade and it turns true at once.
  _isPressable = false;
  _fade.Kill();
  auto* group = popUp->GetComponent<Platform::UI::CanvasGroup>();
  if (!group) {
    _isPressable = true;
    return;
  }
  group->alpha = 0;
  Platform::Ref<PopUpPanel> self(this);
  _fade = Platform::UI::UITweens::Fade(group, 1, FadeSeconds).OnComplete([self] {
    if (self) self->_isPressable = true;
  });
}

void PopUpPanel::OnHidePopUp(MonetizationType kind, bool adsDeclined) {
  if (!_activePopUp) return;
  HidePopUp.Raise(kind);
  // Must precede PlayCountDownOfferButton: its OnResumeGame makes OfferCountdown ask whether a
  // pop-up is active, and with this one still set the countdowns would stay paused.
  // ShowNextWaiting comes last so that its pause follows the resume and is not undone by it.
  CloseAllPopUp();
  CheckOfferButtonState(kind);
  PlayCountDownOfferButton();
  if (adsDeclined) DeclinedEventTrigger(kind);
  ShowNextWaiting();
}

void PopUpPanel::CloseAllPopUp() {
  // Killed so that the end of an interrupted fade cannot make a closed or a later pop-up
  // pressable.
  _fade.Kill();
  if (Platform::GameObject* popUp = _activePopUp.get()) popUp->SetActive(false);
  _activePopUp = nullptr;
  _isPressable = false;
}

void PopUpPanel::CheckOfferButtonState(MonetizationType kind) {
  switch (kind) {
    case MonetizationType::CoinOffer:
      SetCoinOfferIndex();
      ShowOfferButton(MonetizationType::CoinOffer);
      break;
    case MonetizationType::AutoTap:
    case MonetizationType::DoubleIncome:
    case MonetizationType::KnifeSpeed: ShowOfferButton(kind); break;
    // The lottery and the offline income stop here; GetTargetOfferButton would answer them with
    // the speed-up button.
    default: break;
  }
}

void PopUpPanel::PauseCountDownOfferButton() {
  for (OfferButton* button : {incomeOfferButton.get(), autoSpeedOfferButton.get(), speedUpOfferButton.get(),
                              coinOfferButton.get()})
    if (button) button->PauseCountDown();
  OnPauseGame.Raise();
}

void PopUpPanel::PlayCountDownOfferButton() {
  for (OfferButton* button : {incomeOfferButton.get(), autoSpeedOfferButton.get(), speedUpOfferButton.get(),
                              coinOfferButton.get()})
    if (button) button->PlayCountDown();
  OnResumeGame.Raise();
}

OfferButton* PopUpPanel::GetTargetOfferButton(MonetizationType kind) const {
  switch (kind) {
    case MonetizationType::AutoTap: return autoSpeedOfferButton.get();
    case MonetizationType::DoubleIncome: return incomeOfferButton.get();
    case MonetizationType::CoinOffer: return coinOfferButton.get();
    case MonetizationType::DoubleKnife: return doubleKnifeOfferButton.get();
    case MonetizationType::Slot: return slotOfferButton.get();
    default: return speedUpOfferButton.get();
  }
}

void PopUpPanel::ShowOfferButton(MonetizationType kind) {
  if (OfferButton* button = GetTargetOfferButton(kind)) button->gameObject()->SetActive(true);
}

void PopUpPanel::HideOfferButton(MonetizationType kind) {
  if (OfferButton* button = GetTargetOfferButton(kind)) button->gameObject()->SetActive(false);
}

void PopUpPanel::SetOfferButton(MonetizationType kind, int second) {
  if (OfferButton* button = GetTargetOfferButton(kind)) button->Initiation(second);
  SetPopUpSecond(kind, second);
}

void PopUpPanel::StartCountDownButtonOffer(MonetizationType kind) {
  if (OfferButton* button = GetTargetOfferButton(kind)) button->StartCountDown();
}

void PopUpPanel::SetAndShowAndStartCountDown(MonetizationType kind, int second) {
  // Has to run first: Initiation stores the seconds that StartCountDown reads, and run afterwards
  // it would cancel the countdown.
  SetOfferButton(kind, second);
  ShowOfferButton(kind);
  StartCountDownButtonOffer(kind);
}

void PopUpPanel::SetPopUpSecond(MonetizationType kind, int second) {
  std::string text = std::to_string(second) + std::string(SecKey);
  switch (kind) {
    case MonetizationType::AutoTap: SetText(autoSecondText, std::move(text)); break;
    case MonetizationType::DoubleIncome: SetText(doubleIncomeSecondText, std::move(text)); break;
    case MonetizationType::KnifeSpeed: SetText(speedUpText, std::move(text)); break;
    case MonetizationType::Slot: SetText(slotsSecondText, std::move(text)); break;
    default: break;
  }
}

void PopUpPanel::SetDoubleIncomeDuration(const TovmarGame::Managers::DoubleKnifeTime& duration) {
  SetText(withoutAdText, std::to_string(duration.durationWithoutAd) + std::string(SecKey));
  SetText(withAdText, std::to_string(duration.durationWithAd) + std::string(SecKey));
}

void PopUpPanel::SetLotteryPrice(float price) { SetText(lotteryPriceText, std::to_string(Whole(price))); }

void PopUpPanel::SetOfflineIncome(int offlineIncome, float hour) {
  SetText(offlineIncomePriceText, std::string(GetOnlyKey) + std::to_string(offlineIncome));
  const std::string h(HourSymbol);
  SetText(hourText, std::to_string(Whole(hour)) + h + " / 10" + h);
  const auto* remote = RemoteVariableManager::Instance();
  // The bar starts at offlineEarningInvalidHour, not at 0: with that at 2, an hour value of 6
  // fills (6 - 2) / (10 - 2) = 0.5.
  if (Platform::UI::Image* bar = hourSliderImage.get())
    bar->SetFillAmount(
        NumberExtensions::Remap(hour, static_cast<float>(remote->offlineEarningInvalidHour), 10.0f, 0.0f, 1.0f, false));
  const auto* settings = TovmarGame::Settings::GameSettings::Current();
  // Without settings the income is shown unmultiplied. Both factors become double before the
  // product, so 3 times 1000000000 is formed as 3000000000 and only then held to 2147483647.
  const int multiply = settings ? settings->offlineEarningMultiply : 1;
  // Held to the int range: the product of two ints must not overflow.
  SetText(offlineIncomeMultiplyPriceText,
          std::to_string(Whole(static_cast<double>(multiply) * static_cast<double>(offlineIncome))));
}

void PopUpPanel::SetCoinOfferIndex() {
  // One reading of MaxIndex serves both lists, so the pop-up and its button show the picture of
  // the same index.
  const int level = SlotGridGenerator::Instance()->MaxIndex();
  ShowOnly(popUpCoinImages, level);
  ShowOnly(offerButtonCoinImages, level);
}

void PopUpPanel::OnPointChange() {
  _canPress = ConditionAddCoin::Instance()->CheckCondition();
  if (OfferButton* button = coinOfferButton.get()) button->CanPress(_canPress);
}

void PopUpPanel::DisableTimer(MonetizationType kind) {
  if (kind != MonetizationType::CoinOffer) return;
  // Ends a wait already running, so a second claim starts the full wait again and leaves one
  // routine, not two.
  KillAndHideTimer();
  _disableCoroutine = StartCoroutine(WaitAndDisable());
}

void PopUpPanel::KillAndHideTimer() {
  if (_disableCoroutine) StopCoroutine(_disableCoroutine);
  _disableCoroutine = {};
  HideOfferButton(MonetizationType::CoinOffer);
  // Needed beside the hide: the inactive button still listens to the merge, coin and diamond
  // events and would show itself again during the wait.
  coinOfferShowable = false;
}

Platform::Routine PopUpPanel::WaitAndDisable() {
  co_await Platform::WaitForSeconds(static_cast<float>(RemoteVariableManager::Instance()->coinOfferButtonWaitingDuration));
  // The routine is about to finish, so its handle is dropped and a later kill does not try to stop
  // it.
  _disableCoroutine = {};
  SetCoinOfferIndex();
  // Allowed before it shows: the button hides itself again at once if not.
  coinOfferShowable = true;
  ShowOfferButton(MonetizationType::CoinOffer);
}

// Ends the wait early, with the same result as WaitAndDisable reaching its end.
void PopUpPanel::KillAndDisableTimer() {
  if (_disableCoroutine) StopCoroutine(_disableCoroutine);
  _disableCoroutine = {};
  SetCoinOfferIndex();
  // Shown at once means allowed to show: the button would hide itself again.
  coinOfferShowable = true;
  ShowOfferButton(MonetizationType::CoinOffer);
}

void PopUpPanel::ShownEventTrigger(MonetizationType kind) { ReportOffer(OfferShownEventKey, kind); }

void PopUpPanel::DeclinedEventTrigger(MonetizationType kind) { ReportOffer(OfferDeclineEventKey, kind); }

// The event's name is also the key of its one parameter. The beacon receives a view into the local
// name, which is valid only until this method returns.
void PopUpPanel::ReportOffer(std::string_view event, MonetizationType kind) {
  const std::string name = MonetizationTypeName(kind);
  TovmarGame::Managers::AnalyticsManager::Instance()->SendEvent(event, {{std::string(event), name}});
  BeaconController::Instance()->CreateBeaconEvent(event, event, std::string_view(name));
}

}  // namespace Game::Scripts::Play
