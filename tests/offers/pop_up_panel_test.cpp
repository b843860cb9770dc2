#include "offers/pop_up_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/game_scene_fixture.h"
#include "cutting/knife_movement.h"
#include "offers/offer_button.h"
#include "platform/services/analytics_sink.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "remote/remote_records.h"

namespace {

using Game::Scripts::Play::KnifeMovement;
using Game::Scripts::Play::OfferButton;
using Game::Scripts::Play::PopUpPanel;
using TovmarGame::Managers::MonetizationType;

constexpr int kFadeFrames = 95;  // just past the 1.5-s fade-in at 60 frames a second

class PopUpPanelTest : public GameSceneFixture {
 protected:
  void SetUp() override { Run({.frames = 5, .remoteJson = R"({"coin_offer_button_waiting_duration_key": 2})", .analytics = true}); }
  static PopUpPanel& Panel() { return *PopUpPanel::Current(); }
  static bool KnifeStopped() { return KnifeMovement::Instance()->IsStopped(); }
  static void Click(std::string_view name) {
    Platform::UI::RectTransform* element = Platform::UI::FindByAutomationName(name);
    ASSERT_TRUE(Platform::UI::IsVisible(element)) << name;
    element->GetComponent<Platform::UI::Button>()->Press();
  }
  static std::string Text(const Platform::Ref<Platform::UI::Text>& label) { return label ? label->text : "<none>"; }
  // The offer events of the main service, as "event:kind".
  std::vector<std::string> OfferEvents() {
    std::vector<std::string> out;
    std::ifstream in(dir_ / Platform::AnalyticsSink::kFileName);
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      if (e["service"] != "main") continue;
      const std::string event = e["event"];
      if (event.rfind("offer_", 0) != 0) continue;
      for (const auto& [name, value] : e["params"].items())
        out.push_back(event + ":" + (event == "offer_claimed_event" ? name : value.get<std::string>()));
    }
    return out;
  }
};

// A pop-up asked for while another is open waits its turn: the first keeps
// its buttons, the knife stays stopped until the last one closes, and each
// is reported as shown when it opens.
TEST_F(PopUpPanelTest, APopUpAskedForWhileAnotherIsOpenWaitsForItToClose) {
  Panel().OnShowPopUp(MonetizationType::AutoTap);
  Panel().OnShowPopUp(MonetizationType::Lottery);
  Panel().OnShowPopUp(MonetizationType::AutoTap);  // already open: not queued again
  Panel().OnShowPopUp(MonetizationType::Lottery);  // already waiting
  EXPECT_EQ(Panel().ActivePopUp(), MonetizationType::AutoTap);
  EXPECT_EQ(Panel().WaitingPopUps(), std::vector<MonetizationType>{MonetizationType::Lottery});
  EXPECT_TRUE(KnifeStopped());

  // Presses during the fade-in count for nothing.
  Click("popup.nothanks");
  EXPECT_EQ(Panel().ActivePopUp(), MonetizationType::AutoTap);
  Frames(kFadeFrames);
  Click("popup.nothanks");
  EXPECT_EQ(Panel().ActivePopUp(), MonetizationType::Lottery);
  EXPECT_FALSE(Panel().IsPressable()) << "the next pop-up fades in afresh";
  EXPECT_TRUE(KnifeStopped());

  Frames(kFadeFrames);
  Click("popup.nothanks");
  EXPECT_EQ(Panel().ActivePopUp(), std::nullopt);
  EXPECT_TRUE(Panel().WaitingPopUps().empty());
  EXPECT_FALSE(KnifeStopped());
  EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"offer_shown_event:AutoTap", "offer_declined_event:AutoTap",
                                                      "offer_shown_event:Lottery", "offer_declined_event:Lottery"}));
}

TEST_F(PopUpPanelTest, AClaimClosesThePopUpWithoutADecline) {
  Panel().OnShowPopUp(MonetizationType::KnifeSpeed);
  Frames(kFadeFrames);
  Click("popup.reward");
  EXPECT_EQ(Panel().ActivePopUp(), std::nullopt);
  EXPECT_FALSE(KnifeStopped());
  EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"offer_shown_event:KnifeSpeed", "offer_claimed_event:KnifeSpeed"}));
  // A first-time offer's button stays once its pop-up has closed.
  EXPECT_TRUE(Platform::UI::IsVisible(Platform::UI::FindByAutomationName("offer.KnifeSpeed")));
}

