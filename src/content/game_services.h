#pragma once
// The game-wide managers of the game scene: the game manager (frame rate,
// play time, pause) and the input manager (the first touch of a level), with
// the first-touch channel and the listener that resets it on level load.
#include "framework/events/base_event.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Platform {
class Scene;
class GameObject;
}

namespace Content {

// The first-touch channel asset of the run.
class InputChannels : public Platform::EngineModule {
 public:
  TovmarGame::EventBroadcastSystem::Events::GameEvent onFirstTouch;
  static InputChannels& Current() { return Platform::Engine::Current().Module<InputChannels>(); }
};

void BuildGameServices(Platform::Scene& scene);

// A listener on `object` that calls `response` whenever the channel is raised.
void Listen(Platform::GameObject* object, TovmarGame::EventBroadcastSystem::Events::GameEvent* channel,
            std::function<void()> response);

// A listener on the component's object that hands the component to
// `handler`. Through a weak handle: a listener never calls into a
// component that went before it.
template <class T, class F>
void ListenWith(T* component, TovmarGame::EventBroadcastSystem::Events::GameEvent* channel, F handler) {
  Platform::Ref<T> ref(component);
  Listen(component->gameObject(), channel, [ref, handler] {
    if (ref) handler(*ref);
  });
}

}  // namespace Content
