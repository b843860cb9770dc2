/*
 * Copies the haptics setting onto the haptic parts just before playing, so a changed switch takes
 * effect at the next play.
 */
#include "services/quiver_extensions.h"

#include "services/persist_manager.h"

namespace TovmarGame::Managers {

void QuiverExtensions::PlayFeedbacksHapticEnabled(Platform::FeedbackPlayer* feedbacks) {
  if (!feedbacks) return;
  const bool on = PersistManager::Instance()->HapticsEnabled();
  for (Platform::Feedback& f : feedbacks->feedbacks)
    if (f.haptic) f.haptic->active = on;
  feedbacks->PlayFeedbacks();
}

}  // namespace TovmarGame::Managers
