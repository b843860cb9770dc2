#pragma once
// What the state snapshot says about the idle demo: the inventory's
// totals and unlocks, each building and storage with its contents, each
// slot, the player's place and carried stack, and the pick-up counts.
// Read only: nothing is created or changed.
#include <nlohmann/json.hpp>

namespace Content::IdleDemo {

// True while the demo is the active scene.
bool IsActive();
nlohmann::ordered_json Snapshot();

}  // namespace Content::IdleDemo
