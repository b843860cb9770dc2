#pragma once
// What a channel calls when it is raised.
namespace TovmarGame::EventBroadcastSystem::Listeners {

template <class T>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised(T item) = 0;
};

}  // namespace TovmarGame::EventBroadcastSystem::Listeners
