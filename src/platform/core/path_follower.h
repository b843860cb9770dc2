#pragma once
// Moves its object along a path of world points at a steady speed, the way
// a spline package's follower does: from the first point to the last, then
// from the start again when it loops (else it stops at the end). Play and
// Pause start and hold it; a paused follower keeps its place.
//
// Owns: the path, the speed and the distance travelled. Moves: its own
// transform.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

class PathFollower : public Component {
 public:
  std::vector<Vector3> points;
  float followSpeed = 1;  // world units a second
  bool loop = true;

  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  float Travelled() const { return travelled_; }
  float Length() const;
  // The point of the path `distance` along it (wrapped when it loops).
  Vector3 PointAt(float distance) const;

  void Start() override;
  void Update() override;

 private:
  bool playing_ = true;
  float travelled_ = 0;
};

}  // namespace Platform
