#pragma once
// The tuning values many subsystems read (knife stroke, coin clamps,
// offline earnings, shop stacks, the economy snapshot period), loaded from
// assets/settings/GameSettings.json. A key missing from the file keeps the
// default below; a value of the wrong type refuses the whole asset.
//
// Owns its values. Listens to and raises nothing.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"
#include "framework/settings/base_settings.h"

namespace Platform {
class ResourceStore;
}

namespace TovmarGame::Settings {

class GameSettings : public BaseSettings<GameSettings> {
 public:
  Platform::Vector2 playerTransformClamp{0, 0};
  float followerSpeed = 0;
  float relativeSwipeSensibility = 0;
  float relativeSwipeDeadZone = 0;
  float thirdPersonForwardSpeed = 5;
  float thirdPersonMaxDegreeDelta = 720;
  Platform::Vector3 clampPoses{0, 0, 0};
  Platform::Vector3 clampPosesMax{0, 0, 0};
  float downPoint = 0;
  int offlineEarningMultiply = 0;
  int perHourWhenOffline = 0;
  int playTransactionDuration = 0;
  int stackMultiplyFactor = 0;
  float coinButtonHoldRepeatTime = 0;
  float coinButtonHoldRepeatTimeDecreaseRatio = 0;
  int maxCoinCountOnStack = 0;

  static std::unique_ptr<Platform::SettingsAsset> FromJson(const nlohmann::json& j);
  static void Register(Platform::ResourceStore& store);
};

}  // namespace TovmarGame::Settings
