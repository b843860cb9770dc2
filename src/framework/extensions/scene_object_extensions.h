#pragma once
// Component look-ups on a scene object with callbacks, and invoking wired
// events with a log line when they are missing.
#include <functional>
#include <sstream>
#include <string>

#include "framework/utilities/type_name.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace TovmarGame::Utilities::Extensions {

class SceneObjectExtensions {
 public:
  template <class T>
  static T* GetComponent(const Platform::GameObject& go, const std::function<void(T*)>& callback) {
    T* c = go.GetComponent<T>();
    if (c && callback) callback(c);
    return c;
  }

  template <class T>
  static T* GetComponent(const Platform::GameObject& go, const std::function<void(T*)>& success,
                         const std::function<void()>& failure) {
    if (T* c = go.GetComponent<T>()) {
      if (success) success(c);
      return c;
    }
    if (failure) failure();
    return nullptr;
  }

  template <class T>
  static T* GetComponentRequired(const Platform::GameObject& go) {
    T* c = go.GetComponent<T>();
    if (!c) Platform::Log::Error("Could not find " + std::string(ClassName<T>()) + " on " + go.name());
    return c;
  }

  template <class T>
  static T* GetComponentRequired(const Platform::GameObject& go, const std::function<void(T*)>& callback) {
    T* c = GetComponentRequired<T>(go);
    if (c && callback) callback(c);
    return c;
  }

  // Evt is a wired event (Invoke with no argument, or with data).
  template <class Evt>
  static void Trigger(const Platform::GameObject& /*go*/, Evt* evt) {
    if (!evt) {
      Platform::Log::Warning("Tried to invoke a null WiredEvent");
      return;
    }
    evt->Invoke();
  }

  // Shows or hides an object that may not be wired.
  static void SetActiveIfAny(Platform::GameObject* go, bool on) {
    if (go) go->SetActive(on);
  }

  template <class T, class Evt>
  static void Trigger(const Platform::GameObject& go, Evt* evt, const T& data) {
    if (!evt) {
      std::ostringstream payload;
      payload << data;
      Platform::Log::Warning("Tried to invoke a null WiredEvent on " + go.name() + " with type '" +
                             std::string(ClassName<T>()) + "' with the follwing payload: " + payload.str());
      return;
    }
    evt->Invoke(data);
  }
};

}  // namespace TovmarGame::Utilities::Extensions
