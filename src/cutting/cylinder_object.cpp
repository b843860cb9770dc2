/*
 * Switches the glow object on for a given time, through one routine per request.
 */
#include "cutting/cylinder_object.h"

#include "cutting/coin_column_controller.h"
#include "platform/core/game_object.h"

namespace Game::Scripts::Play {

void CylinderObject::Start() {
  // Read once, so the socket must stand in its final place before Start runs.
  isFirstColumn = IsInFirstColumn(transform()->position().x);
  if (particleObject) particleObject->SetActive(false);
}

void CylinderObject::OnParticleObject(float time) { StartCoroutine(GlowRoutine(time)); }

void CylinderObject::SetColumnParticle(float time) {
  if (isFirstColumn) OnParticleObject(time);
}

Platform::Routine CylinderObject::GlowRoutine(float time) {
  // If a glow is already showing, this waits one frame, then switches it on again in case the
  // other routine has just ended.
  if (particleObject && particleObject->activeSelf()) co_await Platform::NextFrame{};
  if (particleObject) particleObject->SetActive(true);
  co_await Platform::WaitForSeconds(time);
  if (particleObject) particleObject->SetActive(false);
}

}  // namespace Game::Scripts::Play
