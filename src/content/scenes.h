#pragma once
// The build's scenes by build index: the splash loads the game scene.
namespace Platform {
class SceneRegistry;
}

namespace Content {

inline constexpr int kSplashScene = 0;
inline constexpr int kGameScene = 1;
// The file that tells a folder holds this game's assets.
inline constexpr const char* kAssetsMarker = "settings/GameSettings.json";

void RegisterScenes(Platform::SceneRegistry& registry);

}  // namespace Content
