/*
 * Turns two tables, one of offer buttons and one of pop-ups, into hidden scene objects, and sets
 * up the ads manager with its "not ready" notice. BuildOffers makes the PopUpPanel first, because
 * the button and pop-up builders write their texts, images and objects straight into its fields.
 * The panel is thus the state they share, and MonetizationType is the key that ties a button, a
 * pop-up and a panel field together. The game manager and menu manager are looked up in the scene
 * while building, so they must already be there; when one is absent its link is skipped.
 */
#include "content/offers.h"

#include <string>

#include "content/coin_looks.h"
#include "content/game_services.h"
#include "content/level_channels.h"
#include "content/palette.h"
#include "content/ui_builder.h"
#include "levels/level_manager.h"
#include "offers/offer_button.h"
#include "offers/offer_countdown.h"
#include "offers/pop_up.h"
#include "offers/pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/scenes/resource_store.h"
#include "platform/ui/canvas_group.h"
#include "remote/ads_manager.h"
#include "remote/ads_settings.h"
#include "services/game_manager.h"
#include "services/menu_manager.h"

namespace Content {

using namespace UIBuilder;

namespace {

using Game::Scripts::Play::OfferButton;
using Game::Scripts::Play::OfferCountdown;
using Game::Scripts::Play::PopUp;
using Game::Scripts::Play::PopUpPanel;
using Platform::UI::RectTransform;
using TovmarGame::Managers::AdsManager;
using TovmarGame::Managers::MonetizationType;
using TovmarGame::Managers::MonetizationTypeName;

// Above the panels (an open offer stays open through a level's end), and
// the notice above everything.
constexpr int kOfferButtonsSortingOrder = 2;
constexpr int kPopUpsSortingOrder = 20;
constexpr int kNoticeSortingOrder = 30;

// The same size as the free-coin button of the merge grid, which stands in the left column among
// these.
constexpr Vector2 kOfferButtonSize{170, 170};
constexpr Vector2 kPopUpBoxSize{860, 1000};
constexpr Color kOfferDim{0.0f, 0.0f, 0.0f, 0.65f};
constexpr Color kCountDownFace{0.06f, 0.09f, 0.12f, 0.95f};
constexpr Color kCountDownBar{0.36f, 0.90f, 0.70f, 0.85f};
constexpr Color kClosedMark{0.06f, 0.09f, 0.12f, 0.75f};

// One offer button: where it stands (a column at the screen's left or
// right edge, by its height from the middle) and what its face says.
struct OfferButtonLook {
  // Gives the button its object name and its automation name, and picks the panel field it is
  // stored in.
  MonetizationType kind;
  const char* title;
  Color colour;
  bool rightColumn;
  float y;
};

// With buttons 170 high, a step of 200 leaves 30 between neighbours. The left column skips height
// 0 because the merge grid's free-coin button stands there, at the same 30 from the edge. Each
// kind used here also needs a case in AssignOfferButton and a row in kPopUps.
constexpr OfferButtonLook kOfferButtons[] = {
    {MonetizationType::AutoTap, "AUTO", Palette::kButtonBlue, true, 200},
    {MonetizationType::KnifeSpeed, "SPEED x2", Palette::kButtonOrange, true, 0},
    {MonetizationType::DoubleIncome, "INCOME x2", Palette::kButtonGreen, true, -200},
    {MonetizationType::Slot, "FULL x2", Palette::kButtonGreen, false, 200},
    {MonetizationType::CoinOffer, "+COIN", Palette::kButtonPurple, false, -200},
    {MonetizationType::DoubleKnife, "2 KNIVES", Palette::kButtonOrange, false, -400},
};

// One pop-up: its title and what it promises.
struct PopUpLook {
  MonetizationType kind;
  const char* title;
  // Where the sentence ends in "for" or "of", the value label that BuildPopUpBody places below it
  // completes it, so the two must be worded together.
  const char* promise;
  Color colour;
};

// Lottery and OfflineIncome have a pop-up but no offer button. A new kind needs a row here and a
// case in BuildPopUpBody; without the case its box shows just the promise and the two buttons.
constexpr PopUpLook kPopUps[] = {
    {MonetizationType::AutoTap, "AUTO TAP", "The knife cuts at full speed by itself for", Palette::kButtonBlue},
    {MonetizationType::DoubleIncome, "DOUBLE INCOME", "Every coin pays twice for", Palette::kButtonGreen},
    {MonetizationType::CoinOffer, "ONE MORE COIN", "A free coin of your best level", Palette::kButtonPurple},
    {MonetizationType::KnifeSpeed, "FAST KNIFE", "The knife moves twice as fast for", Palette::kButtonOrange},
    {MonetizationType::Lottery, "LOTTERY", "Win a prize of", Palette::kGold},
    {MonetizationType::DoubleKnife, "DOUBLE KNIFE", "A second knife cuts with the first", Palette::kButtonOrange},
    {MonetizationType::OfflineIncome, "WELCOME BACK", "Your coins earned while you were away", Palette::kMint},
    {MonetizationType::Slot, "ALL SLOTS FILLED", "Every coin pays twice for", Palette::kButtonGreen},
};

Platform::UI::Text* AddLabel(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                             std::string text, int fontSize, Color colour) {
  // Anchored to the middle of the parent, so positions in a pop-up box are offsets from its
  // centre, with positive y upwards.
  return AddText(MakeRect(parent, name, {0.5f, 0.5f}, pos, size), std::move(text), fontSize, colour);
}

// The label that says what an open pop-up gives, named for scripts (one
// pop-up is open at a time, like its two buttons).
Platform::UI::Text* AddValueLabel(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                                  std::string text, int fontSize, Color colour) {
  Platform::UI::Text* label = AddLabel(parent, name, pos, size, std::move(text), fontSize, colour);
  label->gameObject()->GetComponent<RectTransform>()->automationName = kPopUpValue;
  return label;
}

// The coin pictures of every level, one shown at a time.
void AddCoinPictures(GameObject* parent, Vector2 pos, float size, std::vector<Platform::Ref<GameObject>>& pictures) {
  // Pictures are appended in level order, so in a list that starts empty the index is the coin
  // level.
  for (int level = 0; level < CoinLooks::kLevelCount; ++level) {
    const CoinLooks::CoinLook& look = CoinLooks::LevelLook(level);
    GameObject* coin = MakeRect(parent, "Coin" + std::to_string(level), {0.5f, 0.5f}, pos, {size, size});
    AddImage(coin, look.face);
    // The label scales with the picture and the cast drops the fraction: size 64 gives font size
    // 22, size 170 gives 59.
    AddText(coin, std::string(look.label), static_cast<int>(size * 0.35f), look.text);
    // All pictures start hidden; whoever holds the list has to switch on the one for the wanted
    // level.
    coin->SetActive(false);
    pictures.emplace_back(coin);
  }
}

// -- Offer buttons ---------------------------------------------------------

OfferButton* BuildOfferButton(GameObject* canvas, PopUpPanel& panel, const OfferButtonLook& look) {
  const std::string kind = MonetizationTypeName(look.kind);
  // The same point serves as anchor and pivot, so x is the gap between the button's outer side and
  // the screen edge. It has to point inwards: -30 on the right, 30 on the left.
  const Vector2 side = look.rightColumn ? Vector2{1.0f, 0.5f} : Vector2{0.0f, 0.5f};
  const float x = look.rightColumn ? -30.0f : 30.0f;
  GameObject* go = MakeRect(canvas, "Offer" + kind, side, side, {x, look.y}, kOfferButtonSize);
  // Built from the type's name, so renaming a kind also changes the name that automation scripts
  // look for.
  go->GetComponent<RectTransform>()->automationName = "offer." + kind;
  // The background takes the touches for the button added on the next line. It is kept in
  // buttonImage as well, so the offer can reach it later.
  Platform::UI::Image* background = AddImage(go, look.colour, true);
  auto* button = go->AddComponent<Platform::UI::Button>();
  auto* offer = go->AddComponent<OfferButton>();
  offer->monetizationType = look.kind;
  offer->buttonImage = background;

  // The normal face: the boost's duration first (what the button says),
  // then its name and, for the coin offer, the coin it gives.
  GameObject* normal = MakeStretched(go, "Normal");
  offer->secondsText = AddText(MakeRect(normal, "Seconds", {0.5f, 0.0f}, {0, 32}, {170, 50}), "", 34,
                               Palette::kTextLight);
  AddText(MakeRect(normal, "Title", {0.5f, 1.0f}, {0, -40}, {170, 60}), look.title, 32, Palette::kTextLight);
  // Whatever belongs to the normal face hangs under this one object, so switching it off hides the
  // duration, the title and the coin pictures together.
  offer->normalObjects.emplace_back(normal);

  // The countdown face: the seconds left over a bar that empties.
  GameObject* countDown = MakeStretched(go, "CountDown");
  AddImage(countDown, kCountDownFace);
  GameObject* bar = MakeStretched(countDown, "Bar");
  Platform::UI::Image* fill = AddImage(bar, kCountDownBar);
  // A radial fill over the whole button, not a strip: it sweeps around the centre from the top.
  // The origin is stored as a plain int, so it must come from the enum that matches the fill
  // method, here Origin360 for Radial360.
  fill->type = Platform::UI::Image::Type::Filled;
  fill->fillMethod = Platform::UI::Image::FillMethod::Radial360;
  fill->fillOrigin = static_cast<int>(Platform::UI::Image::Origin360::Top);
  offer->fillImage = fill;
  offer->countDownSecondsText = AddText(MakeStretched(countDown, "Remaining"), "", 64, Palette::kTextLight);
  // The two faces start in opposite states, normal shown and countdown hidden, so a button that is
  // switched on for the first time shows its offer.
  countDown->SetActive(false);
  offer->countDownObjects.emplace_back(countDown);

  if (look.kind == MonetizationType::CoinOffer) {
    // The panel shows the coin of the best level on this button.
    AddCoinPictures(normal, {0, 8}, 64, panel.offerButtonCoinImages);
    // A child of the button itself and not of the normal face, so it can be switched on its own.
    // The mark is partly transparent, which leaves the face visible behind "FULL".
    GameObject* closed = MakeStretched(go, "Closed");
    AddImage(closed, kClosedMark);
    AddText(closed, "FULL", 40, Palette::kTextLight);
    closed->SetActive(false);
    offer->closeImage = closed;
  }

  // The listener holds a Ref and tests it at each click, so a click that arrives after the offer
  // component is gone does nothing.
  Platform::Ref<OfferButton> ref(offer);
  button->onClick.AddListener([ref] {
    if (ref) ref->OfferButtonClickEvent();
  });
  // The coin offer hides itself once it has started; the others wait for
  // their pop-up, the scheduler or their boost.
  if (look.kind != MonetizationType::CoinOffer) go->SetActive(false);
  return offer;
}

// Stores the button in the panel field for its kind. Kinds without a field fall through to default
// and are dropped silently: a new row in kOfferButtons without a case here would still build a
// button, but the panel would not know it.
void AssignOfferButton(PopUpPanel& panel, MonetizationType kind, OfferButton* button) {
  switch (kind) {
    case MonetizationType::AutoTap: panel.autoSpeedOfferButton = button; break;
    case MonetizationType::DoubleIncome: panel.incomeOfferButton = button; break;
    case MonetizationType::KnifeSpeed: panel.speedUpOfferButton = button; break;
    case MonetizationType::CoinOffer: panel.coinOfferButton = button; break;
    case MonetizationType::DoubleKnife: panel.doubleKnifeOfferButton = button; break;
    case MonetizationType::Slot: panel.slotOfferButton = button; break;
    default: break;
  }
}

// -- Pop-ups ---------------------------------------------------------------

// What each kind shows between its promise and its buttons.
void BuildPopUpBody(PopUpPanel& panel, MonetizationType kind, GameObject* box) {
  // The slot shared by the kinds that show a single value, below the promise at 220 and above the
  // buttons anchored to the bottom of the box.
  const Vector2 valuePos{0, 40};
  const Vector2 valueSize{760, 110};
  switch (kind) {
    case MonetizationType::AutoTap:
      // The texts start empty and are handed to the panel, which is the one place they can be
      // filled from after building.
      panel.autoSecondText = AddValueLabel(box, "Seconds", valuePos, valueSize, "", 90, Palette::kGold);
      break;
    case MonetizationType::DoubleIncome:
      panel.doubleIncomeSecondText = AddValueLabel(box, "Seconds", valuePos, valueSize, "", 90, Palette::kGold);
      break;
    case MonetizationType::KnifeSpeed:
      panel.speedUpText = AddValueLabel(box, "Seconds", valuePos, valueSize, "", 90, Palette::kGold);
      break;
    case MonetizationType::Slot:
      panel.slotsSecondText = AddValueLabel(box, "Seconds", valuePos, valueSize, "", 90, Palette::kGold);
      break;
    case MonetizationType::Lottery:
      panel.lotteryPriceText = AddValueLabel(box, "Prize", valuePos, valueSize, "0", 100, Palette::kGold);
      break;
    // The coin offer shows a picture in place of a text, so it has no label under the kPopUpValue
    // name.
    case MonetizationType::CoinOffer: AddCoinPictures(box, valuePos, 170, panel.popUpCoinImages); break;
    case MonetizationType::DoubleKnife:
      AddLabel(box, "WithAdTitle", {-190, 70}, {360, 60}, "WITH AD", 40, Palette::kTextDim);
      // Of the two amounts, only the one with the advertisement carries the kPopUpValue name, so
      // the name stays unique within the open pop-up.
      panel.withAdText = AddValueLabel(box, "WithAd", {-190, 0}, {360, 90}, "", 72, Palette::kGold);
      AddLabel(box, "WithoutAdTitle", {190, 70}, {360, 60}, "NO THANKS", 40, Palette::kTextDim);
      panel.withoutAdText = AddLabel(box, "WithoutAd", {190, 0}, {360, 90}, "", 72, Palette::kTextLight);
      break;
    case MonetizationType::OfflineIncome: {
      panel.hourText = AddLabel(box, "Hours", {0, 110}, {760, 70}, "", 56, Palette::kTextLight);
      // The hour bar takes the height where other kinds show their value. The hours therefore move
      // up to 110 and the multiplied income down to -40.
      GameObject* track = MakeRect(box, "HourBar", {0.5f, 0.5f}, {0, 40}, {600, 34});
      AddImage(track, Palette::kPanelDark);
      Platform::UI::Image* fill = AddImage(MakeStretched(track, "Fill"), Palette::kMint);
      fill->type = Platform::UI::Image::Type::Filled;
      fill->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
      panel.hourSliderImage = fill;
      panel.offlineIncomeMultiplyPriceText = AddValueLabel(box, "Multiplied", {0, -40}, {760, 100}, "", 90, Palette::kGold);
      break;
    }
  }
}

// Builds one pop-up, hidden, and files it in the panel. The body goes in before the buttons; the
// decline button's label is afterwards lent to the panel for the offline income, so that label
// must exist by then.
void BuildPopUp(GameObject* canvas, PopUpPanel& panel, const PopUpLook& look) {
  const std::string kind = MonetizationTypeName(look.kind);
  GameObject* root = MakeStretched(canvas, "PopUp" + kind);
  // The dim backdrop takes every touch: nothing under an offer is pressed.
  AddImage(root, kOfferDim, true);
  root->AddComponent<Platform::UI::CanvasGroup>();
  auto* popUp = root->AddComponent<PopUp>();
  popUp->monetizationType = look.kind;

  GameObject* box = MakeRect(root, "Box", {0.5f, 0.5f}, {0, 0}, kPopUpBoxSize);
  AddImage(box, Palette::kBackdrop, true);
  // Anchor and pivot are both the top middle, so the band hangs from the box's upper edge, and its
  // width follows the box size.
  GameObject* band = MakeRect(box, "Band", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {kPopUpBoxSize.x, 150});
  AddImage(band, look.colour);
  AddText(MakeStretched(band, "Title"), look.title, 72, Palette::kTextLight);
  AddLabel(box, "Promise", {0, 220}, {780, 100}, look.promise, 42, Palette::kTextLight);
  BuildPopUpBody(panel, look.kind, box);

  GameObject* reward = MakeRect(box, "Reward", {0.5f, 0.0f}, {0, 250}, {560, 140});
  ButtonTo(reward, kPopUpReward, Palette::kAdsYellow, "WATCH AD", popUp, [](PopUp& p) { p.RewardButton(); });
  // Dark text on the yellow face, as on the merge grid's ad buttons. The label comes with the
  // button, so this has to follow ButtonTo.
  ButtonLabel(reward)->color = Palette::kPanelDark;
  GameObject* decline = MakeRect(box, "NoThanks", {0.5f, 0.0f}, {0, 90}, {560, 110});
  ButtonTo(decline, kPopUpNoThanks, Palette::kPanelDark, "NO THANKS", popUp, [](PopUp& p) { p.NoThanksButton(); });
  // Declining the offline earnings still pays them, without the multiplier.
  if (look.kind == MonetizationType::OfflineIncome) panel.offlineIncomePriceText = ButtonLabel(decline);

  root->SetActive(false);
  // The slot is the enum value itself, so popUps needs room for the highest kind in the table, and
  // a kind listed twice would overwrite its first pop-up.
  panel.popUps[static_cast<size_t>(look.kind)] = root;
}

// -- Notices and badges ----------------------------------------------------

GameObject* BuildNotice(Platform::Scene& scene) {
  // The notice gets its own canvas at order 30 because "WATCH AD" is pressed inside a pop-up at
  // order 20; on a lower canvas the open offer would cover it.
  GameObject* canvas = MakeCanvas(scene, "NoticeCanvas", kNoticeSortingOrder);
  GameObject* notice = MakeRect(canvas, "AdsNotReady", {0.5f, 0.5f}, {0, 300}, {760, 130});
  notice->GetComponent<RectTransform>()->automationName = kAdsNotReady;
  AddImage(notice, Palette::kPanelDark);
  AddText(MakeStretched(notice, "Text"), "ADS ARE NOT READY", 56, Palette::kTextLight);
  notice->SetActive(false);
  return notice;
}

// Builds the hidden badge on the offer canvas, so an open pop-up covers it. Only the game manager
// receives it; without one in the scene it simply stays hidden.
void BuildAutoTapBadge(Platform::Scene& scene, GameObject* canvas) {
  GameObject* badge = MakeRect(canvas, "AutoTapHand", {0.5f, 0.5f}, {0, 150}, {420, 90});
  badge->GetComponent<RectTransform>()->automationName = kAutoTapBadge;
  AddImage(badge, Palette::kPanelDark);
  AddText(MakeStretched(badge, "Text"), "AUTO TAP", 52, Palette::kMint);
  badge->SetActive(false);
  if (auto* manager = scene.FindFirst<TovmarGame::Managers::GameManager>(true)) manager->autoTapHand = badge;
}

}  // namespace

void BuildAds(Platform::Scene& scene) {
  // The settings are registered before the manager component is added, so they are already in the
  // store when it comes to life.
  TovmarGame::Settings::AdsSettings::Register(Platform::ResourceStore::Current());
  auto* ads = scene.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
  ads->adsIsNotReady = BuildNotice(scene);
  // Each completed level is a milestone for the attribution service.
  ListenWith(ads, &LevelChannels::Current().onLevelSuccess, [](AdsManager& a) {
    // The level manager is looked up when the event fires and not while building, so it may be
    // created after BuildAds but must exist by the first completed level.
    a.SendTellarEvents(TovmarGame::Managers::LevelManager::Instance()->DisplayingLevelIdx());
  });
}

void BuildOffers(Platform::Scene& scene) {
  auto* menu = scene.FindFirst<TovmarGame::Managers::MenuManager>(true);
  GameObject* panelObject = scene.CreateGameObject("PopUpPanel");
  auto* panel = panelObject->AddComponent<PopUpPanel>();
  // Has to be set here, since the panel is created in this function and returned to nobody.
  if (menu) menu->popUpPanel = panel;

  GameObject* buttons = MakeCanvas(scene, "OfferCanvas", kOfferButtonsSortingOrder);
  for (const OfferButtonLook& look : kOfferButtons) AssignOfferButton(*panel, look.kind, BuildOfferButton(buttons, *panel, look));
  BuildAutoTapBadge(scene, buttons);

  GameObject* popUps = MakeCanvas(scene, "PopUpCanvas", kPopUpsSortingOrder);
  for (const PopUpLook& look : kPopUps) BuildPopUp(popUps, *panel, look);

  // The countdown has its own object, so hiding buttons or pop-ups does not switch it off. It
  // hears of level starts through the run's channel, which exists before any level is loaded.
  auto* countdown = scene.CreateGameObject("OfferCountdown")->AddComponent<OfferCountdown>();
  ListenWith(countdown, &LevelChannels::Current().onLevelStart, [](OfferCountdown& c) { c.OnLevelStart(); });
}

}  // namespace Content