TEST_F(PopUpPanelTest, TextsOfTheOffers) {
  Panel().SetOfflineIncome(120, 4.5f);
  EXPECT_EQ(Text(Panel().offlineIncomePriceText), "GET ONLY120");
  EXPECT_EQ(Text(Panel().hourText), "4h / 10h");
  EXPECT_EQ(Text(Panel().offlineIncomeMultiplyPriceText), "360");
  EXPECT_FLOAT_EQ(Panel().hourSliderImage->fillAmount(), 1.5f / 7);

  Panel().SetLotteryPrice(1234.9f);
  EXPECT_EQ(Text(Panel().lotteryPriceText), "1234");
  Panel().SetLotteryPrice(1e30f);  // held to the int range, never undefined
  EXPECT_EQ(Text(Panel().lotteryPriceText), "2147483647");

  Panel().SetDoubleIncomeDuration({.durationWithoutAd = 10, .durationWithAd = 40});
  EXPECT_EQ(Text(Panel().withoutAdText), "10sec.");
  EXPECT_EQ(Text(Panel().withAdText), "40sec.");

  const std::pair<MonetizationType, const Platform::Ref<Platform::UI::Text>*> seconds[] = {
      {MonetizationType::AutoTap, &Panel().autoSecondText},
      {MonetizationType::DoubleIncome, &Panel().doubleIncomeSecondText},
      {MonetizationType::KnifeSpeed, &Panel().speedUpText},
      {MonetizationType::Slot, &Panel().slotsSecondText},
  };
  for (const auto& [kind, label] : seconds) {
    Panel().SetOfferButton(kind, 45);
    EXPECT_EQ(Text(*label), "45sec.") << static_cast<int>(kind);
    EXPECT_EQ(Text(Panel().GetTargetOfferButton(kind)->secondsText), "45 Sec") << static_cast<int>(kind);
  }
}

// During its boost a button shows the whole seconds left and ignores
// presses; a pop-up holds its bar; at the end the Slot button goes.
TEST_F(PopUpPanelTest, AnOfferButtonCountsItsBoostDown) {
  OfferButton* slot = Panel().GetTargetOfferButton(MonetizationType::Slot);
  OfferButton* autoTap = Panel().GetTargetOfferButton(MonetizationType::AutoTap);
  Panel().SetAndShowAndStartCountDown(MonetizationType::Slot, 3);
  Panel().SetAndShowAndStartCountDown(MonetizationType::AutoTap, 3);
  EXPECT_EQ(Text(slot->countDownSecondsText), "3");
  Frames(70);
  EXPECT_EQ(Text(slot->countDownSecondsText), "1");
  slot->OfferButtonClickEvent();
  EXPECT_EQ(OfferEvents(), std::vector<std::string>{}) << "a counting button claims nothing";

  Panel().OnShowPopUp(MonetizationType::Lottery);  // holds the AutoTap bar, not the Slot one
  Frames(110);
  EXPECT_FALSE(slot->gameObject()->activeSelf()) << "the Slot button goes when its boost ends";
  EXPECT_TRUE(autoTap->IsCountingDown());
  EXPECT_EQ(Text(autoTap->countDownSecondsText), "1");
  Click("popup.nothanks");
  Frames(120);
  EXPECT_FALSE(autoTap->IsCountingDown());
  EXPECT_TRUE(autoTap->gameObject()->activeSelf()) << "the others stay, on their countdown face";
}

// A claimed coin offer hides its button for the remote waiting time.
TEST_F(PopUpPanelTest, AClaimedCoinOfferComesBackAfterItsWait) {
  OfferButton* coin = Panel().GetTargetOfferButton(MonetizationType::CoinOffer);
  Frames(60);  // the saved coins are back: a coin may be added
  Panel().OnShowPopUp(MonetizationType::CoinOffer);
  Frames(kFadeFrames);
  Click("popup.reward");
  EXPECT_FALSE(coin->gameObject()->activeSelf()) << "hidden at once, though the pop-up's close shows it";
  EXPECT_FALSE(Panel().coinOfferShowable);
  // The wait is on game time, which stands still for the 5-s advertisement.
  Frames(300 + 100);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  Frames(40);
  EXPECT_TRUE(coin->gameObject()->activeSelf());
  EXPECT_TRUE(Panel().coinOfferShowable);
}

}  // namespace
