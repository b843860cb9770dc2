/*
 * Plays each wave as a coroutine that swells the segments one after another, while a second
 * coroutine holds the marker for 0.3 s.
 */
#include "cutting/pipe_rig_control.h"

#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"

namespace Game::Scripts::Play {

using Platform::Tweens;

void PipeRigControl::CreateRigEffect() { StartCoroutine(RigEffectRoutine()); }

Platform::Routine PipeRigControl::EffectMarkerRoutine() {
  _isEffectProcess = true;
  co_await Platform::WaitForSeconds(0.3f);
  _isEffectProcess = false;
}

Platform::Routine PipeRigControl::RigEffectRoutine() {
  // A wave asked for while the marker is set is put off by a single frame, not until the marker
  // clears.
  if (_isEffectProcess) co_await Platform::NextFrame{};
  StartCoroutine(EffectMarkerRoutine());
  for (size_t i = 0; i < rigList.size(); ++i) {
    Platform::GameObject* segment = rigList[i].get();
    if (!segment) continue;
    Platform::Transform* t = segment->transform();
    if (t->localScale() != Platform::Vector3(1, 1, 1)) continue;  // still swelling
    Tweens::Kill(t);
    // Two yoyo loops take 0.1 s up and 0.1 s down, but the next segment starts after 0.1 s, so it
    // swells while this one shrinks.
    Tweens::Scale(t, scaleFactor, 0.1f).SetLoops(2, Platform::LoopType::Yoyo).SetEase(Platform::Ease::Linear);
    co_await Platform::WaitForSeconds(0.1f);
  }
}

}  // namespace Game::Scripts::Play
