#pragma once
// The socket under one grid point. Glows for a while when a double-income
// boost starts (all sockets) or a column advertisement was watched (the
// first column only).
//
// Owns: its glow routines (side by side; the first to end hides the glow).
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Game::Scripts::Play {

class CylinderObject : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> particleObject;
  bool isFirstColumn = false;

  void OnParticleObject(float time);
  void SetColumnParticle(float time);

  void Start() override;

 private:
  Platform::Routine GlowRoutine(float time);
};

}  // namespace Game::Scripts::Play
