/*
 * Works out a canvas's scale and logical size from the screen, and lists the active root canvases
 * from lowest to highest sorting order. Canvases register with the event system when enabled and
 * leave it when disabled, and that registry is where the root list starts. Size divides the screen
 * by the scale, so it follows the same memo.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/speed_up.h"
#include "platform/ui/event_system.h"

namespace Platform::UI {

namespace {
SpeedUp kScaleMemo{"canvas-scale-memo", "a canvas works its scale out again only when the screen or its scaler changed"};
}  // namespace

float Canvas::scaleFactor() const {
  if (!kScaleMemo.on()) return ScaleFor(referenceResolution, matchWidthOrHeight);
  const int width = Screen::width(), height = Screen::height();
  // The memo compares everything ScaleFor depends on: screen size, reference resolution and match.
  // An input added there must be added here too, or a stale scale would be returned.
  ScaleMemo& m = memo_;
  if (width != m.width || height != m.height || !SameBits(referenceResolution.x, m.reference.x) ||
      !SameBits(referenceResolution.y, m.reference.y) || !SameBits(matchWidthOrHeight, m.match))
    m = {referenceResolution, matchWidthOrHeight, width, height, ScaleFor(referenceResolution, matchWidthOrHeight)};
  return m.scale;
}

float Canvas::ScaleFor(Vector2 reference, float blend) {
  // The floor of 1 keeps a zero or negative reference from reaching the division and the
  // logarithm.
  const float w = std::max(1.0f, reference.x);
  const float h = std::max(1.0f, reference.y);
  const float byWidth = std::log2(static_cast<float>(Screen::width()) / w);
  const float byHeight = std::log2(static_cast<float>(Screen::height()) / h);
  const float match = std::clamp(blend, 0.0f, 1.0f);
  // Blending the logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 with
  // match 0.5 give 2^(1 + (-1 - 1) * 0.5) = 1, where a plain average would give 1.25.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector2 Canvas::size() const {
  return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
         scaleFactor();
}

void Canvas::Awake() { EventSystem::current(); }

void Canvas::OnEnable() { EventSystem::current().RegisterCanvas(this); }

void Canvas::OnDisable() {
  // The event system may already be gone while the engine shuts down.
  if (Engine::HasCurrent())
    if (EventSystem* events = Engine::Current().FindModule<EventSystem>()) events->UnregisterCanvas(this);
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas does not count itself as an ancestor.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() { return RootCanvasOf(gameObject()); }

Canvas* RootCanvasOf(const GameObject* go) {
  Canvas* found = nullptr;
  // Goes on to the top instead of stopping at the first hit, so the outermost canvas wins; the
  // object itself counts, and null means there is none.
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

void CollectRootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : EventSystem::current().canvases())
    if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  // Equal sort orders stack in creation order. Insertion sort: there are few
  // canvases, and unlike std::stable_sort it never takes a heap buffer (this
  // runs on every pointer raycast).
  auto below = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->GetInstanceID() < b->GetInstanceID();
  };
  // The part before i is already sorted. Orders 5, 0, 5 with ids 1, 2, 3 end as ids 2, 1, 3.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && below(out[j], out[j - 1]); --j) std::swap(out[j - 1], out[j]);
}

}  // namespace Platform::UI
