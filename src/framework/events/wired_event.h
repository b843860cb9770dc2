#pragma once
// A response bound when the scene is built: a list of targets called in list
// order with the invoked value. Built on the engine's multicast Event, so a
// target may add or clear targets while it runs.
#include <functional>

#include "framework/events/void.h"
#include "platform/core/event.h"

namespace TovmarGame::EventBroadcastSystem::WiredEvents {

template <class... Args>
class WiredEvent {
 public:
  using Target = std::function<void(Args...)>;

  void AddListener(Target target) { _targets.Subscribe(std::move(target)); }
  void RemoveAllListeners() { _targets.Clear(); }
  size_t GetPersistentEventCount() const { return _targets.count(); }
  void Invoke(Args... args) { _targets.Raise(args...); }

 private:
  Platform::Event<Args...> _targets;
};

class WiredVoidEvent : public WiredEvent<Types::Void> {};
class WiredIntEvent : public WiredEvent<int> {};
class WiredFloatEvent : public WiredEvent<float> {};

}  // namespace TovmarGame::EventBroadcastSystem::WiredEvents
