/*
 * Once per rope index, centres each fitted object between the rope's resting ends and stretches
 * its x scale to their distance plus an overhang on both sides.
 */
#include "cutting/platform_fit.h"

#include <cmath>

#include "cutting/rope_controller.h"

namespace Game::Scripts::Play {

void PlatformFit::LateUpdate() {
  RopeController* r = rope.get();
  if (!r || r->RopeIndex() == _fittedRope) return;
  const RopeItem* item = r->CurrentRope();
  // The rope's resting ends: during a cut its points gather at x = 0.
  if (!item || item->firstPositionsList.size() < 2) return;
  // Recorded only after the resting ends are known, so a rope not yet ready is tried again next
  // frame.
  _fittedRope = r->RopeIndex();
  const float nearX = item->firstPositionsList.front().x;
  const float farX = item->firstPositionsList.back().x;
  for (auto& f : fitted) {
    Platform::GameObject* go = f.object.get();
    if (!go) continue;
    const float length = std::abs(nearX - farX) + 2 * f.overhang;
    Platform::Transform* t = go->transform();
    Platform::Vector3 p = t->position();
    p.x = (nearX + farX) * 0.5f;
    t->SetPosition(p);
    Platform::Vector3 s = t->localScale();
    s.x = length;
    t->SetLocalScale(s);
  }
}

}  // namespace Game::Scripts::Play
