/*
 * Plays the haptic and the sound of each feedback in turn, within one call.
 */
#include "platform/services/feedback_player.h"

namespace Platform {

void FeedbackPlayer::PlayFeedbacks() {
  for (const Feedback& f : feedbacks) {
    if (f.haptic && f.haptic->active) Haptics::Current().Play(f.haptic->type, f.haptic->vibrateFallback);
    if (f.sound) f.sound->Play();
  }
}

}  // namespace Platform
