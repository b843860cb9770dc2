/*
 * Runs a scene load as a coroutine that reports progress frame by frame, while two engine events
 * feed it: sceneLoaded supplies the scene pointer and completed ends the loop and sends the last
 * report. LoadSceneAsync only starts the routine, so the callback is first used a frame later.
 * Start has to run before a load finishes, or the last report carries a null scene.
 */
#include "services/load_async_manager.h"

#include "platform/scenes/scene_loader.h"

namespace TovmarGame::Managers {

void LoadAsyncManager::Start() {
  _sceneLoadedToken = Platform::SceneLoader::Current().sceneLoaded.Subscribe([this](Platform::Scene* s) { _scene = s; });
}

void LoadAsyncManager::OnDestroy() {
  // This manager usually lives in the scene that the load replaces.
  if (auto* loader = Platform::Engine::Current().FindModule<Platform::SceneLoader>()) {
    loader->sceneLoaded.Unsubscribe(_sceneLoadedToken);
    if (_async) _async->completed.UnsubscribeAll(this);
  }
}

void LoadAsyncManager::LoadSceneAsync(int sceneIndex, LoadAsyncEvent loadAsyncEvent) {
  if (!loadAsyncEvent) return;
  StartCoroutine(LoadRoutine(sceneIndex, std::move(loadAsyncEvent)));
}

Platform::Routine LoadAsyncManager::LoadRoutine(int sceneIndex, LoadAsyncEvent callback) {
  co_await Platform::NextFrame{};
  _onLoadAsyncEvent = std::move(callback);
  _isDone = false;
  // Cleared so that the last report can't hand out the scene of an earlier load.
  _scene = nullptr;
  _async = Platform::SceneLoader::Current().LoadSceneAsync(sceneIndex);
  if (!_async) co_return;
  _async->allowSceneActivation = true;
  // The second argument tags the subscription with this object, which is what UnsubscribeAll(this)
  // looks for later.
  _async->completed.Subscribe([this](Platform::AsyncOperation*) { OnCompleted(); }, this);
  while (!_isDone) {
    if (_onLoadAsyncEvent) _onLoadAsyncEvent(_async->progress(), false, nullptr);
    co_await Platform::NextFrame{};
  }
}

void LoadAsyncManager::OnCompleted() {
  _isDone = true;
  if (_onLoadAsyncEvent) _onLoadAsyncEvent(_async->progress(), _async->isDone(), _scene);
  _async->completed.UnsubscribeAll(this);
}

}  // namespace TovmarGame::Managers
