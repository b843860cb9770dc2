/*
 * Drives the shop's customer queue through the running game scene, from the first visit to a
 * customer paying and walking out. A test starts a run with RunShop, changes the queue or the
 * advertisement policy if it needs to, then goes down to the shop, because the first visit fixes
 * the size of the queue. Simulated frames then carry the walks, countdowns and advertisements
 * forward, and the test reads the queue, the counter and the diamonds. The remote configuration
 * passed to RunShop decides whether customers are VIPs. The draw behind that choice is tested at
 * the end without a scene.
 */
#include "shop/customer.h"

#include <gtest/gtest.h>

#include <string>

#include "cutting/diamond_controller.h"
#include "levels/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/services/ad_network.h"
#include "shop_fixture.h"

namespace {

using Game::Scripts::Play::CustomerType;
using Game::Scripts::Play::DiamondController;
using Game::Scripts::Play::WayMap;

// The value is itself JSON text inside a JSON string, hence the escaped quotes. Its list gives the
// chance of a default customer first and of a VIP second, so [0,1] makes everybody a VIP.
constexpr const char* kAllVips = R"({"v_2_vip_customer_probability_key": "{\"probability\":[0,1]}"})";
constexpr const char* kNoVips = R"({"v_2_vip_customer_probability_key": "{\"probability\":[1,0]}"})";

// Where a walk ends, to within a float's last bits of the tween.
void ExpectAt(Platform::GameObject* go, const Platform::Vector3& point) {
  EXPECT_LT(glm::length(go->transform()->position() - point), 1e-5f);
}

class CustomerTest : public ShopFixture {
 protected:
  // Down to the shop, and time for the first queue to walk to its places.
  void OpenShop() {
    GoDown();
    Seconds(1.8f);
  }
  float Money() { return DiamondController::Instance()->DiamondAmount(); }
  // More places for the queue, beside the built ones.
  void AddPlaces(int count) {
    CustomerManager* queue = Queue();
    for (int i = 0; i < count; ++i) {
      // This is a copy, so push_back can move the vector's storage without harm, and the other
      // fields of the last place carry over. Since back() is the place added one pass earlier, the
      // offsets add up: 0.2, then 0.6, then 1.2 from the last built place.
      WayMap place = queue->wayMaps.back();
      Platform::GameObject* point = Platform::CreateGameObject("ExtraPlace" + std::to_string(i));
      point->transform()->SetPosition(place.waitingPoint->transform()->position() +
                                      Platform::Vector3(0.2f * static_cast<float>(i + 1), 0, 0));
      place.waitingPoint = point;
      queue->wayMaps.push_back(place);
    }
  }
};

TEST_F(CustomerTest, TheQueueIsMadeOnTheFirstVisitAndWalksToItsPlaces) {
  // VIPs are switched off because one would carry a reward of 90 instead of the 30 expected below.
  RunShop(kNoVips);
  EXPECT_TRUE(Queue()->customers.empty());
  GoDown();
  ASSERT_EQ(Queue()->customers.size(), 4u);
  // GoDown runs a single frame, so the customers exist but are still walking.
  EXPECT_FALSE(QueuedCustomer(0)->IsWaiting());
  EXPECT_EQ(Counter()->TargetCurrencyAmount(), 1);
  Seconds(1.8f);
  for (size_t i = 0; i < 4; ++i) {
    Customer* c = QueuedCustomer(i);
    EXPECT_TRUE(c->IsWaiting()) << i;
    EXPECT_EQ(c->RequireCurrency(), 1) << i;
    EXPECT_EQ(c->diamondCurrency, 30) << i;
    EXPECT_EQ(c->currencyTextMesh->text, "$1");
    ExpectAt(c->gameObject(), Queue()->wayMaps[i].waitingPoint->transform()->position());
    EXPECT_TRUE(c->activateObjects[0]->activeSelf());
    EXPECT_TRUE(c->graySprite->activeSelf());
  }
  // No two everyday customers wear the same model.
  EXPECT_EQ(Queue()->ActiveCustomerAnimators().size(), 4u);
  // A second visit makes no second queue.
  engine_->FindFirst<Game::Scripts::Play::SceneChanger>()->OnGetTop();
  GoDown();
  EXPECT_EQ(Queue()->customers.size(), 4u);
}

