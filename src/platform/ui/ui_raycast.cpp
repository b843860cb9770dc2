#include "platform/ui/ui_raycast.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace Platform::UI {

namespace {

bool GroupBlocks(const GameObject* go, bool inherited) {
  const CanvasGroup* g = go->GetComponent<CanvasGroup>();
  if (!g || !g->enabled()) return inherited;
  return g->ignoreParentGroups ? g->blocksRaycasts : inherited && g->blocksRaycasts;
}

// The last graphic of the branch, in drawing order, that catches the point.
Graphic* TopInBranch(const GameObject* go, Vector2 p, bool blocks) {
  if (!go->IsAlive() || !go->activeSelf()) return nullptr;
  blocks = GroupBlocks(go, blocks);
  Graphic* top = nullptr;
  if (blocks)
    for (auto& c : go->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->IsAlive() && g->enabled() && g->raycastTarget && g->Raycast(p)) top = g;
    }
  for (const Transform* child : go->transform()->children())
    if (Graphic* g = TopInBranch(child->gameObject(), p, blocks)) top = g;
  return top;
}

}  // namespace

GameObject* UIRaycastHit::gameObject() const { return graphic ? graphic->gameObject() : nullptr; }

UIRaycastHit RaycastUI(Vector2 screenPos, std::vector<Canvas*>& scratch) {
  CollectRootCanvases(scratch);
  for (auto it = scratch.rbegin(); it != scratch.rend(); ++it) {
    Canvas* c = *it;
    // Groups above a root canvas still apply to it.
    const bool blocks = CanvasGroup::Resolve(c->gameObject()).blocksRaycasts;
    if (!blocks) continue;
    if (Graphic* g = TopInBranch(c->gameObject(), screenPos, true)) return {g, c};
  }
  return {};
}

UIRaycastHit RaycastUI(Vector2 screenPos) {
  static std::vector<Canvas*> scratch;
  return RaycastUI(screenPos, scratch);
}

}  // namespace Platform::UI
