#pragma once
// The shop's queue of customers, front first: customer i stands at
// wayMaps[i]. Set up once; every customer that leaves is replaced by a new
// one at the back, so the queue keeps initiationCustomerCount customers
// (at most one per default customer model, and no more than there are
// places: a larger setting is refused with a log line and the queue keeps
// the most it can). Each new customer is a VIP with the remote VIP
// probability and is priced by the current level's CustomerPriceSetter.
//
// Owns: the queue, the default models in use. Raises: OnUpdateQueue with
// every queued price, front first, after each change of the queue.
#include <cstdint>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "shop/customer_type.h"
#include "shop/way_map.h"

namespace Game::Scripts::Play {

class Customer;
class CustomerPriceSetter;

class CustomerManager : public TovmarGame::Singleton<CustomerManager> {
 public:
  std::vector<Platform::Ref<Customer>> customers;
  std::vector<WayMap> wayMaps;
  Platform::Ref<Platform::GameObject> spawnPoint;
  Platform::Template customerPrefab;
  int initiationCustomerCount = 4;

  static inline Platform::Event<std::vector<int64_t>> OnUpdateQueue;

  const std::vector<int>& ActiveCustomerAnimators() const { return _customerAnims; }
  bool IsSetUp() const { return _isSetUp; }
  // How many customers the queue keeps: initiationCustomerCount within the
  // models and the places.
  int QueueLength() const;

  // The kind of a new customer: a VIP with the remote VIP probability.
  CustomerType GetCustomerType();
  // The kind for a draw r of 0..99: the first kind whose running share of
  // the probabilities passes r / 100; Default when the shares run out.
  static CustomerType TypeForDraw(int r, const std::vector<float>& probabilities);

  // Creates the first queue; later calls change nothing. Without a level to
  // price customers it creates nothing and a later call tries again.
  void SetCustomerCurrencies();
  void AddCustomer(Customer* customer);
  void RemoveCustomer(Customer* customer);
  void AddAnim(int index);
  void RemoveAnim(int index);

  void Start() override;

 private:
  // A priced customer under the spawn point; null when nothing can price it.
  Customer* CreateCustomer();
  void CreateNewCustomer();
  void RePosCustomers();
  void QueueUpdate();
  CustomerPriceSetter* PriceSetter() const;

  std::vector<float> _vipProbability;
  bool _hasVipProbability = false;
  std::vector<int> _customerAnims;
  bool _isSetUp = false;
};

}  // namespace Game::Scripts::Play