TEST_F(CustomerTest, WithoutALevelToPriceThemTheQueueWaitsForTheNextVisit) {
  RunShop();
  auto* levels = TovmarGame::Managers::LevelManager::Instance();
  Platform::DestroyImmediate(levels->CurrentLevel()->gameObject());
  GoDown();
  EXPECT_TRUE(Queue()->customers.empty());
  EXPECT_FALSE(Queue()->IsSetUp());
  EXPECT_TRUE(Logged("no level prices customers yet"));
  levels->LoadLevel(0);
  Frames(2);
  // A level that appears while the shop is open does not fill the queue; only another trip down
  // tries again, so the test goes up first.
  engine_->FindFirst<Game::Scripts::Play::SceneChanger>()->OnGetTop();
  GoDown();
  EXPECT_EQ(Queue()->customers.size(), 4u);
}

TEST_F(CustomerTest, AQueueLongerThanTheModelsIsRefusedWithALogLine) {
  RunShop(kNoVips);
  // Four built places and eight more make twelve, enough for all the customers asked for, so the
  // number of models is the only limit left.
  AddPlaces(8);
  Queue()->initiationCustomerCount = 12;
  OpenShop();
  EXPECT_EQ(Queue()->customers.size(), 8u);
  EXPECT_TRUE(Logged("initiationCustomerCount 12 is more than the 8 customer models; the queue keeps 8"));
  EXPECT_EQ(Queue()->ActiveCustomerAnimators().size(), 8u);
}

TEST_F(CustomerTest, AQueueLongerThanItsPlacesKeepsThePlaces) {
  RunShop();
  Queue()->initiationCustomerCount = 6;
  OpenShop();
  EXPECT_EQ(Queue()->customers.size(), 4u);
  EXPECT_TRUE(Logged("the queue has 4 places for 6 customers; it keeps 4"));
}

TEST_F(CustomerTest, ThePriceSignTurnsGreenWhenTheRoundedDollarsCoverIt) {
  RunShop();
  OpenShop();
  Customer* front = QueuedCustomer(0);
  // Raising the notification directly tests the sign without putting money in the counter. Rounded
  // to thousandths, 0.9996 becomes 1.000 and covers the $1 price, while 0.9994 becomes 0.999 and
  // does not.
  CurrencyCounter::OnCurrencyChange.Raise(0.9996f);
  EXPECT_TRUE(front->greenSprite->activeSelf());
  EXPECT_FALSE(front->graySprite->activeSelf());
  CurrencyCounter::OnCurrencyChange.Raise(0.9994f);
  EXPECT_FALSE(front->greenSprite->activeSelf());
  EXPECT_TRUE(front->graySprite->activeSelf());
}

TEST_F(CustomerTest, AGrayCustomerIgnoresTheTap) {
  RunShop();
  OpenShop();
  const float money = Money();
  QueuedCustomer(0)->ClickCustomer();
  // Three seconds is longer than a paid customer needs to leave, so a payment or departure begun
  // by the tap would show by now.
  Seconds(3);
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(Queue()->customers.size(), 4u);
  EXPECT_FALSE(QueuedCustomer(0)->IsPaid());
}

// Paid once, however often tapped; it leaves, the queue moves up, and a
// new customer joins at the back, priced from the rope from the fifth on.
TEST_F(CustomerTest, APaidCustomerLeavesAndIsReplacedAtTheBack) {
  RunShop();
  OpenShop();
  // The counter can afford both taps, so only the customer's paid state can refuse the second. One
  // payment leaves 2.5 - 1 = 1.5; two would leave 0.5 and add 60 diamonds.
  Counter()->IncreaseCurrency(2.5);
  Customer* front = QueuedCustomer(0);
  Customer* second = QueuedCustomer(1);
  const float money = Money();
  front->ClickCustomer();
  front->ClickCustomer();
  EXPECT_EQ(Money(), money + 30);
  EXPECT_DOUBLE_EQ(Counter()->ActiveCurrencyCount(), 1.5);
  // The tap pays at once but does not shorten the queue in the same call; the departure and the
  // replacement come during the following frames.
  EXPECT_EQ(Queue()->customers.size(), 4u);
  Seconds(1.8f);
  EXPECT_TRUE(front->IsLeaving());
  ASSERT_EQ(Queue()->customers.size(), 4u);
  EXPECT_EQ(QueuedCustomer(0), second);
  Customer* newcomer = QueuedCustomer(3);
  // The newcomer is the fifth customer, past the four introductory ones. A rope that has earned
  // nothing gives $1 or $3.
  EXPECT_TRUE(newcomer->RequireCurrency() == 1 || newcomer->RequireCurrency() == 3);
  // The reference turns false once the customer is destroyed, whereas the raw pointer front would
  // dangle after the walk out.
  Platform::Ref<Customer> leaving(front);
  Seconds(2.5f);
  EXPECT_FALSE(leaving);  // walked out and gone
  EXPECT_TRUE(second->IsWaiting());
  ExpectAt(second->gameObject(), Queue()->wayMaps[0].waitingPoint->transform()->position());
  EXPECT_LE(Queue()->ActiveCustomerAnimators().size(), 4u);
}

