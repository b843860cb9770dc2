#pragma once
// A component that answers one channel: registers with gameEvent while
// enabled and passes every raised item to its wired response.
#include "framework/events/base_event.h"
#include "framework/events/game_event_listener.h"
#include "framework/events/wired_event.h"
#include "platform/core/component.h"

namespace TovmarGame::EventBroadcastSystem::Listeners {

template <class T, class E, class UER>
class BaseEventListener : public Platform::Component, public IGameEventListener<T> {
 public:
  void OnEnable() override {
    if (gameEvent) gameEvent->RegisterListener(this);
  }
  void OnDisable() override {
    if (gameEvent) gameEvent->UnregisterListener(this);
  }
  void OnEventRaised(T item) override { wiredEventResponse.Invoke(item); }

  // Scene wiring (the editor's fields). Changing the channel of an enabled
  // listener moves its registration, so no channel keeps a stale entry.
  E* GameEvent() const { return gameEvent; }
  void SetGameEvent(E* channel) {
    const bool registered = isActiveAndEnabled();
    if (registered && gameEvent) gameEvent->UnregisterListener(this);
    gameEvent = channel;
    if (registered && gameEvent) gameEvent->RegisterListener(this);
  }
  UER& WiredEventResponse() { return wiredEventResponse; }

 private:
  E* gameEvent = nullptr;
  UER wiredEventResponse;
};

class GameEventListener
    : public BaseEventListener<Types::Void, Events::GameEvent, WiredEvents::WiredVoidEvent> {};
class IntEventListener : public BaseEventListener<int, Events::IntEvent, WiredEvents::WiredIntEvent> {};
class FloatEventListener : public BaseEventListener<float, Events::FloatEvent, WiredEvents::WiredFloatEvent> {};

}  // namespace TovmarGame::EventBroadcastSystem::Listeners
