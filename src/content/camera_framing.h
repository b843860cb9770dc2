#pragma once
// Keeps the whole cutting line in the play area between the top bar and the
// upgrade buttons: the knife's peak above the grid down to the collector
// tray under the rope, centred on the grid. A camera of the rig frames one
// platform size (the camera control picks the size's camera); a line with
// no rig has one camera that steps back as the platform grows, since the
// grid gains a column and a row each time.
//
// Owns: the size it frames, or the count of platform expansions seen.
// Moves: its own transform (a virtual camera of the rig, or the camera
// itself where the line has no rig), or the body its virtual camera follows.
// Listens to: the screen's aspect, and
// IncrementalEventController::OnExpandPlatform when it follows the growth.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Content {

struct FramingArea {
  float top = 0.21f;     // screen fraction from the top where the play area starts
  float bottom = 0.80f;  // and where the button band begins
};

// Where a camera looking down -z with the given vertical field of view and
// aspect must stand to show the line of `columns` columns inside `area`.
Platform::Vector3 FramingPosition(int columns, float fieldOfViewDegrees, float aspect, FramingArea area = {});

class CameraFraming : public Platform::Component {
 public:
  FramingArea area;
  // The platform size framed; 0 follows the platform as it grows.
  int columns = 0;

  int Expansions() const { return _expansions; }
  void Frame();

  void Start() override;
  void LateUpdate() override;  // a resized window is framed again
  void OnDestroy() override;

 private:
  int _expansions = 0;
  float _framedAspect = 0;
};

}  // namespace Content
