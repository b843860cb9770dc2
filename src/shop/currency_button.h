#pragma once
// One shop stack: the units of one denomination and the button that turns
// them into dollars. Held, it moves one unit into the dollar counter at
// once, the next after coinButtonHoldRepeatTime, and then faster: the
// interval shrinks by 0.02 s every two units down to
// coinButtonHoldRepeatTimeDecreaseRatio. Deliveries from the cutting line
// add units up to maxCoinCountOnStack; the surplus is lost.
//
// The stack shows one pooled coin object (pool key: the denomination's
// value as text, "0" to "13") for every stackMultiplyFactor units, the
// first unit always having one.
//
// Owns: the unit count (stored in the save file under the denomination's
// name after every change), the coin objects on the stack, the hold
// routine. Calls: CurrencyCounter (dollars, pulse, total), the sound
// manager's pinched "tapbutton" and a MediumImpact haptic per unit.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/text_mesh.h"
#include "shop/currency_type.h"

namespace Game::Scripts::Play {

class CurrencyButton : public Platform::Component {
 public:
  static constexpr float kRepeatStep = 0.02f;
  static constexpr float kParticleSeconds = 3.0f;
  static constexpr float kButtonTweenSeconds = 0.25f;
  static constexpr float kRestackSeconds = 1.0f;

  CurrencyType currencyType = CurrencyType::OneCent;
  std::vector<Platform::Ref<Platform::GameObject>> currencies;
  Platform::Ref<Platform::GameObject> currencyHolder;
  float currencyHeight = 0.1f;
  Platform::Ref<Platform::GameObject> activeButtonTransform;
  Platform::Ref<Platform::GameObject> passiveButtonTransform;
  Platform::Vector2 buttonPositions{0, 0};  // released (x) and pressed (y) local height of the top
  Platform::Ref<Platform::GameObject> pushButton;
  Platform::Ref<Platform::GameObject> nonePushTransform;
  Platform::Ref<Platform::UI::TextMesh> totalCurrencyTextMesh;
  bool totalRevenueOrCount = false;  // true: the label shows the stack's worth in dollars
  Platform::Ref<Platform::GameObject> particle;
  Platform::Ref<Platform::GameObject> maxObject;

  static const Platform::Vector3 _startScale;
  static const Platform::Vector3 _startRotate;
  static const std::array<float, kCurrencyTypeCount> _amounts;
  static inline std::vector<int> _defaultCurrencyCount;

  // Dollars one unit of the denomination is worth (0 outside the table).
  static float UnitValue(CurrencyType type);

  void Press();
  void Release();
  void AddCurrencyToList(int newCurrenciesCount);
  void RemoveCurrencyToList();
  // The stack's worth in dollars.
  double GetTotalRevenue() const;

  int CurrentCoinCount() const { return _currentCoinCount; }
  int InitiationCount() const { return _initiationCount; }
  bool IsSelected() const { return _isSelected; }
  float RepeatTime() const { return _repeatTime; }

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  Platform::Routine HoldRoutine();
  void RePosCoins();
  void CheckButtonPushStatus();
  void RefreshLabel();
  void MoveTop(float localHeight);
  std::string PoolKey() const { return std::to_string(static_cast<int>(currencyType)); }

  bool _isSelected = false;
  int _initiationCount = 0;
  int _currentCoinCount = 0;
  Platform::Ref<Platform::GameObject> _targetButton;
  Platform::Coroutine _startProcessEnumerator;
  float _repeatTime = 0;
  float _repeatCount = 0;
};

}  // namespace Game::Scripts::Play
