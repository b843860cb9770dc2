#pragma once
// A moving part of a level: it swings between two angles (`Oscillation`,
// `speed` swings a second), travels its waypoints in a loop (`Moving`,
// `speed` seconds a leg), spins half turns for ever (`Rotating`, `speed`
// seconds each), does both of the last two (`Both`), or stays (`Fixed`).
// Changing the model or the type at run time restarts it.
//
// Owns: the model's tweens. Listens to and raises nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/easing.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace TovmarGame::IdleSystem {

class Obstacle : public Platform::Component {
 public:
  enum class Type { Fixed = 0, Oscillation = 1, Moving = 2, Rotating = 3, Both = 4 };

  struct Moving {
    std::vector<Platform::Vector3> waypoints;  // local positions
  };
  struct Rotating {
    enum class Angles { X = 0, Y = 1, Z = 2 };
    Angles angles = Angles::Y;
  };
  struct Oscillation {
    float firstAngle = -30;
    float lastAngle = 30;
  };

  Type type = Type::Fixed;
  Platform::Ease easeType = Platform::Ease::Linear;
  float speed = 1;
  Platform::Ref<Platform::GameObject> model;
  Moving moving;
  Rotating rotating;
  Oscillation oscillation;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  const Platform::Vector3& currentTargetPosition() const { return _currentTargetPosition; }

 private:
  void ApplyType();
  void Travel();
  void Arrived();
  void Spin();
  void StopModel();

  Platform::Vector3 _currentTargetPosition{0, 0, 0};
  Platform::Ref<Platform::GameObject> _currentModel;
  Type _currentType = Type::Fixed;
};

}  // namespace TovmarGame::IdleSystem
