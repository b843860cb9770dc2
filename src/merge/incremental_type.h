#pragma once
// The three upgrades the cutting scene sells. The member names are stored
// keys (Speedunit ...) and analytics texts, so they never change.
#include <cstdint>
#include <string>

namespace Game::Scripts::Play {

enum class IncrementalType : int32_t {
  Speed = 0,
  AddCoin = 1,
  ExpandPlatform = 2,
};

// "Speed", "AddCoin", "ExpandPlatform"; a value outside the enumeration
// gives its decimal digits, as the engine's enum-to-text would.
std::string IncrementalTypeName(IncrementalType type);

}  // namespace Game::Scripts::Play
