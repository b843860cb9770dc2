#pragma once
// The sparkle of a superior coin: every knife touch shows it for 3 s,
// restarting the 3 s. Its crack marks open one by one as the coin takes
// its cuts, so the player sees how far it is from breaking.
//
// Owns: the running sparkle routine, the cracks shown. Listens to: trigger
// enters from a collider carrying KnifeMovement. Reads its coin's cuts.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Game::Scripts::Play {

class CoinWrapper;

class SuperiorCoin : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> particleObject;
  Platform::Ref<CoinWrapper> coin;
  // Shown in order, evenly over the cuts the coin needs.
  std::vector<Platform::Ref<Platform::GameObject>> crackMarks;

  // How many cracks a coin shows after `cuts` of `needed` cuts.
  static int CracksFor(int cuts, int needed, int crackCount);
  void ResetState() {
    _particleRoutine = {};
    _cracksShown = -1;
  }

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(Platform::Collider* other) override;

 private:
  Platform::Routine ParticleRoutine();
  Platform::Coroutine _particleRoutine;
  int _cracksShown = -1;
};

}  // namespace Game::Scripts::Play
