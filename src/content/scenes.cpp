#include "content/scenes.h"

#include "content/game_scene.h"
#include "content/splash_scene.h"
#include "platform/scenes/scene_registry.h"

namespace Content {

void RegisterScenes(Platform::SceneRegistry& registry) {
  registry.Register(kSplashScene, "Splash", BuildSplashScene);
  registry.Register(kGameScene, "Game", BuildGameScene);
}

}  // namespace Content
