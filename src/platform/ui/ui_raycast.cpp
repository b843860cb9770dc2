#include "platform/ui/ui_raycast.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

namespace {

bool GroupBlocks(const GameObject* go, bool inherited) {
  const CanvasGroup* g = go->GetComponent<CanvasGroup>();
  if (!g || !g->enabled()) return inherited;
  return g->ignoreParentGroups ? g->blocksRaycasts : inherited && g->blocksRaycasts;
}

struct Walk {
  Vector2 point;  // screen pixels
  float pixelsPerUnit;
};

// The last graphic of the branch, in drawing order, that catches the point.
// Placements are carried down so every rect is computed once per walk.
Graphic* TopInBranch(const GameObject* go, const Walk& walk, bool blocks,
                     const RectTransform::Placement& parent, const RectTransform* parentRect,
                     bool isRoot) {
  if (!go->IsAlive() || !go->activeSelf()) return nullptr;
  blocks = GroupBlocks(go, blocks);
  const RectTransform* rt = go->GetComponent<RectTransform>();
  // An object without a rect lays its children out in its parent's rect;
  // the canvas root's own scale does not count.
  const RectTransform::Placement here = (rt && !isRoot) ? rt->PlacementIn(parent, parentRect) : parent;
  const RectTransform* hereRect = isRoot ? nullptr : rt ? rt : parentRect;
  Graphic* top = nullptr;
  if (blocks && rt) {
    bool rectKnown = false;
    Rect screen;
    for (auto& c : go->components()) {
      auto* g = c->As<Graphic>();
      if (!g || !g->IsAlive() || !g->enabled() || !g->raycastTarget) continue;
      if (!rectKnown) {
        const Rect r = isRoot ? here.layout : rt->CanvasRectAt(here);
        const float k = walk.pixelsPerUnit;
        screen = {r.x * k, r.y * k, r.width * k, r.height * k};
        rectKnown = true;
      }
      if (g->Raycast(walk.point, screen)) top = g;
    }
  }
  for (const Transform* child : go->transform()->children())
    if (Graphic* g = TopInBranch(child->gameObject(), walk, blocks, here, hereRect, false)) top = g;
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
    const Walk walk{screenPos, c->scaleFactor()};
    const auto root = RectTransform::RootPlacement(c->size());
    if (Graphic* g = TopInBranch(c->gameObject(), walk, true, root, nullptr, true)) return {g, c};
  }
  return {};
}

UIRaycastHit RaycastUI(Vector2 screenPos) {
  static std::vector<Canvas*> scratch;
  return RaycastUI(screenPos, scratch);
}

}  // namespace Platform::UI
