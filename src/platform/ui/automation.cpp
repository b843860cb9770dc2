#include "platform/ui/automation.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Platform::UI {

void FindAllNamed(std::vector<RectTransform*>& out) {
  out.clear();
  for (auto& scene : Engine::Current().scenes()) scene->FindAll<RectTransform>(out, true);
  std::erase_if(out, [](RectTransform* rt) { return rt->automationName.empty(); });
}

RectTransform* FindByAutomationName(std::string_view name) {
  if (name.empty()) return nullptr;
  std::vector<RectTransform*> all;
  for (auto& scene : Engine::Current().scenes()) scene->FindAll<RectTransform>(all, true);
  // Prefer a shown element when a name is reused (a template and its copy).
  RectTransform* hidden = nullptr;
  for (RectTransform* rt : all) {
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
