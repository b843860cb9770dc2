#pragma once
// Loads registered scenes in single mode: the new scene is built (creation
// steps at the end of the build) and made active while the scenes it
// replaces are hidden from look-ups; then every loaded scene except the
// persistent one and the new one is unloaded. LoadSceneAsync spreads a load over
// kLoadFrames frames, advanced at the end of each frame, one load at a time
// in request order.
//
// Owns the SceneRegistry and the pending operations. Raises sceneLoaded
// right after a scene is built and active, before its first Start; an
// asynchronous operation's completed follows, both before the old scenes
// are unloaded, so listeners living there still hear them.
#include <deque>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/scenes/async_operation.h"
#include "platform/scenes/scene_registry.h"

namespace Platform {

class SceneLoader : public EngineModule {
 public:
  static constexpr int kLoadFrames = 3;
  static constexpr float kLoadedProgress = 0.9f;  // before activation, as engines report it

  static SceneLoader& Current() { return Engine::Current().Module<SceneLoader>(); }

  SceneRegistry& registry() { return registry_; }

  // Null, with an error in the log, for an index no scene has.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // At once. The old scenes' objects stay in memory until the end of the
  // frame, so a component may call this from its own Update.
  Scene* LoadScene(int buildIndex);

  bool isLoading() const { return !pending_.empty(); }

  Event<Scene*> sceneLoaded;

  void OnEndOfFrame() override;

 private:
  // Builds the new scene, announces it (and completes op), then unloads
  // the scenes it replaces.
  Scene* Activate(const SceneEntry& entry, AsyncOperation* op = nullptr);
  static void Complete(AsyncOperation& op);

  SceneRegistry registry_;
  std::deque<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace Platform
