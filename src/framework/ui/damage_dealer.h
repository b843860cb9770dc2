#pragma once
// How much a hit by this object takes from a UnitHealth.
#include "platform/core/component.h"

namespace TovmarGame::UIElements {

class DamageDealer : public Platform::Component {
 public:
  float damageAmount = 0;
};

}  // namespace TovmarGame::UIElements
