#pragma once
// Base of every scene-wide single component. Owns the static record of the
// one live instance of T; raises nothing, listens to nothing.
//
//   class MenuManager : public TovmarGame::Singleton<MenuManager> { ... };
//   MenuManager::Instance()->...
//
// The creation step (Awake) records the first component and destroys the
// whole object of any later duplicate. A subclass that overrides Awake
// without calling Singleton<T>::Awake() is never recorded at creation; the
// first Instance() access finds it instead.
#include <string>

#include "framework/utilities/type_name.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace TovmarGame {

template <class T>
class Singleton : public Platform::Component {
 public:
  // Survives scene changes when recorded (scene data; false on created ones).
  bool dontDestroy = false;

  // The recorded instance; else the first active one in the loaded scenes;
  // else a new object named after T carrying a new T. One in a scene being
  // unloaded no longer counts: during a scene change the new scene's own
  // answers, even to the old scene's components.
  static T* Instance() {
    if (T* recorded = _instance.get(); recorded && !Leaving(recorded)) return recorded;
    Platform::Engine& engine = Platform::Engine::Current();
    _instance = engine.FindFirst<T>();
    if (!_instance) {
      Platform::GameObject* go = CreateHost(engine);
      T* created = go->AddComponent<T>();
      _instance = created;
    }
    return _instance.get();
  }

 protected:
  // The base creation step.
  void Awake() override {
    T* self = static_cast<T*>(this);
    // Already recorded as itself when Instance() created it while creation
    // steps were deferred (inside a scene build): not a duplicate. Nor is
    // the new scene's own while the old scene's one is on its way out.
    if (!_instance || _instance.get() == self || Leaving(_instance.get())) {
      _instance = self;
      if (dontDestroy) Platform::Engine::Current().DontDestroyOnLoad(gameObject());
      return;
    }
    Platform::Engine::Current().DestroyImmediate(gameObject());
  }

  static inline Platform::Ref<T> _instance;

 private:
  static bool Leaving(const T* instance) { return instance->gameObject()->scene()->unloading(); }

  static Platform::GameObject* CreateHost(Platform::Engine& engine) {
    std::string name(Utilities::ClassName<T>());
    Platform::Scene* scene = engine.activeScene();
    if (!scene || scene->unloading()) {
      // Every non-persistent scene was (or is being) unloaded: the new
      // object needs a home that stays.
      scene = engine.CreateScene("Default");
      engine.SetActiveScene(scene);
    }
    return scene->CreateGameObject(std::move(name));
  }
};

}  // namespace TovmarGame
