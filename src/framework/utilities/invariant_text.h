#pragma once
// Numbers as the analytics services read them: the shortest text that
// reads back as the same float, with a point whatever the device's locale.
#include <string>

namespace TovmarGame::Utilities {

std::string InvariantFloat(float value);

}  // namespace TovmarGame::Utilities
