/*
 * Turns each call into a placement on the manager's timeline, addressed by this handle's slot.
 * When Record() gives null for the sequence or the added tween, nothing is placed and *this still
 * comes back, so a chain carries on. The append calls take the current duration as their start
 * time, so the order of calls sets the layout.
 */
#include "platform/core/sequence.h"

#include "platform/core/tween_manager.h"

namespace Platform {

namespace {
TweenManager& Manager() { return Engine::Current().Module<TweenManager>(); }
}  // namespace

Sequence& Sequence::Append(Tween tween) {
  const TweenRecord* s = Record();
  if (s && tween.Record()) Manager().Place(slot_, s->duration, tween.slot_);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  const TweenRecord* s = Record();
  if (s && tween.Record()) Manager().Place(slot_, s->extras->lastPlacedAt, tween.slot_);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  if (Record() && tween.Record()) Manager().Place(slot_, atSeconds, tween.slot_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenRecord* s = Record();
  // Only the duration grows: at 2 seconds, an interval of 0.5 makes the next Append start at 2.5.
  if (s && !s->started && seconds > 0) s->duration += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (Record()) Manager().Prepend(slot_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (const TweenRecord* s = Record()) Manager().PlaceCallback(slot_, s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (Record()) Manager().PlaceCallback(slot_, atSeconds, std::move(callback));
  return *this;
}

}  // namespace Platform
