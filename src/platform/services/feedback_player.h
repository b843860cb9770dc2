#pragma once
// A feedback player of the haptics and feedback seam: a list of feedbacks
// played together, each with an optional haptic part (which can be switched
// off on its own) and an optional sound part.
//
// Owns: its feedbacks. Plays: the device's haptics and the sound sources.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/services/haptics.h"

namespace Platform {

struct HapticPart {
  bool active = true;
  HapticType type = HapticType::LightImpact;
  bool vibrateFallback = true;
};

struct Feedback {
  std::string label;
  std::optional<HapticPart> haptic;
  Ref<AudioSource> sound;  // played once, when set
};

class FeedbackPlayer : public Component {
 public:
  std::vector<Feedback> feedbacks;

  // Every feedback in list order; a haptic part that is off plays nothing.
  void PlayFeedbacks();
};

}  // namespace Platform
