#pragma once
// The shop's dollar counter: what held stacks have paid in, what customers
// take their price from. Shows the dollars on the register (following the
// true amount within coinButtonHoldRepeatTime), a bar filling toward the
// cheapest queued customer's price, the total worth of every stack, and
// the little dollar and money icons that fly when a customer pays. Also
// where the cutting line's collector delivers the counts of a cut rope.
//
// Owns: the dollars (stored as "currency_amount_key" after every change),
// the last delivered counts, the cheapest queued price. Listens to:
// CustomerManager::OnUpdateQueue from its start until destroyed. Raises:
// OnCurrencyChange with the new dollars after every change.
//
// Its creation step is its own (the base one does not run): Instance()
// finds it in the scene on first use.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_mesh.h"

namespace Game::Scripts::Play {

class CurrencyButton;

// "$" and two decimals, as the counter and the stack total show dollars.
std::string DollarText(double dollars);

class CurrencyCounter : public TovmarGame::Singleton<CurrencyCounter> {
 public:
  static constexpr std::string_view CurrencyAmountKey = "currency_amount_key";
  static constexpr std::string_view DollarSymbolKey = "$";
  static constexpr float kIconDelayStep = 0.1f;

  Platform::Ref<Platform::Animator> animator;
  std::vector<Platform::Ref<CurrencyButton>> currencyButtons;  // by CurrencyType value
  Platform::Ref<Platform::GameObject> counterObjectTransform;
  Platform::Ref<Platform::UI::TextMesh> counterTextMesh;
  Platform::Ref<Platform::UI::Image> currencyFillImage;
  Platform::Template worldDollarObjectPrefab;
  Platform::Template uiDiamondObjectPrefab;
  int virtualFeedbackCount = 3;
  Platform::Ref<Platform::UI::Text> totalRevenueTextMesh;

  static inline Platform::Event<float> OnCurrencyChange;

  double ActiveCurrencyCount() const { return activeCurrencyCount; }
  int64_t TargetCurrencyAmount() const { return _targetCurrencyAmount; }
  const std::map<int, int>& ItemDictionary() const { return _itemDictionary; }

  // A cut rope's fallen coins by level: counts[k] more units on stack k.
  void AddNewCoinToCurrencies(const std::vector<int>& countsList);
  void IncreaseCurrency(double currency);
  void DecreaseCurrency(double currency);
  void CounterObjectScaleTween();
  void ReCalculateTotalRevenue();
  void SetTargetCurrencyAmount(std::vector<int64_t> customerCurrencies);

  // Flying icons: money icons from a customer's reward icon to the money
  // display, dollar icons from the counter's bar to a customer's price sign.
  void DiamondFeedback(Platform::GameObject* targetTransform, int64_t diamondCurrency);
  void DollarFeedback(Platform::GameObject* targetTransform, int64_t dollarCurrency);
  void ShowVirtualFeedback(Platform::GameObject* customerDollarTransform, Platform::GameObject* customerDiamondTransform,
                           int64_t requireCurrency, int64_t diamondCurrency);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetCurrency(double dollars);
  void WriteCounterText(double dollars);
  void UpdateFillImage();
  Platform::Vector3 FillImageWorldPoint() const;
  Platform::Routine GoFade(Platform::Ref<Platform::GameObject> obj, Platform::Vector3 targetPoint, bool diamond,
                           float delay);

  // Dollars, kept in double precision: at a few hundred thousand dollars a
  // float cannot add one cent, and held units would vanish unpaid.
  double activeCurrencyCount = 0;
  std::map<int, int> _itemDictionary;
  float _currentCount = 0;
  int64_t _targetCurrencyAmount = 0;
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Game::Scripts::Play
