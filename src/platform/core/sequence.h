#pragma once
// A handle to a sequence: a tween whose timeline holds other tweens and
// callbacks at fixed times. Append places after everything so far, Join at
// the start of the last placed tween, Insert at an absolute time. A tween
// added to a sequence leaves the top level and is driven by the sequence
// from then on; add tweens before the sequence first moves.
//
// A sequence has no target of its own unless SetTarget gives it one: give it
// the object its callbacks touch, so that destroying that object kills it.
// A child whose target is destroyed simply stops being driven.
//
// Callbacks placed on the timeline run when the sequence passes their time
// going forward (not while a yoyo loop plays back).
#include <functional>

#include "platform/core/tween.h"

namespace Platform {

class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  friend class TweenManager;
  Sequence(uint32_t slot, uint64_t stamp) : Tween(slot, stamp) {}
};

}  // namespace Platform
