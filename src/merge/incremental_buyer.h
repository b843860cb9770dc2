#pragma once
// One upgrade button: its growing price, its buy and advertisement buttons,
// and the purchase itself. It knows nothing of what the upgrade does: a
// purchase is announced through IncrementalEventController. The purchase
// count is stored under the type's name (Speedunit, AddCoinunit,
// ExpandPlatformunit) and replayed 0.1 s after the scene starts, so the
// knife speed and the platform size come back; the coin purchases only
// restore their price, because the coins come back from the grid's record.
//
// Owns: the price and the purchase count of its type.
// Listens to: DiamondController::OnDiamondAmountChanged; the clicks of its
// buy and advertisement buttons; AdsManager::RewardedVideoLoaded /
// RewardedVideoStarted (the advertisement button's loaded / loading face).
// Asks AdsManager for the rewarded advertisement of a free purchase.
// Raises: through IncrementalEventController, one event per purchase;
// "incremental_button" to both analytics services per purchase (never for
// the start-up replay).
// Reads: the IConditional and IncrementalUI on its own scene object.
#include <string>
#include <string_view>

#include "merge/i_conditional.h"
#include "merge/incremental_type.h"
#include "merge/incremental_ui.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace Game::Scripts::Play {

class IncrementalBuyer : public Platform::Component {
 public:
  static constexpr std::string_view IncrementalButtonKey = "incremental_button";
  static constexpr std::string_view CurrencyKey = "currency";
  static constexpr std::string_view RewardedKey = "rw";
  static constexpr float StartReplayDelay = 0.1f;

  int baseValue = 0;
  float increaseAmount = 0;
  float expoRatio = 0;
  Platform::Ref<Platform::UI::Button> buyButton;
  Platform::Ref<Platform::UI::Button> adsButton;
  Platform::Ref<Platform::GameObject> adLoadingImage;
  Platform::Ref<Platform::GameObject> adLoadedImage;
  Platform::Ref<Platform::GameObject> maxItem;
  IncrementalType type = IncrementalType::Speed;

  int price() const { return _price; }
  int step() const { return _step; }
  // The saved purchases are replayed and the condition's saved state is
  // back: before that a purchase would be stored over the player's progress.
  bool Ready() const;
  // "Speed_incremental_button": the advertisement's event name and the
  // analytics parameter of this button.
  std::string ButtonName() const;

  void SetPrice();
  void SetStartInvoke();
  void IncrementItem(bool isStart);
  void OnClickButton();
  void OnClickAdsButton();
  // The outcome of the advertisement a click on the advertisement button
  // asked for: only a finished one grants the purchase, without charging.
  void OnRewardedAdResult(bool success);
  void OnClick(std::string_view key);
  void BuyIncrementalEvent(std::string_view purchaseTypeString);
  void OnDiamondAmountChange();
  void ChangeAdsImage();
  void UnLoadingAd();

  void Start() override;
  void OnDestroy() override;

 private:
  // The condition component, while it lives; null when there is none.
  IConditional* Conditional() const;

  Platform::Ref<IncrementalUI> _uISettings;
  Platform::Ref<Platform::Component> _conditional;
  int _price = 0;
  int _step = 0;
  bool _replayed = false;
};

}  // namespace Game::Scripts::Play
