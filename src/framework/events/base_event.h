#pragma once
// An event channel: a shared asset that lives for the whole run. Owns the
// list of its registered listeners (not the listeners themselves); raises
// OnEventRaised on each, newest registration first.
#include <algorithm>
#include <vector>

#include "framework/events/game_event_listener.h"
#include "framework/events/void.h"

namespace TovmarGame::EventBroadcastSystem::Events {

template <class T>
class BaseEvent {
 public:
  using Listener = Listeners::IGameEventListener<T>;

  virtual ~BaseEvent() = default;

  // Walks the list from the end and reads each index afresh, so a listener
  // that unregisters itself does not make the raise skip or repeat another.
  void Raise(T item) {
    for (size_t i = _eventListeners.size(); i-- > 0;) {
      // Earlier listeners removed by a response: the index may be past the end.
      if (i >= _eventListeners.size()) continue;
      _eventListeners[i]->OnEventRaised(item);
    }
  }

  void RegisterListener(Listener* listener) {
    if (!listener || Contains(listener)) return;
    _eventListeners.push_back(listener);
  }
  void UnregisterListener(Listener* listener) {
    auto it = std::find(_eventListeners.begin(), _eventListeners.end(), listener);
    if (it != _eventListeners.end()) _eventListeners.erase(it);
  }

  size_t ListenerCount() const { return _eventListeners.size(); }
  bool Contains(const Listener* listener) const {
    return std::find(_eventListeners.begin(), _eventListeners.end(), listener) != _eventListeners.end();
  }

 private:
  std::vector<Listener*> _eventListeners;
};

class GameEvent : public BaseEvent<Types::Void> {
 public:
  using BaseEvent<Types::Void>::Raise;
  void Raise() { Raise(Types::Void{}); }
};

class IntEvent : public BaseEvent<int> {};
class FloatEvent : public BaseEvent<float> {};

}  // namespace TovmarGame::EventBroadcastSystem::Events
