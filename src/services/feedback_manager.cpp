#include "services/feedback_manager.h"

#include "platform/core/time.h"
#include "services/persist_manager.h"
#include "services/sound_manager.h"

namespace TovmarGame::Managers {

void FeedbackManager::GenerateHaptic(HapticType type) {
  if (!PersistManager::Instance()->HapticsEnabled()) return;
  const double t = Platform::Time::timeAsDouble();
  // A burst of requests (a knife cutting a row of coins) buzzes once. Frame
  // times add up with rounding, so a request one whole delay later must not
  // fall a hair short of it.
  constexpr double kRoundingSlack = 1e-6;
  if (t - _lastHapticTime < _hapticDelay - kRoundingSlack) return;
  _lastHapticTime = t;
  Platform::Haptics::Current().Play(type, isRegularVibrateDefault);
}

void FeedbackManager::PlaySound() {
  if (!PersistManager::Instance()->SoundsEnabled()) return;
  SoundManager::Instance()->PlaySound(kClickSound);
}

}  // namespace TovmarGame::Managers
