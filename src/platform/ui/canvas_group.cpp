/*
 * Walks from an object up through its parents and folds each enabled group into one combined
 * state.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace Platform::UI {

CanvasGroup::State CanvasGroup::Resolve(const GameObject* go) {
  State s;
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    // Checked after this group's own values are folded in, so only groups above it are skipped.
    if (g->ignoreParentGroups) break;
  }
  return s;
}

}  // namespace Platform::UI
