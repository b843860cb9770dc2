#pragma once
// The chute through which collected coins leave: each passing coin sends a
// swelling wave along its segments. Segments still swelling from an earlier
// wave are skipped.
//
// Owns: the wave marker (a wave began less than 0.3 s ago).
// Listens to and raises nothing; the collector calls CreateRigEffect.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Game::Scripts::Play {

class PipeRigControl : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::GameObject>> rigList;
  float scaleFactor = 1.3f;

  bool IsEffectProcess() const { return _isEffectProcess; }
  void CreateRigEffect();

 private:
  Platform::Routine RigEffectRoutine();
  Platform::Routine EffectMarkerRoutine();
  bool _isEffectProcess = false;
};

}  // namespace Game::Scripts::Play
