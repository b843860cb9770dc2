#pragma once
// World objects a script can tap by name (`tapobj NAME`): automation names
// that subsystems register ("customer.0", "coin.ads", "column.ads"), else
// the first active scene object of that name.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace Platform {
class GameObject;
}

namespace Platform::Headless::WorldTargets {

// A resolver answers names with its prefix ("customer." gets "customer.3").
using Resolver = std::function<Platform::GameObject*(std::string_view name)>;
void Register(std::string prefix, Resolver resolver);

// Where the object shows on screen (pixels, origin bottom left); false with
// the reason when it is missing, hidden or off screen.
bool ScreenPosition(std::string_view name, Platform::Vector2& screen, std::string& reason);

}  // namespace Platform::Headless::WorldTargets
