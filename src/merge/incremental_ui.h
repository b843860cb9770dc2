#pragma once
// The look of one growing-price button (an upgrade or the merge): its price
// label, whether it can be used now, and the short flash on a purchase.
//
// Owns: nothing but its scene references. Listens to and raises nothing;
// the buyers drive it.
#include <string>

#include "merge/incremental_type.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"

namespace Game::Scripts::Play {

class IncrementalUI : public Platform::Component {
 public:
  static constexpr float PressedSeconds = 0.2f;
  // Prices below this get one leading blank, so short labels sit centred.
  static constexpr int PaddedBelow = 100;
  static constexpr const char* MaxText = "MAX";

  Platform::Ref<Platform::GameObject> pressedItem;
  Platform::Ref<Platform::GameObject> activeObject;
  Platform::Ref<Platform::GameObject> closeObject;
  Platform::Ref<Platform::UI::Text> priceText;
  Platform::Ref<Platform::GameObject> button;

  // The price, unless the upgrade reached its end (the coin upgrade always
  // shows its price: a full grid frees up again).
  void SetText(int price, bool isIncrementalFull, IncrementalType type);
  void CheckItem(bool isActive);
  void OnPressed();

  void Start() override;

 private:
  Platform::Routine PressedCoroutine();
};

// The label of a price: " 90", "100", "1.5K".
std::string PriceLabel(int price);

}  // namespace Game::Scripts::Play
