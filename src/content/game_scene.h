#pragma once
// The game scene: the cutting line and the shop as one scene. This builder
// sets the creation and start order the game relies on (the remote
// variables are created first; the money account starts before anyone can
// refresh it), registers the settings assets and level templates, and
// creates the scene-wide components and the money label ("money.label").
namespace Platform {
class Scene;
}

namespace Content {

inline constexpr const char* kMoneyLabel = "money.label";

// Priorities: lower runs earlier. Everything else keeps 0.
inline constexpr int kRemoteVariablesOrder = -1000;
inline constexpr int kMoneyAccountOrder = -900;

void SetGameExecutionOrder();
void BuildGameScene(Platform::Scene& scene);

}  // namespace Content
