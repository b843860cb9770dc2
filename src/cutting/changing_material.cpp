/*
 * Looks up the mesh once at start and writes the queue into its material; without one, nothing
 * happens.
 */
#include "cutting/changing_material.h"

#include "platform/core/game_object.h"

namespace Game::Scripts::Play {

void ChangingMaterial::Start() {
  _meshRenderer = GetComponent<Platform::BlendShapeMesh>();
  if (Platform::BlendShapeMesh* mesh = _meshRenderer.get()) mesh->material.renderQueue = RenderQueue;
}

}  // namespace Game::Scripts::Play
