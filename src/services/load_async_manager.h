#pragma once
// Loads a scene asynchronously (single mode) and reports its progress to
// one callback every frame until it is done; the splash screen uses it.
//
// Owns: the current load operation and its callback.
// Listens to: the engine's scene-loaded notification (remembers the scene).
// Raises: the callback given to LoadSceneAsync (OnLoadAsyncEvent).
#include <functional>
#include <memory>

#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/scenes/async_operation.h"

namespace TovmarGame::Managers {

using LoadAsyncEvent = std::function<void(float progress, bool isDone, Platform::Scene* scene)>;

class LoadAsyncManager : public Singleton<LoadAsyncManager> {
 public:
  void Start() override;
  void OnDestroy() override;

  void LoadSceneAsync(int sceneIndex, LoadAsyncEvent loadAsyncEvent);
  LoadAsyncEvent& OnLoadAsyncEvent() { return _onLoadAsyncEvent; }

 private:
  Platform::Routine LoadRoutine(int sceneIndex, LoadAsyncEvent callback);
  void OnCompleted();

  bool _isDone = false;
  Platform::Scene* _scene = nullptr;
  LoadAsyncEvent _onLoadAsyncEvent;
  std::shared_ptr<Platform::AsyncOperation> _async;
  Platform::Event<Platform::Scene*>::Token _sceneLoadedToken = 0;
};

class LanguageManager : public Singleton<LanguageManager> {};

}  // namespace TovmarGame::Managers
