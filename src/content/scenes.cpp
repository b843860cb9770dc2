#include "content/scenes.h"

#include "content/splash_scene.h"
#include "platform/scenes/scene_registry.h"

namespace Content {

void RegisterScenes(Platform::SceneRegistry& registry) {
  registry.Register(kSplashScene, "Splash", BuildSplashScene);
}

}  // namespace Content
