#pragma once
// The tap target of a coin's advertisement overlay: the tap ray finds the
// coin's CoinAds through it.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class CoinAds;

class CoinAdsArea : public Platform::Component {
 public:
  Platform::Ref<CoinAds> coinAds;
};

}  // namespace Game::Scripts::Play
