#pragma once
// The payload of a channel that carries none.
namespace TovmarGame::EventBroadcastSystem::Types {

struct Void {
  bool operator==(const Void&) const = default;
};

}  // namespace TovmarGame::EventBroadcastSystem::Types
