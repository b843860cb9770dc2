#pragma once
// Plays a feedback player with its haptic parts switched by the player's
// haptics setting: on when haptics are on, off otherwise; the other parts
// play either way.
//
// Owns nothing. Reads: PersistManager's haptics switch. Writes: the haptic
// parts' active flags.
#include "platform/services/feedback_player.h"

namespace TovmarGame::Managers {

class QuiverExtensions {
 public:
  static void PlayFeedbacksHapticEnabled(Platform::FeedbackPlayer* feedbacks);
};

}  // namespace TovmarGame::Managers
