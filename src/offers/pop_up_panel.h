#pragma once
// Every rewarded offer is either a pop-up that interrupts play (watch an
// advertisement for the reward, or decline) or an offer button that stays
// on the game screen. The panel owns both: one pop-up per offer kind and
// the six offer buttons; it shows and closes pop-ups, freezes the knife and
// the offer countdowns while one is open, keeps the offers' texts and
// pictures up to date and reports every pop-up shown or declined.
//
// One pop-up is open at a time. A pop-up asked for while another is open
// waits, in order of asking, and opens when the one before it closes (a
// kind already open or waiting is not queued twice). So no request is lost,
// and every open pop-up has its own two buttons that run the knife again.
//
// Owns: the open pop-up and the waiting ones, the fade-in (buttons ignored
// for its first 1.5 s), the coin offer's waiting routine and whether the
// coin-offer button may show.
// Listens to: IncrementalEventController::OnAddCoin (whether a coin may be
// added, for the coin-offer button), MonetizationManager::OnMonetizationEvent
// (a claimed coin offer hides its button for a while).
// Raises: HidePopUp(kind) when a pop-up closes; OnPauseGame / OnResumeGame
// when one opens / closes; "offer_shown_event" and "offer_declined_event"
// to both analytics services.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "remote/monetization_type.h"
#include "remote/remote_records.h"

namespace Game::Scripts::Play {

class OfferButton;

class PopUpPanel : public Platform::Component {
 public:
  using MonetizationType = TovmarGame::Managers::MonetizationType;

  static constexpr std::string_view GetOnlyKey = "GET ONLY";
  static constexpr std::string_view HourSymbol = "h";
  static constexpr std::string_view SecKey = "sec.";
  static constexpr std::string_view OfferShownEventKey = "offer_shown_event";
  static constexpr std::string_view OfferDeclineEventKey = "offer_declined_event";
  static constexpr float FadeSeconds = 1.5f;

  // Indexed by the kind's value; an entry may be empty (nothing to show).
  std::array<Platform::Ref<Platform::GameObject>, TovmarGame::Managers::kMonetizationTypeCount> popUps;
  Platform::Ref<Platform::UI::Text> offlineIncomePriceText;
  Platform::Ref<Platform::UI::Text> offlineIncomeMultiplyPriceText;
  Platform::Ref<Platform::UI::Image> hourSliderImage;
  Platform::Ref<Platform::UI::Text> hourText;
  Platform::Ref<Platform::UI::Text> autoSecondText;
  Platform::Ref<Platform::UI::Text> speedUpText;
  Platform::Ref<Platform::UI::Text> doubleIncomeSecondText;
  Platform::Ref<Platform::UI::Text> slotsSecondText;
  Platform::Ref<Platform::UI::Text> withoutAdText;
  Platform::Ref<Platform::UI::Text> withAdText;
  // Indexed by coin level.
  std::vector<Platform::Ref<Platform::GameObject>> popUpCoinImages;
  std::vector<Platform::Ref<Platform::GameObject>> offerButtonCoinImages;
  Platform::Ref<OfferButton> incomeOfferButton;
  Platform::Ref<OfferButton> autoSpeedOfferButton;
  Platform::Ref<OfferButton> speedUpOfferButton;
  Platform::Ref<OfferButton> coinOfferButton;
  Platform::Ref<OfferButton> doubleKnifeOfferButton;
  Platform::Ref<OfferButton> slotOfferButton;
  Platform::Ref<Platform::UI::Text> lotteryPriceText;
  bool coinOfferShowable = false;

  static inline Platform::Event<MonetizationType> HidePopUp;
  static inline Platform::Event<> OnPauseGame;
  static inline Platform::Event<> OnResumeGame;

  // The menu manager's panel, or null when the scene has none.
  static PopUpPanel* Current();
  // The current panel lets the coin-offer button show.
  static bool CoinOfferShowable();
  // The current panel's offer button for `kind`, when the scene has a panel;
  // a duration is shown in whole seconds.
  static void SetCurrentOfferButton(MonetizationType kind, float seconds);
  static void StartCurrentCountDown(MonetizationType kind);

  void OnShowPopUp(MonetizationType kind);
  void OnHidePopUp(MonetizationType kind, bool adsDeclined);
  void ShowOfferButton(MonetizationType kind);
  void HideOfferButton(MonetizationType kind);
  void SetOfferButton(MonetizationType kind, int second);
  void StartCountDownButtonOffer(MonetizationType kind);
  void SetAndShowAndStartCountDown(MonetizationType kind, int second);
  void SetCoinOfferIndex();
  void KillAndDisableTimer();
  void SetLotteryPrice(float price);
  void SetOfflineIncome(int offlineIncome, float hour);
  void SetDoubleIncomeDuration(const TovmarGame::Managers::DoubleKnifeTime& duration);
  OfferButton* GetTargetOfferButton(MonetizationType kind) const;

  // The open pop-up has faded in: its buttons count.
  bool IsPressable() const { return _isPressable; }
  // The kind of the open pop-up, if one is open.
  std::optional<MonetizationType> ActivePopUp() const;
  const std::vector<MonetizationType>& WaitingPopUps() const { return _waiting; }

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPopUp(MonetizationType kind);
  void CloseAllPopUp();
  void CheckOfferButtonState(MonetizationType kind);
  void PauseCountDownOfferButton();
  void PlayCountDownOfferButton();
  void SetPopUpSecond(MonetizationType kind, int second);
  void OnPointChange();
  void DisableTimer(MonetizationType kind);
  void KillAndHideTimer();
  Platform::Routine WaitAndDisable();
  void ShownEventTrigger(MonetizationType kind);
  void DeclinedEventTrigger(MonetizationType kind);
  void ReportOffer(std::string_view event, MonetizationType kind);
  bool IsOpenOrWaiting(MonetizationType kind) const;
  void ShowNextWaiting();
  Platform::GameObject* PopUpOf(MonetizationType kind) const;

  Platform::Ref<Platform::GameObject> _activePopUp;
  MonetizationType _activeKind = MonetizationType::AutoTap;
  std::vector<MonetizationType> _waiting;
  bool _canPress = false;
  bool _isPressable = false;
  Platform::Coroutine _disableCoroutine;
  Platform::Tween _fade;
};

}  // namespace Game::Scripts::Play
