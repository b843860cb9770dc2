/*
 * Turns calls on a handle into reads and writes of a pooled record owned by the running engine's
 * tween manager. The record is looked up afresh by slot and stamp on each call, and no pointer to
 * it is kept between calls. Plain settings are written straight into the record for the manager's
 * later steps to read, while calls that move values or end the tween go to the manager by slot.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/tween_manager.h"

namespace Platform {

namespace {
TweenManager* RunningManager() {
  return Engine::HasCurrent() ? Engine::Current().FindModule<TweenManager>() : nullptr;
}
}  // namespace

// A default handle has stamp 0, which Find rejects, so it reads as inactive too.
TweenRecord* Tween::Record() const {
  TweenManager* m = RunningManager();
  return m ? m->Find(slot_, stamp_) : nullptr;
}

bool Tween::IsActive() const { return Record() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenRecord* r = Record();
  return r && !r->paused;
}

float Tween::Duration(bool includeLoops) const {
  const TweenRecord* r = Record();
  if (!r) return 0;
  if (!includeLoops) return r->duration;
  // A 0.5 s tween with 3 loops gives 1.5.
  return r->loops < 0 ? -1.0f : r->duration * static_cast<float>(r->loops);
}

float Tween::Elapsed() const {
  const TweenRecord* r = Record();
  return r ? static_cast<float>(r->time) : 0.0f;
}

int Tween::CompletedLoops() const {
  const TweenRecord* r = Record();
  // Clamped while still 64-bit, so the narrowing to int cannot overflow.
  return r ? static_cast<int>(std::min<int64_t>(r->completedLoops, 1 << 30)) : 0;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // NaN, infinite and negative delays become 0.
  if (TweenRecord* r = Record()) r->delay = (std::isfinite(seconds) && seconds > 0) ? seconds : 0.0f;
  return *this;
}

// A count of 0 plays once, and -5 is stored as -1.
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenRecord* r = Record()) {
    // Inside a sequence an endless child would make the whole sequence endless.
    r->loops = loops < 0 ? (r->parent == kNoTween ? -1 : 1) : std::max(1, loops);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
  if (TweenRecord* r = Record()) r->independent = independentOfTimeScale;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* r = Record()) r->relative = relative;
  return *this;
}

// ApplyFrom fixes both ends at once and ignores a sequence or a tween already started.
Tween& Tween::From() {
  if (TweenManager* m = RunningManager(); m && Record()) m->ApplyFrom(slot_);
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (TweenRecord* r = Record()) {
    r->target = target;
    r->targetToken = target ? target->lifeToken() : nullptr;
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Record()) {
    r->extras->onUpdate = std::move(callback);
    // The frame steps test this flag instead of the callback, so the two must change together; an
    // empty callback clears both.
    r->hasUpdate = static_cast<bool>(r->extras->onUpdate);
  }
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->extras->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->extras->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->extras->onKill = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (TweenRecord* r = Record(); r && r->parent == kNoTween) r->paused = true;
}

void Tween::Play() {
  if (TweenRecord* r = Record(); r && r->parent == kNoTween) r->paused = false;
}

void Tween::TogglePause() {
  if (TweenRecord* r = Record(); r && r->parent == kNoTween) r->paused = !r->paused;
}

void Tween::Kill(bool complete) {
  // The manager's call takes only a slot, which may have been reused, so the stamp is checked
  // first. A found record also proves the manager exists.
  if (Record()) RunningManager()->Kill(slot_, complete);
}

void Tween::Complete() {
  if (Record()) RunningManager()->Complete(slot_);
}

void Tween::Restart() {
  if (Record()) RunningManager()->Restart(slot_);
}

void Tween::Goto(float seconds, bool andPlay) {
  // The manager clamps the time to the tween's full length, and reaching the end finishes the
  // tween whatever andPlay says.
  if (Record()) RunningManager()->Goto(slot_, seconds, andPlay);
}

}  // namespace Platform
