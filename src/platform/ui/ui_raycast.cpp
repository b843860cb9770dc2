#include "platform/ui/ui_raycast.h"

#include <cstdint>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

namespace {

SpeedUp kOneScan{"ui-one-scan",
                 "a raycast looks through each object's components once, and places only what it tests"};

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

// What a component is to a raycast. The three are unrelated classes, so a
// component is at most one of them; kept by component type like Component::As.
enum class Kind : uint8_t { Unknown, Other, Group, Rect, Graphic };

Kind Classify(Component* c) {
  if (dynamic_cast<CanvasGroup*>(c)) return Kind::Group;
  if (dynamic_cast<RectTransform*>(c)) return Kind::Rect;
  if (dynamic_cast<Graphic*>(c)) return Kind::Graphic;
  return Kind::Other;
}

std::vector<Kind> kinds;  // by component type id, Unknown until first asked

[[gnu::noinline]] Kind KindFirstAsked(Component* c) {
  const uint32_t id = c->typeId();
  if (id == 0 || !kRememberedCasts.on()) return Classify(c);
  if (id >= kinds.size()) kinds.resize(id + 1, Kind::Unknown);
  return kinds[id] = Classify(c);
}

// Asked of every component of every object a raycast walks: the known case inline.
inline Kind KindOf(Component* c) {
  const uint32_t id = c->typeId();
  if (id != 0 && id < kinds.size() && kinds[id] != Kind::Unknown && kRememberedCasts.on()) return kinds[id];
  return KindFirstAsked(c);
}

// What one look through an object's components finds: the first live canvas
// group and rect, as GetComponent would, and whether any graphic could catch.
struct Found {
  const CanvasGroup* group = nullptr;
  const RectTransform* rect = nullptr;
  bool target = false;
};

// Inline in both walks: it runs for every object they visit.
[[gnu::always_inline]] inline Found Scan(const GameObject* go) {
  Found f;
  for (auto& c : go->components()) {
    if (!c->IsAlive()) continue;
    switch (KindOf(c.get())) {
      case Kind::Group:
        if (!f.group) f.group = static_cast<const CanvasGroup*>(c.get());
        break;
      case Kind::Rect:
        if (!f.rect) f.rect = static_cast<const RectTransform*>(c.get());
        break;
      case Kind::Graphic:
        if (!f.target) {
          const auto* g = static_cast<const Graphic*>(c.get());
          f.target = g->enabled() && g->raycastTarget;
        }
        break;
      default:
        break;
    }
  }
  return f;
}

// TopInBranch with one scan of the components, and the placement computed
// only when a graphic here or a child needs it (placing reads, never writes).
// Each graphic that could catch is put to `test` with its screen rect; the
// last that `test` says catches is the top one.
template <class Test>
Graphic* TopInBranchOnce(const GameObject* go, const Walk& walk, bool blocks,
                         const RectTransform::Placement& parent, const RectTransform* parentRect,
                         bool isRoot, const Test& test) {
  if (!go->IsAlive() || !go->activeSelf()) return nullptr;
  const Found f = Scan(go);
  if (f.group && f.group->enabled())
    blocks = f.group->ignoreParentGroups ? f.group->blocksRaycasts : blocks && f.group->blocksRaycasts;
  const RectTransform* rt = f.rect;
  const auto& children = go->transform()->children();
  const bool testsHere = blocks && rt && f.target;
  if (!testsHere && children.empty()) return nullptr;
  const RectTransform::Placement here = (rt && !isRoot) ? rt->PlacementIn(parent, parentRect) : parent;
  const RectTransform* hereRect = isRoot ? nullptr : rt ? rt : parentRect;
  Graphic* top = nullptr;
  if (testsHere) {
    const Rect r = isRoot ? here.layout : rt->CanvasRectAt(here);
    const float k = walk.pixelsPerUnit;
    const Rect screen{r.x * k, r.y * k, r.width * k, r.height * k};
    for (auto& c : go->components()) {
      if (!c->IsAlive() || KindOf(c.get()) != Kind::Graphic) continue;
      auto* g = static_cast<Graphic*>(c.get());
      if (!g->enabled() || !g->raycastTarget) continue;
      if (test(g, screen)) top = g;
    }
  }
  for (const Transform* child : children) {
    // Half the objects under a canvas are switched off: pass them here.
    const GameObject* below = child->gameObject();
    if (!below->IsAlive() || !below->activeSelf()) continue;
    if (Graphic* g = TopInBranchOnce(below, walk, blocks, here, hereRect, false, test)) top = g;
  }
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
    auto catches = [&walk](const Graphic* g, const Rect& screen) { return g->Raycast(walk.point, screen); };
    Graphic* g = kOneScan.on() ? TopInBranchOnce(c->gameObject(), walk, true, root, nullptr, true, catches)
                               : TopInBranch(c->gameObject(), walk, true, root, nullptr, true);
    if (g) return {g, c};
  }
  return {};
}

void CollectRaycastTargets(std::vector<UIRaycastTarget>& out, std::vector<Canvas*>& scratch) {
  out.clear();
  CollectRootCanvases(scratch);
  auto keep = [&out](const Graphic* g, const Rect& screen) {
    out.push_back({g, screen});
    return false;
  };
  for (auto it = scratch.rbegin(); it != scratch.rend(); ++it) {
    Canvas* c = *it;
    if (!CanvasGroup::Resolve(c->gameObject()).blocksRaycasts) continue;
    const Walk walk{{0, 0}, c->scaleFactor()};
    TopInBranchOnce(c->gameObject(), walk, true, RectTransform::RootPlacement(c->size()), nullptr, true, keep);
  }
}

UIRaycastHit RaycastUI(Vector2 screenPos) {
  static std::vector<Canvas*> scratch;
  return RaycastUI(screenPos, scratch);
}

}  // namespace Platform::UI
