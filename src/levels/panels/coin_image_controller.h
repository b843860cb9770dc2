#pragma once
// The picture on the rewarded add-coin button: the coin it would give, and
// whether an advertisement is ready to be watched for it.
//
// Owns: nothing. Listens to: AdsManager::RewardedVideoLoaded (the loaded
// picture) and RewardedVideoStarted (back to loading). Raises: nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace TovmarGame::UI {

class CoinImageController : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::GameObject>> coins;  // one per coin level
  Platform::Ref<Platform::GameObject> adLoadingImage;
  Platform::Ref<Platform::GameObject> adLoadedImage;

  void Start() override;
  void OnDestroy() override;
  // Shows only the coin of this level; a level with no picture shows none.
  void SetIndex(int index);
  void ShowAdLoading();
  void ShowAdLoaded();
};

}  // namespace TovmarGame::UI
