#pragma once
// Makes and clears the grid's sockets, lights them up for the boosts, and
// shows the platform decoration of the current platform size.
//
// Owns: the sockets of the current grid (_cloneList), the expansion count.
// Listens to: IncrementalEventController::OnExpandPlatform. The grid, the
// money account and the column advertisement call it.
#include <vector>

#include "framework/singleton.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace Game::Scripts::Play {

class CylinderObject;

class CylinderSetter : public TovmarGame::Singleton<CylinderSetter> {
 public:
  static constexpr float kColumnGlowSeconds = 30.0f;

  Platform::Template cylinder;
  std::vector<Platform::Ref<Platform::GameObject>> trailItem;
  std::vector<Platform::Ref<Platform::GameObject>> cloneTrailItem;

  const std::vector<Platform::Ref<CylinderObject>>& CloneList() const { return _cloneList; }
  int StepCount() const { return _step; }

  void CreateCylinder(const Platform::Vector3& position);
  void ClearAllItem();
  void OnFullFill(float time);
  void OnAcceptColumn();
  void OnExpandPlatform();

  void Start() override;
  void OnDestroy() override;

 private:
  static void ShowOnly(std::vector<Platform::Ref<Platform::GameObject>>& items, int index);

  std::vector<Platform::Ref<CylinderObject>> _cloneList;
  int _step = 0;
};

}  // namespace Game::Scripts::Play
