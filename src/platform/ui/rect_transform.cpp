#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/ui/canvas.h"

namespace Platform::UI {

namespace {
SpeedUp kRectChain{"rect-chain",
                   "a canvas rect is placed down its chain of parents once, not once more for every level"};

// Deeper elements than this take the plain path (no UI here nests near it).
constexpr int kMaxChain = 32;
}  // namespace

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

Canvas* RectTransform::canvas() const { return RootCanvasOf(gameObject()); }

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::isCanvasRoot() const {
  const Canvas* c = GetComponent<Canvas>();
  return c && c->isRootCanvas();
}

Rect RectTransform::layoutRect() const {
  if (isCanvasRoot()) return RootPlacement(GetComponent<Canvas>()->size()).layout;
  Rect parent;
  if (const RectTransform* p = parentRect()) {
    parent = p->layoutRect();
  } else if (const Canvas* c = canvas()) {
    parent = RootPlacement(c->size()).layout;
  }
  return LayoutIn(parent);
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
  const Vector2 span = (anchorMax - anchorMin) * parent.size();
  const Vector2 size = span + sizeDelta;
  const Vector2 anchorAtPivot = anchorMin + (anchorMax - anchorMin) * pivot;
  const Vector2 pivotPoint = parent.min() + anchorAtPivot * parent.size() + anchoredPosition;
  const Vector2 min = pivotPoint - pivot * size;
  return {min.x, min.y, size.x, size.y};
}

RectTransform::Placement RectTransform::PlacementIn(const Placement& parent,
                                                    const RectTransform* parentElement) const {
  Affine toCanvas = parent.toCanvas;
  if (parentElement) {
    // Never the canvas root (that one comes as null): no need to ask, which
    // would look through its components on every element of a walk.
    const Affine pScale = parentElement->ScaleAbout(parent.layout);
    toCanvas = {toCanvas.scale * pScale.scale, toCanvas.scale * pScale.offset + toCanvas.offset};
  }
  return {LayoutIn(parent.layout), toCanvas};
}

Rect RectTransform::CanvasRectAt(const Placement& at) const {
  const Vector3 s3 = transform()->localScale();
  const Vector2 s{s3.x, s3.y};
  const Vector2 pivotPoint = at.layout.min() + pivot * at.layout.size();
  const Affine own{s, pivotPoint - pivotPoint * s};
  const Vector2 a = at.toCanvas.Apply(own.Apply(at.layout.min()));
  const Vector2 b = at.toCanvas.Apply(own.Apply(at.layout.max()));
  // A negative scale mirrors the rect; keep min at the bottom left.
  const Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectTransform::Affine RectTransform::OwnScale(const Rect& layout) const {
  if (isCanvasRoot()) return {};
  return ScaleAbout(layout);
}

RectTransform::Affine RectTransform::ScaleAbout(const Rect& layout) const {
  const Vector3 s3 = transform()->localScale();
  const Vector2 s{s3.x, s3.y};
  const Vector2 pivotPoint = layout.min() + pivot * layout.size();
  return {s, pivotPoint - pivotPoint * s};
}

RectTransform::Affine RectTransform::ParentToCanvas() const {
  if (isCanvasRoot()) return {};
  const RectTransform* p = parentRect();
  if (!p) return {};
  const Affine outer = p->ParentToCanvas();
  const Affine pScale = p->OwnScale(p->layoutRect());
  return {outer.scale * pScale.scale, outer.scale * pScale.offset + outer.offset};
}

Rect RectTransform::canvasRect() const {
  if (!kRectChain.on()) return CanvasRectAt({layoutRect(), ParentToCanvas()});
  // layoutRect() asks every parent up the chain, and ParentToCanvas() asks
  // each parent's layout again: the same sums, once each, top down.
  const RectTransform* chain[kMaxChain];  // this element first, up to below the top
  int n = 0;
  const RectTransform* e = this;
  bool rooted = false;  // the chain ends in a canvas root, else in an element without a parent rect
  for (;;) {
    if (e->isCanvasRoot()) {
      rooted = true;
      break;
    }
    if (n == kMaxChain) return CanvasRectAt({layoutRect(), ParentToCanvas()});
    chain[n++] = e;
    e = e->parentRect();
    if (!e) break;
  }
  Placement at;
  const RectTransform* parentElement = nullptr;  // the canvas root's own scale does not count
  if (rooted) {
    at = RootPlacement(e->GetComponent<Canvas>()->size());
    if (n == 0) return CanvasRectAt(at);  // this is the root
  } else {
    const RectTransform* first = chain[--n];
    Rect parent;
    if (const Canvas* c = first->canvas()) parent = RootPlacement(c->size()).layout;
    at = {first->LayoutIn(parent), {}};
    parentElement = first;
  }
  while (n > 0) {
    const RectTransform* below = chain[--n];
    at = below->PlacementIn(at, parentElement);
    parentElement = below;
  }
  return CanvasRectAt(at);
}

Rect RectTransform::screenRect() const {
  const Rect r = canvasRect();
  const Canvas* c = canvas();
  const float k = c ? c->scaleFactor() : 1.0f;
  return {r.x * k, r.y * k, r.width * k, r.height * k};
}

}  // namespace Platform::UI
