/*
 * Shifts the object up as its mesh gets taller so that its foot keeps the height found in Start.
 */
#include "cutting/grounded_mesh.h"

#include "platform/core/game_object.h"
#include "platform/render/blend_shape_mesh.h"

namespace Game::Scripts::Play {

void GroundedMesh::Start() {
  const Platform::Transform* t = transform();
  _footY = t->localPosition().y - t->localScale().y * 0.5f;
}

void GroundedMesh::LateUpdate() {
  const auto* mesh = GetComponent<Platform::BlendShapeMesh>();
  if (!mesh) return;
  const float height = mesh->meshScale().y;
  if (height == _placedFor) return;
  _placedFor = height;
  Platform::Transform* t = transform();
  Platform::Vector3 p = t->localPosition();
  // With a scale of 2 and a start height of 0, the foot is at -1; a mesh height of 3 puts the
  // centre at -1 + 3 = 2.
  p.y = _footY + t->localScale().y * height * 0.5f;
  t->SetLocalPosition(p);
}

}  // namespace Game::Scripts::Play
