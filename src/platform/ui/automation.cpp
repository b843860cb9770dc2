#include "platform/ui/automation.h"

#include "platform/core/engine.h"
#include "platform/core/speed_up.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Platform::UI {

namespace {
// Walking every object of every scene for a name costs the whole game's
// object count; scripts, the bot and the snapshot ask for names many times
// a second. Named elements are kept, in scene order, until an element is made,
// an object changes scene or the scenes change; destroyed ones drop out as
// they die, so the list answers exactly as a fresh walk would.
SpeedUp kKeptNames{"ui-names", "named UI elements are kept in a list until a new element is made"};

struct NamedElements {
  const Engine* engine = nullptr;
  size_t scenes = 0;
  uint64_t made = 0;
  uint64_t moves = 0;
  bool valid = false;
  std::vector<Ref<RectTransform>> elements;
  std::vector<RectTransform*> scratch;
};

void WalkNamed(std::vector<RectTransform*>& out) {
  out.clear();
  for (auto& scene : Engine::Current().scenes()) scene->FindAll<RectTransform>(out, true);
  std::erase_if(out, [](RectTransform* rt) { return rt->automationName.empty(); });
}

// The named elements now, alive and in scene order.
const std::vector<Ref<RectTransform>>& Named() {
  static NamedElements kept;
  const Engine& engine = Engine::Current();
  const bool same = kept.valid && kept.engine == &engine && kept.scenes == engine.scenes().size() &&
                    kept.made == RectTransform::made() && kept.moves == Scene::moves() && kKeptNames.on();
  if (!same) {
    WalkNamed(kept.scratch);
    kept.elements.assign(kept.scratch.begin(), kept.scratch.end());
    kept.engine = &engine;
    kept.scenes = engine.scenes().size();
    kept.made = RectTransform::made();
    kept.moves = Scene::moves();
    kept.valid = true;
  } else {
    std::erase_if(kept.elements, [](const Ref<RectTransform>& rt) { return !rt; });
  }
  return kept.elements;
}
}  // namespace

void FindAllNamed(std::vector<RectTransform*>& out) {
  out.clear();
  for (const Ref<RectTransform>& rt : Named()) out.push_back(rt.get());
}

RectTransform* FindByAutomationName(std::string_view name) {
  if (name.empty()) return nullptr;
  // Prefer a shown element when a name is reused (a template and its copy).
  RectTransform* hidden = nullptr;
  for (const Ref<RectTransform>& ref : Named()) {
    RectTransform* rt = ref.get();
    if (rt->automationName != name) continue;
    if (IsVisible(rt)) return rt;
    if (!hidden) hidden = rt;
  }
  return hidden;
}

bool IsVisible(const RectTransform* element) {
  return element && element->IsAlive() && element->gameObject()->activeInHierarchy();
}

bool IsInteractable(const RectTransform* element) {
  if (!IsVisible(element)) return false;
  if (const Selectable* s = element->GetComponent<Selectable>()) return s->IsInteractable();
  return CanvasGroup::Resolve(element->gameObject()).interactable;
}

std::string TextOf(const RectTransform* element) {
  if (!element) return {};
  // What a player reads: the first shown text that says something (an
  // element switches faces by showing one label and hiding another), else
  // the first text at all (a hidden element still tells what it would say).
  std::vector<Text*> shown;
  element->gameObject()->GetComponentsInChildren<Text>(shown, false);
  for (const Text* t : shown)
    if (!t->text.empty()) return t->text;
  const Text* t = element->gameObject()->GetComponentInChildren<Text>(true);
  return t ? t->text : std::string();
}

}  // namespace Platform::UI
