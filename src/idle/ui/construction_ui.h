#pragma once
// The price sign of a construction site: the picture of the currency it
// takes and how many items are still missing.
//
// Owns nothing. Listens to and raises nothing.
#include <string>

#include "idle/inventory/idle_definitions.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text_mesh.h"

namespace TovmarGame::IdleSystem {

class ConstructionUI : public Platform::Component {
 public:
  Platform::Ref<Platform::MeshRenderer> spriteRenderer;
  Platform::Ref<Platform::UI::TextMesh> infoText;

  void SetSprite(const Sprite* sprite);
  // The new text types itself in over 0.15 s.
  void SetText(const std::string& text);
};

}  // namespace TovmarGame::IdleSystem
