/*
 * Rebuilds the obstacle list from a scene search at Start, dropping any earlier entries.
 */
#include "idle/obstacles/obstacle_manager.h"

namespace TovmarGame::IdleSystem {

void ObstacleManager::Start() {
  obstacles.clear();
  for (Obstacle* o : Platform::Engine::Current().FindAll<Obstacle>(true)) obstacles.emplace_back(o);
}

}  // namespace TovmarGame::IdleSystem
