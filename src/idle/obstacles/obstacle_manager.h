#pragma once
// Lists every obstacle of the scene when the scene starts.
//
// Owns: the list (of obstacles it does not own).
#include <vector>

#include "framework/singleton.h"
#include "idle/obstacles/obstacle.h"

namespace TovmarGame::IdleSystem {

class ObstacleManager : public Singleton<ObstacleManager> {
 public:
  std::vector<Platform::Ref<Obstacle>> obstacles;

  void Awake() override { Singleton<ObstacleManager>::Awake(); }
  void Start() override;
};

}  // namespace TovmarGame::IdleSystem
