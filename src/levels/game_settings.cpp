/*
 * Fills a fresh settings object from a parsed JSON object, one field after another, and hands that
 * loader to the resource store under the name of the asset type.
 */
#include "levels/game_settings.h"

#include "levels/settings_json.h"
#include "platform/scenes/resource_store.h"

namespace TovmarGame::Settings {

std::unique_ptr<Platform::SettingsAsset> GameSettings::FromJson(const nlohmann::json& j) {
  auto s = std::make_unique<GameSettings>();
  using Json::Read;
  // The quoted keys match the field names letter for letter. A key spelled otherwise in the JSON
  // counts as missing, so thirdPersonForwardSpeed, for example, would stay at 5.
  Read(j, "playerTransformClamp", s->playerTransformClamp);
  Read(j, "followerSpeed", s->followerSpeed);
  Read(j, "relativeSwipeSensibility", s->relativeSwipeSensibility);
  Read(j, "relativeSwipeDeadZone", s->relativeSwipeDeadZone);
  Read(j, "thirdPersonForwardSpeed", s->thirdPersonForwardSpeed);
  Read(j, "thirdPersonMaxDegreeDelta", s->thirdPersonMaxDegreeDelta);
  Read(j, "clampPoses", s->clampPoses);
  Read(j, "clampPosesMax", s->clampPosesMax);
  Read(j, "downPoint", s->downPoint);
  Read(j, "offlineEarningMultiply", s->offlineEarningMultiply);
  Read(j, "perHourWhenOffline", s->perHourWhenOffline);
  Read(j, "playTransactionDuration", s->playTransactionDuration);
  Read(j, "stackMultiplyFactor", s->stackMultiplyFactor);
  Read(j, "coinButtonHoldRepeatTime", s->coinButtonHoldRepeatTime);
  Read(j, "coinButtonHoldRepeatTimeDecreaseRatio", s->coinButtonHoldRepeatTimeDecreaseRatio);
  Read(j, "maxCoinCountOnStack", s->maxCoinCountOnStack);
  return s;
}

void GameSettings::Register(Platform::ResourceStore& store) { store.RegisterSettingsType("GameSettings", FromJson); }

}  // namespace TovmarGame::Settings
