/*
 * Fills the shop's queue and tells listeners the prices in it. The first SetCustomerCurrencies
 * call that finds a price setter builds the queue; from then on RemoveCustomer moves the others up
 * and brings one newcomer in. Both paths go through CreateCustomer, which draws the kind, has the
 * level price it and only then instantiates the template. AddCustomer and RemoveCustomer end in
 * QueueUpdate, so OnUpdateQueue follows each change made through them.
 */
#include "shop/customer_manager.h"

#include <algorithm>
#include <string>

#include "levels/level_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "remote/remote_variable_manager.h"
#include "shop/customer.h"
#include "shop/customer_price_setter.h"

namespace Game::Scripts::Play {

void CustomerManager::Start() {
  _vipProbability = TovmarGame::Managers::RemoteVariableManager::Instance()->vipCustomerProbability.probability;
  _hasVipProbability = true;
  // A new run of the shop starts with the first VIP model.
  Customer::_vipCustomerIndex = 0;
}

// Caps by models first and by places second, so the result fits both. A setting of 4 with 3
// entries in wayMaps and at least 4 models gives 3 and one error line.
int CustomerManager::QueueLength() const {
  int length = initiationCustomerCount;
  if (length > Customer::kDefaultModelCount) {
    Platform::Log::Error("shop: initiationCustomerCount " + std::to_string(length) + " is more than the " +
                         std::to_string(Customer::kDefaultModelCount) + " customer models; the queue keeps " +
                         std::to_string(Customer::kDefaultModelCount));
    length = Customer::kDefaultModelCount;
  }
  if (length > static_cast<int>(wayMaps.size())) {
    Platform::Log::Error("shop: the queue has " + std::to_string(wayMaps.size()) + " places for " +
                         std::to_string(length) + " customers; it keeps " + std::to_string(wayMaps.size()));
    length = static_cast<int>(wayMaps.size());
  }
  // A negative setting passes both caps and becomes 0 here without a log line.
  return std::max(length, 0);
}

CustomerType CustomerManager::GetCustomerType() {
  // Covers a call made before Start, which later reads the list again over this copy.
  if (!_hasVipProbability) {
    _vipProbability = TovmarGame::Managers::RemoteVariableManager::Instance()->vipCustomerProbability.probability;
    _hasVipProbability = true;
  }
  return TypeForDraw(Platform::Random::Range(0, 100), _vipProbability);
}

// Takes each share off r / 100 until the rest falls below zero, so the list must be in the order
// of the enum's values. With shares 0.75 and 0.25, a draw of 74 goes below zero at index 0,
// Default; a draw of 75 leaves exactly 0 there, goes on and ends at index 1, Vip.
CustomerType CustomerManager::TypeForDraw(int r, const std::vector<float>& probabilities) {
  float x = static_cast<float>(r) / 100.0f;
  for (size_t i = 0; i < probabilities.size(); ++i) {
    x -= probabilities[i];
    if (x < 0) return static_cast<CustomerType>(i);
  }
  return CustomerType::Default;
}

// Null without a current level and also for a level that has no price setter. It is looked up on
// each call, so a change of level is followed.
CustomerPriceSetter* CustomerManager::PriceSetter() const {
  const TovmarGame::Managers::Level* level = TovmarGame::Managers::LevelManager::Instance()->CurrentLevel();
  return level ? level->customerPriceSetter.get() : nullptr;
}

Customer* CustomerManager::CreateCustomer() {
  CustomerPriceSetter* pricing = PriceSetter();
  // Ruled out before pricing, because OnMaxCoinChange counts the customer and saves that count.
  if (!pricing || !customerPrefab) {
    Platform::Log::Error(pricing ? "shop: no customer template" : "shop: no level prices customers; none comes");
    return nullptr;
  }
  const CustomerType type = GetCustomerType();
  const auto [price, reward] = pricing->OnMaxCoinChange(type == CustomerType::Vip);
  Platform::GameObject* go =
      Platform::Instantiate(customerPrefab, spawnPoint ? spawnPoint->transform() : transform());
  Customer* customer = go->GetComponent<Customer>();
  if (!customer) {
    Platform::Log::Error("shop: the customer template has no Customer");
    Platform::Destroy(go);
    return nullptr;
  }
  customer->Initiation(type, price, reward);
  return customer;
}

void CustomerManager::SetCustomerCurrencies() {
  if (_isSetUp) return;
  // Before the level exists nothing can price a customer: the next call
  // sets the queue up instead.
  if (!PriceSetter()) {
    Platform::Log::Warning("shop: no level prices customers yet; the queue waits");
    return;
  }
  // Set before the loop: AddCustomer raises OnUpdateQueue, and a listener that calls back in here
  // must not build a second queue.
  _isSetUp = true;
  const int length = QueueLength();
  for (int i = 0; i < length; ++i) {
    Customer* customer = CreateCustomer();
    if (!customer) break;
    customer->GoPoint(wayMaps[static_cast<size_t>(i)]);
    // Raises the event once per customer: an empty queue filled to 4 reports lists of 1, 2, 3 and
    // 4 prices.
    AddCustomer(customer);
  }
}

void CustomerManager::CreateNewCustomer() {
  if (wayMaps.empty()) return;
  Customer* customer = CreateCustomer();
  if (!customer) return;
  AddCustomer(customer);
  customer->GoPoint(wayMaps.back());
}

void CustomerManager::AddCustomer(Customer* customer) {
  if (!customer) return;
  // A customer already queued is neither added again nor reported.
  for (const auto& queued : customers)
    if (queued.get() == customer) return;
  customers.emplace_back(customer);
  QueueUpdate();
}

void CustomerManager::RemoveCustomer(Customer* customer) {
  const auto it = std::find_if(customers.begin(), customers.end(),
                               [customer](const Platform::Ref<Customer>& c) { return c.get() == customer; });
  if (it == customers.end()) return;
  customers.erase(it);
  // The others move up before the newcomer joins, so the newcomer gets its only GoPoint from
  // CreateNewCustomer.
  RePosCustomers();
  CreateNewCustomer();
  // Still needed when no replacement could be made, since AddCustomer then reported nothing.
  QueueUpdate();
}

void CustomerManager::RePosCustomers() {
  // Customers gone with their objects leave no hole in the queue.
  std::erase_if(customers, [](const Platform::Ref<Customer>& c) { return !c; });
  for (size_t i = 0; i < customers.size() && i < wayMaps.size(); ++i) customers[i]->GoPoint(wayMaps[i]);
}

// Empty references are skipped, so the list raised can be shorter than customers.
void CustomerManager::QueueUpdate() {
  std::vector<int64_t> prices;
  prices.reserve(customers.size());
  for (const auto& c : customers)
    if (c) prices.push_back(c->RequireCurrency());
  OnUpdateQueue.Raise(std::move(prices));
}

// Keeps each index once, so a single RemoveAnim releases it however often it was added.
void CustomerManager::AddAnim(int index) {
  if (std::find(_customerAnims.begin(), _customerAnims.end(), index) == _customerAnims.end())
    _customerAnims.push_back(index);
}

void CustomerManager::RemoveAnim(int index) { std::erase(_customerAnims, index); }

}  // namespace Game::Scripts::Play