// One way the advertisement network can answer, and whether the VIP is expected to pay after it.
struct VipCase {
  Platform::AdPolicy policy;
  bool paid;
};

class VipAdvertisementTest : public CustomerTest, public ::testing::WithParamInterface<VipCase> {};

// A VIP pays three times the reward, but only after a watched
// advertisement; after a skipped, failed or missing one it stays in the
// queue and its countdown stays where it stopped.
TEST_P(VipAdvertisementTest, AVipPaysOnlyAfterAWatchedAdvertisement) {
  RunShop(kAllVips);
  // The policy is set before the wait, so it already applies while the wrapper asks for its
  // advertisement.
  engine_->Module<Platform::AdNetwork>().SetPolicy(GetParam().policy);
  Seconds(1.5f);  // the advertising wrapper has an advertisement by now
  OpenShop();
  Customer* vip = QueuedCustomer(0);
  ASSERT_EQ(vip->customerType, CustomerType::Vip);
  EXPECT_TRUE(vip->vipCustomerObjects[0]->activeSelf());
  EXPECT_EQ(vip->diamondCurrency, 90);
  Seconds(1);
  EXPECT_LT(vip->vipCustomerCountdownImage->fillAmount(), 1.0f);
  Counter()->IncreaseCurrency(1);
  const float money = Money();
  vip->ClickCustomer();
  // Read straight after the tap and compared six seconds later: an equal value shows that the
  // countdown did not run on during or after the advertisement.
  const float stopped = vip->vipCustomerCountdownImage->fillAmount();
  Seconds(6);  // an advertisement lasts five seconds
  EXPECT_EQ(vip->IsPaid(), GetParam().paid);
  EXPECT_EQ(Money(), money + (GetParam().paid ? 90.0f : 0.0f));
  EXPECT_DOUBLE_EQ(Counter()->ActiveCurrencyCount(), GetParam().paid ? 0.0 : 1.0);
  if (!GetParam().paid) {
    EXPECT_EQ(vip->vipCustomerCountdownImage->fillAmount(), stopped);
    EXPECT_EQ(QueuedCustomer(0), vip);
    EXPECT_FALSE(vip->IsLeaving());
  }
}

INSTANTIATE_TEST_SUITE_P(Policies, VipAdvertisementTest,
                         ::testing::Values(VipCase{Platform::AdPolicy::Finish, true},
                                           VipCase{Platform::AdPolicy::Skip, false},
                                           VipCase{Platform::AdPolicy::Fail, false},
                                           VipCase{Platform::AdPolicy::Unavailable, false}));

TEST_F(CustomerTest, AVipLeavesByItselfWhenItsCountdownRunsOut) {
  RunShop(kAllVips);
  OpenShop();
  Customer* vip = QueuedCustomer(0);
  // OpenShop has already used 1.8 seconds, so this wait outlasts a countdown that begins only when
  // the walk is over.
  Seconds(Game::Scripts::Play::Customer::kWalkSeconds + vip->vipCustomerWaitingDuration);
  EXPECT_TRUE(vip->IsLeaving());
  EXPECT_NE(QueuedCustomer(0), vip);
  EXPECT_EQ(Queue()->customers.size(), 4u);
}

TEST(CustomerTypeDraw, FiveOfEveryHundredDrawsAreVipsAndShortListsGiveDefault) {
  using Game::Scripts::Play::CustomerManager;
  int vips = 0;
  // The draws behave as if compared with the running sum of the list in percent: 0 to 94 fall
  // under 95 and give Default, 95 to 99 give Vip. With {0.5} alone, draws from 50 up run past the
  // end of the list and fall back to Default, as does every draw on an empty list.
  for (int r = 0; r < 100; ++r) vips += CustomerManager::TypeForDraw(r, {0.95f, 0.05f}) == CustomerType::Vip;
  EXPECT_EQ(vips, 5);
  EXPECT_EQ(CustomerManager::TypeForDraw(94, {0.95f, 0.05f}), CustomerType::Default);
  EXPECT_EQ(CustomerManager::TypeForDraw(95, {0.95f, 0.05f}), CustomerType::Vip);
  for (int r = 0; r < 100; ++r) EXPECT_EQ(CustomerManager::TypeForDraw(r, {0.5f}), CustomerType::Default) << r;
  EXPECT_EQ(CustomerManager::TypeForDraw(10, {}), CustomerType::Default);
}

}  // namespace
