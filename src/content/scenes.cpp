#include "content/scenes.h"

#include "content/game_scene.h"
#include "content/idle_demo_layout.h"
#include "content/idle_demo_scene.h"
#include "content/splash_scene.h"
#include "platform/scenes/scene_registry.h"

namespace Content {

void RegisterScenes(Platform::SceneRegistry& registry) {
  registry.Register(kSplashScene, "Splash", BuildSplashScene);
  registry.Register(kGameScene, "Game", BuildGameScene);
  // Not reached from the splash: `--scene idle-demo` loads it directly.
  registry.Register(IdleDemo::kSceneIndex, IdleDemo::kSceneName, IdleDemo::BuildScene);
}

}  // namespace Content
