#pragma once
namespace Platform {
class Scene;
}

namespace Content {

// The loading screen: a title and a progress fill; its Splash component
// loads the game scene.
void BuildSplashScene(Platform::Scene& scene);

}  // namespace Content
