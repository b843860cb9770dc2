#pragma once
// The game's services and panels as scene content: analytics, player
// settings, sound and haptics, the menu manager with the game, settings,
// level-succeeded, level-failed and tutorial panels, and the listeners that
// bind them to the level channels.
namespace Platform {
class Scene;
}

namespace Content {

void BuildGameUI(Platform::Scene& scene);

}  // namespace Content
