#pragma once
// One of the points above the grid that catch the coins of a merge. It shows
// the model of one coin level; holder 0 also carries the merged coin's model
// down to the new pipe and reveals that pipe when it lands.
//
// Owns: the scale its moving part had when the scene started.
// Listens to: nothing. Raises: nothing; on landing it clears the grid's
// merge flag (ConditionAddCoin::isExitMergeProcess) and refreshes the money.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class HolderPoint : public Platform::Component {
 public:
  static constexpr float CarryScale = 1.8f;
  static constexpr float ScaleSeconds = 0.4f;
  static constexpr float MoveSeconds = 0.5f;
  static constexpr Platform::Vector3 RestEuler{90, 0, 0};

  // One coin model per coin level, indexed by level.
  std::vector<Platform::Ref<Platform::GameObject>> allMeshes;
  // The part that is moved, scaled and turned.
  Platform::Ref<Platform::GameObject> parentMesh;

  void ResetPosition();
  // A level without a model shows nothing.
  void OpenRelatedMesh(int i);
  void CloseMesh();
  // Flies to world position p and world rotation r (Euler degrees), then
  // shows `parent`, the merged pipe hidden since its creation.
  void MoveAnotherPoint(const Platform::Vector3& p, const Platform::Vector3& r, Platform::GameObject* parent);

  void Start() override;

 private:
  Platform::Vector3 _scale{1, 1, 1};
};

}  // namespace Game::Scripts::Play
