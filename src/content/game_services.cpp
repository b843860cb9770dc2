/*
 * Creates the game and input managers and connects event channels to plain callbacks. A raised
 * channel reaches the listener component that Listen adds, which runs the stored response. The
 * input manager hears of level loads this way.
 */
#include "content/game_services.h"

#include "content/level_channels.h"
#include "framework/events/base_event_listener.h"
#include "platform/core/scene.h"
#include "services/game_manager.h"
#include "services/input_manager.h"

namespace Content {

using TovmarGame::EventBroadcastSystem::Events::GameEvent;
using TovmarGame::EventBroadcastSystem::Listeners::GameEventListener;

void Listen(Platform::GameObject* object, GameEvent* channel, std::function<void()> response) {
  auto* listener = object->AddComponent<GameEventListener>();
  listener->SetGameEvent(channel);
  // The lambda accepts the event's argument and drops it, so responses take none. The response is
  // moved into the lambda, which then owns it.
  listener->WiredEventResponse().AddListener([response = std::move(response)](auto) { response(); });
}

void BuildGameServices(Platform::Scene& scene) {
  scene.CreateGameObject("GameManager")->AddComponent<TovmarGame::Managers::GameManager>();

  Platform::GameObject* inputObject = scene.CreateGameObject("InputManager");
  auto* input = inputObject->AddComponent<TovmarGame::Managers::InputManager>();
  input->onFirstTouch = &InputChannels::Current().onFirstTouch;
  Platform::Ref<TovmarGame::Managers::InputManager> inputRef(input);
  Listen(inputObject, &LevelChannels::Current().onLevelLoad, [inputRef] {
    if (inputRef) inputRef->OnLevelLoad();
  });
}

}  // namespace Content
