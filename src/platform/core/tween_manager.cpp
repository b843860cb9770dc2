#include "platform/core/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/core/transform.h"

namespace Platform {

namespace {
// Stamps are unique across managers, so a handle kept past its engine can
// never match a record of the next one.
uint64_t g_lastStamp = 0;

// A huge frame over a very short endless loop must not spin: past this many
// loop ends in one step the remaining ones are skipped.
constexpr int kMaxLoopEndsPerStep = 1000;

constexpr size_t kInitialCapacity = 1024;

// A tween in the middle of a loop crosses no loop end and completes nothing:
// its step only writes the eased value (and calls OnUpdate), so the frame
// pass does just that without the general walk over loop ends.
SpeedUp kPlainSteps{"tween-plain", "a frame step inside one loop writes the value without the walk over loop ends"};
// The frame step of a tween inside one loop, taken in one go: the checks
// StepAll has just made (the target is alive) are not made again, and a
// write to a transform runs no game code, so nothing after it can have
// stopped the tween.
SpeedUp kLeanSteps{"tween-lean", "a frame step inside one loop skips the calls and checks of the general step"};
// Most frame steps are of a tween in its first loop, on an ease worked out
// in place (OutQuad, Linear), or of one still waiting out its delay: the
// first loop has no loop count, yoyo turn or incremental step to work out,
// and a wait before the start only moves the clock.
SpeedUp kFirstLoops{"tween-first-loop", "a frame step in a tween's first loop or delay skips the loop sums"};
// A freed slot is blanked in place: what it holds is let go in the order an
// assignment of a blank record and blank extras lets it go, and the rest is
// built afresh where it lies, rather than a blank copy made and moved in
// member by member.
SpeedUp kLeanFrees{"tween-free", "a freed tween slot is blanked in place, not by assigning a blank copy"};
// glm's slerp finds the angle between the ends (a dot product, an arc cosine
// and a sine) every frame; a rotation tween keeps them from its start and
// does the rest of glm's sums in glm's order.
SpeedUp kKeptSlerps{"tween-slerp", "a rotation tween keeps the angle between its ends from its start"};

float SafeDuration(float d) { return (std::isfinite(d) && d > 0) ? d : 0.0f; }

// glm::slerp(r.startRotation, r.endRotation, a) once Startup has worked out
// what depends on the ends alone.
Quaternion KeptSlerp(const TweenRecord& r, float a) {
  const Quaternion& x = r.startRotation;
  const Quaternion& z = r.slerpTo;
  if (r.slerpLinear)
    return Quaternion(glm::mix(x.w, z.w, a), glm::mix(x.x, z.x, a), glm::mix(x.y, z.y, a), glm::mix(x.z, z.z, a));
  return (glm::sin((1.0f - a) * r.slerpAngle) * x + glm::sin(a * r.slerpAngle) * z) / r.slerpSine;
}

// EaseValue(ease, t), with the curves most tweens use in place of a call
// through the table: the same clamps, and EaseOutQuad's very sums.
[[gnu::always_inline]] inline float QuickEase(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::Linear: return t;
    default: return EaseValue(ease, t);
  }
}
}  // namespace

TweenManager::TweenManager() {
  free_.reserve(kInitialCapacity);
  active_.reserve(kInitialCapacity);
  killed_.reserve(kInitialCapacity);
}

TweenManager::~TweenManager() = default;

// ---------------------------------------------------------------------------
// Pool

uint32_t TweenManager::Allocate() {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back().extras = &extras_.emplace_back();
  }
  records_[slot].stamp = ++g_lastStamp;
  return slot;
}

namespace {
template <class... F>
void LetGo(F&... callbacks) {
  ((callbacks ? void(callbacks = nullptr) : void()), ...);
}

// r = TweenRecord{}: the tokens, then the setter, are let go first.
void Blank(TweenRecord& r) {
  r.targetToken.reset();
  r.writtenToken.reset();
  LetGo(r.setFloat);
  std::destroy_at(&r);
  std::construct_at(&r);
}

// extras = TweenExtras{} with its timeline already cleared: the callbacks
// in the order they are declared.
void Blank(TweenExtras& e) {
  LetGo(e.getFloat, e.getVector3, e.setVector3, e.getColor, e.setColor, e.onUpdate, e.onStepComplete, e.onComplete,
        e.onKill);
  std::destroy_at(&e);
  std::construct_at(&e);
}
}  // namespace

void TweenManager::Free(uint32_t slot) {
  TweenRecord& r = records_[slot];
  TweenExtras& extras = *r.extras;
  // Keep the timeline's storage: the next sequence in this slot reuses it.
  std::vector<SequenceItem> items = std::move(extras.items);
  items.clear();
  if (kLeanFrees.on()) {
    Blank(r);
    r.extras = &extras;
    Blank(extras);
  } else {
    r = TweenRecord{};
    r.extras = &extras;
    extras = TweenExtras{};
  }
  extras.items = std::move(items);
  free_.push_back(slot);
}

void TweenManager::Collect() {
  if (activeDirty_) {
    std::erase_if(active_, [this](uint32_t s) { return records_[s].killed || records_[s].parent != kNoTween; });
    activeDirty_ = false;
  }
  for (uint32_t slot : killed_) Free(slot);
  killed_.clear();
}

TweenRecord* TweenManager::Find(uint32_t slot, uint64_t stamp) {
  if (stamp == 0 || slot >= records_.size()) return nullptr;
  TweenRecord& r = records_[slot];
  return (r.stamp == stamp && !r.killed) ? &r : nullptr;
}

// ---------------------------------------------------------------------------
// Creation

Tween TweenManager::CreateTransformTween(TweenProperty property, Transform* transform, const Vector4& end,
                                         float duration, int axis) {
  if (!transform || !IsAlive(transform->gameObject())) return {};
  const uint32_t slot = Allocate();
  TweenRecord& r = records_[slot];
  r.property = property;
  r.transform = transform;
  r.target = transform->gameObject();
  r.targetToken = transform->gameObject()->lifeToken();
  r.writtenToken = r.targetToken;
  r.end = end;
  r.axis = static_cast<uint8_t>(std::clamp(axis, 0, 2));
  r.duration = SafeDuration(duration);
  active_.push_back(slot);
  return Tween(slot, r.stamp);
}

Tween TweenManager::CreateRotationTween(TweenProperty property, Transform* transform, const Quaternion& end,
                                        float duration) {
  Tween t = CreateTransformTween(property, transform, Vector4(0), duration);
  if (TweenRecord* r = Find(t.slot_, t.stamp_)) r->endRotation = glm::normalize(end);
  return t;
}

namespace {
void SetTarget(TweenRecord& r, const Object* target) {
  r.target = target;
  r.targetToken = target ? target->lifeToken() : nullptr;
}
}  // namespace

Tween TweenManager::CreateValueTween(const Object* target, std::function<float()> getter,
                                     std::function<void(float)> setter, float end, float duration) {
  if (!getter || !setter || (target && !target->IsAlive())) return {};
  const uint32_t slot = Allocate();
  TweenRecord& r = records_[slot];
  r.property = TweenProperty::Float;
  SetTarget(r, target);
  r.extras->getFloat = std::move(getter);
  r.setFloat = std::move(setter);
  r.end = Vector4(end, 0, 0, 0);
  r.duration = SafeDuration(duration);
  active_.push_back(slot);
  return Tween(slot, r.stamp);
}

Tween TweenManager::CreateValueTween(const Object* target, std::function<Vector3()> getter,
                                     std::function<void(const Vector3&)> setter, const Vector3& end, float duration) {
  if (!getter || !setter || (target && !target->IsAlive())) return {};
  const uint32_t slot = Allocate();
  TweenRecord& r = records_[slot];
  r.property = TweenProperty::Vector3;
  SetTarget(r, target);
  r.extras->getVector3 = std::move(getter);
  r.extras->setVector3 = std::move(setter);
  r.end = Vector4(end, 0);
  r.duration = SafeDuration(duration);
  active_.push_back(slot);
  return Tween(slot, r.stamp);
}

Tween TweenManager::CreateValueTween(const Object* target, std::function<Color()> getter,
                                     std::function<void(const Color&)> setter, const Color& end, float duration) {
  if (!getter || !setter || (target && !target->IsAlive())) return {};
  const uint32_t slot = Allocate();
  TweenRecord& r = records_[slot];
  r.property = TweenProperty::Color;
  SetTarget(r, target);
  r.extras->getColor = std::move(getter);
  r.extras->setColor = std::move(setter);
  r.end = Vector4(end.r, end.g, end.b, end.a);
  r.duration = SafeDuration(duration);
  active_.push_back(slot);
  return Tween(slot, r.stamp);
}

Sequence TweenManager::CreateSequence() {
  const uint32_t slot = Allocate();
  TweenRecord& r = records_[slot];
  r.isSequence = true;
  r.ease = Ease::Linear;
  active_.push_back(slot);
  return Sequence(slot, r.stamp);
}

// ---------------------------------------------------------------------------
// Sequence building

void TweenManager::Place(uint32_t sequence, double at, uint32_t child) {
  if (sequence == child || sequence >= records_.size() || child >= records_.size()) return;
  TweenRecord& s = records_[sequence];
  TweenRecord& c = records_[child];
  if (!s.isSequence || s.killed || s.started || c.killed || c.parent != kNoTween) return;
  for (uint32_t p = s.parent; p != kNoTween; p = records_[p].parent)
    if (p == child) return;  // a sequence cannot hold one of its own parents
  at = std::max(0.0, at);
  c.parent = sequence;
  c.paused = false;
  if (c.loops < 0) c.loops = 1;  // an endless child would make the sequence endless
  s.extras->items.push_back({at, child, {}});
  s.duration = static_cast<float>(std::max<double>(s.duration, at + c.FullDuration()));
  s.extras->lastPlacedAt = at;
  activeDirty_ = true;
}

void TweenManager::PlaceCallback(uint32_t sequence, double at, std::function<void()> callback) {
  if (sequence >= records_.size() || !callback) return;
  TweenRecord& s = records_[sequence];
  if (!s.isSequence || s.killed || s.started) return;
  at = std::max(0.0, at);
  s.extras->items.push_back({at, kNoTween, std::move(callback)});
  s.duration = static_cast<float>(std::max<double>(s.duration, at));
}

void TweenManager::Prepend(uint32_t sequence, double seconds) {
  if (sequence >= records_.size() || !(seconds > 0)) return;
  TweenRecord& s = records_[sequence];
  if (!s.isSequence || s.killed || s.started) return;
  for (SequenceItem& item : s.extras->items) item.at += seconds;
  s.duration = static_cast<float>(s.duration + seconds);
  s.extras->lastPlacedAt += seconds;
}

// ---------------------------------------------------------------------------
// Control

void TweenManager::KillSilently(uint32_t slot) {
  TweenRecord& r = records_[slot];
  if (r.killed) return;
  r.killed = true;
  r.stamp = 0;
  killed_.push_back(slot);
  activeDirty_ = true;
  KillChildren(slot);
}

void TweenManager::KillChildren(uint32_t slot) {
  // By index: the items stay put until the slot is collected.
  const std::vector<SequenceItem>& items = records_[slot].extras->items;
  for (size_t i = 0; i < items.size(); ++i) {
    const uint32_t child = items[i].child;
    if (child != kNoTween) KillSilently(child);
  }
}

void TweenManager::Kill(uint32_t slot, bool complete) {
  if (slot >= records_.size()) return;
  TweenRecord& r = records_[slot];
  if (r.killed || r.parent != kNoTween) return;
  if (complete) {
    Complete(slot);
    return;
  }
  const bool alive = r.TargetAlive();
  KillSilently(slot);
  if (alive && r.extras->onKill) r.extras->onKill();
}

void TweenManager::Finish(uint32_t slot) {
  if (!records_[slot].killed) Kill(slot, false);
}

void TweenManager::Complete(uint32_t slot) {
  if (slot >= records_.size()) return;
  TweenRecord& r = records_[slot];
  if (r.killed || r.parent != kNoTween) return;
  if (r.loops < 0) r.loops = static_cast<int>(std::min<int64_t>(r.completedLoops + 1, 1 << 30));
  Render(slot, r.FullDuration(), false);
  Finish(slot);
}

void TweenManager::Restart(uint32_t slot) {
  if (slot >= records_.size()) return;
  TweenRecord& r = records_[slot];
  if (r.killed || r.parent != kNoTween) return;
  Render(slot, 0, true);
  if (Stopped(slot)) return;
  r.completedLoops = 0;
  r.complete = false;
  BeginLoop(slot, 0);
  r.paused = false;
}

void TweenManager::Goto(uint32_t slot, double seconds, bool andPlay) {
  if (slot >= records_.size()) return;
  TweenRecord& r = records_[slot];
  if (r.killed || r.parent != kNoTween) return;
  if (!(seconds > 0)) seconds = 0;
  Render(slot, std::min(seconds, r.FullDuration()), false);
  if (Stopped(slot)) return;
  if (r.complete) {
    Finish(slot);
    return;
  }
  r.paused = !andPlay;
}

void TweenManager::ApplyFrom(uint32_t slot) {
  if (slot >= records_.size()) return;
  TweenRecord& r = records_[slot];
  if (r.killed || r.started || r.isSequence || !r.TargetAlive()) return;
  r.from = true;
  Startup(r);
  SetValue(r, 0.0f, 0);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  const size_t n = active_.size();  // tweens made by completion callbacks are not ours to kill
  for (size_t i = 0; i < n; ++i) {
    const uint32_t slot = active_[i];
    const TweenRecord& r = records_[slot];
    if (r.killed || r.parent != kNoTween || r.target != target || !r.TargetAlive()) continue;
    Kill(slot, complete);
    ++killed;
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) Kill(active_[i], complete);
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  for (uint32_t slot : active_) {
    const TweenRecord& r = records_[slot];
    if (!r.killed && r.parent == kNoTween && r.target == target && r.TargetAlive()) return true;
  }
  return false;
}

size_t TweenManager::activeCount() const {
  size_t n = 0;
  for (uint32_t slot : active_) n += !records_[slot].killed && records_[slot].parent == kNoTween;
  return n;
}

// ---------------------------------------------------------------------------
// The frame

void TweenManager::OnTweens() {
  Collect();
  const TimeState& time = Engine::Current().time();
  const size_t n = active_.size();  // tweens made during the pass move from the next one
  StepAll(n, time);
  Collect();
}

// Each running top-level tween once; a step inside one loop is taken by
// StepInLoop, the rest by the general walk.
void TweenManager::StepAll(size_t n, const TimeState& time) {
  const bool plain = kPlainSteps.on();
  const bool lean = plain && kLeanSteps.on();
  const bool first = lean && kFirstLoops.on();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t slot = active_[i];
    TweenRecord& r = records_[slot];
    if (r.killed || r.paused || r.parent != kNoTween) continue;
    if (!r.TargetAlive()) {
      KillSilently(slot);
      continue;
    }
    const float dt = r.independent ? time.unscaledDeltaTime : time.deltaTime;
    if (!(dt > 0)) continue;  // a frozen clock moves nothing
    const double t = std::min(r.time + dt, r.FullDuration());
    if (first) {
      // Render moves a tween that has not started and stays before its
      // delay's end by its clock alone; only Render sets complete, and only
      // after the start.
      if (!r.started && t < r.delay) {
        r.time = t;
        continue;
      }
      // Killed, or complete left false: nothing to finish.
      if (FirstLoopStep(slot, r, t)) continue;
    }
    if (lean ? !LeanStep(slot, r, t) : !(plain && StepInLoop(slot, t))) Render(slot, t, false);
    if (!r.killed && r.complete) Finish(slot);
  }
}

// Render(slot, t, false) for a running top-level tween whose target was
// just seen alive, when t falls in the loop it is in and that loop does not
// complete it; false, changing nothing, otherwise.
bool TweenManager::StepInLoop(uint32_t slot, double t) {
  TweenRecord& r = records_[slot];
  if (r.isSequence || !r.started || t < r.delay) return false;
  const double duration = r.duration;
  if (!(duration > 0)) return false;
  const int64_t loops = r.loops;
  const double local = t - r.delay;  // t >= delay: not negative
  if (!(loops < 0 || local < duration * static_cast<double>(loops))) return false;
  // In the first loop the quotient needs no floor: 0 <= local < duration
  // puts local at most at the double before duration, and that over
  // duration is at most the largest double under 1 (exactly it when duration
  // is a power of two), so the quotient rounds to below 1.
  const int64_t loop =
      local < duration ? 0 : static_cast<int64_t>(std::min(std::floor(local / duration), 1e18));
  if (loop != r.completedLoops) return false;
  r.time = t;
  ApplyLoop(slot, loop, local - static_cast<double>(loop) * duration, false);
  if (Stopped(slot)) return true;
  if (r.hasUpdate) {
    r.extras->onUpdate();
    if (Stopped(slot)) return true;
  }
  r.complete = false;
  return true;
}

// StepInLoop, ApplyLoop and SetValue of a tween that is no sequence, in
// the same sums. Only a setter or OnUpdate can stop the tween midway.
[[gnu::always_inline]] inline bool TweenManager::LeanStep(uint32_t slot, TweenRecord& r, double t) {
  if (r.isSequence || !r.started || t < r.delay) return false;
  const double duration = r.duration;
  if (!(duration > 0)) return false;
  const int64_t loops = r.loops;
  const double local = t - r.delay;
  if (!(loops < 0 || local < duration * static_cast<double>(loops))) return false;
  // As in StepInLoop: inside the first loop the quotient is below 1.
  const int64_t loop =
      local < duration ? 0 : static_cast<int64_t>(std::min(std::floor(local / duration), 1e18));
  if (loop != r.completedLoops) return false;
  r.time = t;
  double p = (local - static_cast<double>(loop) * duration) / duration;
  if (r.loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0 - p;
  const float eased = EaseValue(r.ease, static_cast<float>(p));
  if (!WriteValue(r, eased, loop) && Stopped(slot)) return true;
  if (r.hasUpdate) {
    r.extras->onUpdate();
    if (Stopped(slot)) return true;
  }
  r.complete = false;
  return true;
}

// LeanStep of a tween in its first loop: below the duration the loop is
// the first whatever the count, its position is the time since the delay,
// and neither a yoyo turn nor an incremental step applies.
[[gnu::always_inline]] inline bool TweenManager::FirstLoopStep(uint32_t slot, TweenRecord& r, double t) {
  if (r.isSequence || !r.started || r.completedLoops != 0 || t < r.delay || r.loops == 0) return false;
  const double duration = r.duration;
  const double local = t - r.delay;  // not negative, so below the duration means a duration above 0
  if (!(local < duration)) return false;
  r.time = t;
  // (local - 0 * duration) / duration, as LeanStep has it.
  const float eased = QuickEase(r.ease, static_cast<float>(local / duration));
  if (!WriteValue(r, eased, 0) && Stopped(slot)) return true;
  if (r.hasUpdate) {
    r.extras->onUpdate();
    if (Stopped(slot)) return true;
  }
  r.complete = false;
  return true;
}

// SetValue of a tween whose target is alive; true when it wrote to a
// transform, which runs no game code.
[[gnu::always_inline]] inline bool TweenManager::WriteValue(TweenRecord& r, float eased, int64_t loop) {
  Transform* tr = r.transform;
  switch (r.property) {
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation: {
      // glm's slerp flips to the nearer hemisphere: the shortest way round.
      const Quaternion q =
          kKeptSlerps.on() ? KeptSlerp(r, eased) : glm::slerp(r.startRotation, r.endRotation, eased);
      if (r.property == TweenProperty::Rotation) tr->SetRotation(q);
      else tr->SetLocalRotation(q);
      return true;
    }
    default: break;
  }
  const float step = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
  const Vector4 v = r.start + r.change * (step + eased);
  switch (r.property) {
    case TweenProperty::Position: tr->SetPosition(Vector3(v)); return true;
    case TweenProperty::LocalPosition: tr->SetLocalPosition(Vector3(v)); return true;
    case TweenProperty::PositionAxis: {
      Vector3 at = tr->position();
      at[r.axis] = v.x;
      tr->SetPosition(at);
      return true;
    }
    case TweenProperty::LocalPositionAxis: {
      Vector3 at = tr->localPosition();
      at[r.axis] = v.x;
      tr->SetLocalPosition(at);
      return true;
    }
    case TweenProperty::LocalScale: tr->SetLocalScale(Vector3(v)); return true;
    case TweenProperty::Float: r.setFloat(v.x); return false;
    case TweenProperty::Vector3: r.extras->setVector3(Vector3(v)); return false;
    case TweenProperty::Color: r.extras->setColor(Color(v.x, v.y, v.z, v.w)); return false;
    default: return true;
  }
}

bool TweenManager::Stopped(uint32_t slot) {
  TweenRecord& r = records_[slot];
  if (r.killed) return true;
  if (r.TargetAlive()) return false;
  if (r.parent == kNoTween) KillSilently(slot);
  return true;
}

void TweenManager::Startup(TweenRecord& r) {
  r.started = true;
  if (r.isSequence) return;
  if (r.property == TweenProperty::Rotation || r.property == TweenProperty::LocalRotation) {
    const Quaternion current =
        r.property == TweenProperty::Rotation ? r.transform->rotation() : r.transform->localRotation();
    Quaternion given = r.relative ? current * r.endRotation : r.endRotation;
    r.startRotation = r.from ? given : current;
    r.endRotation = r.from ? current : given;
    // As glm::slerp(startRotation, endRotation, a) begins.
    r.slerpTo = r.endRotation;
    float cosTheta = glm::dot(r.startRotation, r.endRotation);
    if (cosTheta < 0.0f) {
      r.slerpTo = -r.endRotation;
      cosTheta = -cosTheta;
    }
    r.slerpLinear = cosTheta > 1.0f - glm::epsilon<float>();
    r.slerpAngle = r.slerpLinear ? 0.0f : glm::acos(cosTheta);
    r.slerpSine = glm::sin(r.slerpAngle);
    return;
  }
  const Vector4 current = ReadValue(r);
  const Vector4 given = r.relative ? current + r.end : r.end;
  r.start = r.from ? given : current;
  r.end = r.from ? current : given;
  r.change = r.end - r.start;
}

Vector4 TweenManager::ReadValue(const TweenRecord& r) const {
  switch (r.property) {
    case TweenProperty::Position: return Vector4(r.transform->position(), 0);
    case TweenProperty::LocalPosition: return Vector4(r.transform->localPosition(), 0);
    case TweenProperty::PositionAxis: return Vector4(r.transform->position()[r.axis], 0, 0, 0);
    case TweenProperty::LocalPositionAxis: return Vector4(r.transform->localPosition()[r.axis], 0, 0, 0);
    case TweenProperty::LocalScale: return Vector4(r.transform->localScale(), 0);
    case TweenProperty::Float: return Vector4(r.extras->getFloat(), 0, 0, 0);
    case TweenProperty::Vector3: return Vector4(r.extras->getVector3(), 0);
    case TweenProperty::Color: {
      const Color c = r.extras->getColor();
      return Vector4(c.r, c.g, c.b, c.a);
    }
    default: return Vector4(0);
  }
}

void TweenManager::SetValue(TweenRecord& r, float eased, int64_t loop) {
  if (r.TargetAlive()) WriteValue(r, eased, loop);
}

// Moves a tween to a time on its own timeline (delay included), running the
// callbacks it passes unless silent. Loop ends crossed on the way are played
// one by one, so a sequence's callbacks and OnStepComplete run every loop.
void TweenManager::Render(uint32_t slot, double t, bool silent) {
  TweenRecord& r = records_[slot];
  if (Stopped(slot)) return;
  const double previous = r.time;
  r.time = t;
  if (t < r.delay) {
    if (r.started && t < previous) {
      r.completedLoops = 0;
      r.complete = false;
      ApplyLoop(slot, 0, 0, silent);
    }
    return;
  }
  if (!r.started) Startup(r);

  const double duration = r.duration;
  const int64_t loops = duration <= 0 ? 1 : r.loops;
  const double local = t - r.delay;
  int64_t loop = 0;
  double position = duration;
  bool complete = true;
  if (duration > 0 && (loops < 0 || local < duration * static_cast<double>(loops))) {
    loop = static_cast<int64_t>(std::min(std::floor(local / duration), 1e18));  // tiny durations stay in range
    position = local - static_cast<double>(loop) * duration;
    complete = false;
  } else if (duration > 0) {
    loop = loops - 1;
  }

  const int64_t ended = complete ? loops : loop;
  int loopEnds = 0;
  while (r.completedLoops < ended) {
    const int64_t k = r.completedLoops;
    if (complete && k + 1 == loops) {
      r.completedLoops = loops;  // the last end is reported below, after OnUpdate
      break;
    }
    if (++loopEnds > kMaxLoopEndsPerStep) {
      r.completedLoops = ended;
      BeginLoop(slot, ended);
      break;
    }
    ApplyLoop(slot, k, duration, silent);
    if (Stopped(slot)) return;
    r.completedLoops = k + 1;
    if (!silent && r.extras->onStepComplete) {
      r.extras->onStepComplete();
      if (Stopped(slot)) return;
    }
    BeginLoop(slot, k + 1);
    if (Stopped(slot)) return;
  }
  if (r.completedLoops > ended) r.completedLoops = ended;  // moved back

  ApplyLoop(slot, loop, position, silent);
  if (Stopped(slot)) return;
  if (!silent && r.extras->onUpdate) {
    r.extras->onUpdate();
    if (Stopped(slot)) return;
  }
  if (!complete) {
    r.complete = false;
    return;
  }
  if (r.complete) return;
  r.complete = true;
  if (silent) return;
  if (r.extras->onStepComplete) {
    r.extras->onStepComplete();
    if (Stopped(slot)) return;
  }
  if (r.extras->onComplete) r.extras->onComplete();
}

void TweenManager::ApplyLoop(uint32_t slot, int64_t loop, double position, bool silent) {
  TweenRecord& r = records_[slot];
  const double duration = r.duration;
  double p = duration > 0 ? position / duration : 1.0;
  if (r.loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0 - p;
  const float eased = EaseValue(r.ease, static_cast<float>(p));
  if (r.isSequence) {
    RenderChildren(slot, static_cast<double>(eased) * duration, silent);
  } else {
    SetValue(r, eased, loop);
  }
}

// A new loop of a sequence starts: restarting loops put every child back at
// its start without callbacks; forward loops pass their callbacks again.
void TweenManager::BeginLoop(uint32_t slot, int64_t loop) {
  TweenRecord& r = records_[slot];
  if (!r.isSequence) return;
  const bool yoyo = r.loopType == LoopType::Yoyo;
  if (yoyo && loop % 2 == 1) return;
  if (!yoyo) RenderChildren(slot, 0, true);
  r.extras->sequencePosition = -1;
}

void TweenManager::RenderChildren(uint32_t slot, double position, bool silent) {
  TweenRecord& s = records_[slot];
  const double previous = s.extras->sequencePosition;
  s.extras->sequencePosition = position;
  const bool forward = position >= previous;
  // Forward, later items win where two drive the same value; backward, earlier.
  const size_t n = s.extras->items.size();
  for (size_t j = 0; j < n; ++j) {
    const SequenceItem& item = s.extras->items[forward ? j : n - 1 - j];
    if (item.child == kNoTween) {
      if (forward && !silent && previous < item.at && item.at <= position) {
        item.callback();
        if (Stopped(slot)) return;
      }
      continue;
    }
    const TweenRecord& c = records_[item.child];
    const double local = std::clamp(position - item.at, 0.0, c.FullDuration());
    if (!c.started && local <= 0) continue;  // not reached yet
    if (c.started && local == c.time) continue;
    Render(item.child, local, silent);
    if (Stopped(slot)) return;
  }
}

// ---------------------------------------------------------------------------
// Shortcuts

namespace {
Vector4 Axis(float v) { return Vector4(v, 0, 0, 0); }
}  // namespace

Tween Tweens::Move(Transform* t, const Vector3& to, float d) {
  return Manager().CreateTransformTween(TweenProperty::Position, t, Vector4(to, 0), d);
}
Tween Tweens::MoveX(Transform* t, float to, float d) {
  return Manager().CreateTransformTween(TweenProperty::PositionAxis, t, Axis(to), d, 0);
}
Tween Tweens::MoveY(Transform* t, float to, float d) {
  return Manager().CreateTransformTween(TweenProperty::PositionAxis, t, Axis(to), d, 1);
}
Tween Tweens::MoveZ(Transform* t, float to, float d) {
  return Manager().CreateTransformTween(TweenProperty::PositionAxis, t, Axis(to), d, 2);
}
Tween Tweens::LocalMove(Transform* t, const Vector3& to, float d) {
  return Manager().CreateTransformTween(TweenProperty::LocalPosition, t, Vector4(to, 0), d);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float d) {
  return Manager().CreateTransformTween(TweenProperty::LocalPositionAxis, t, Axis(to), d, 0);
}
Tween Tweens::LocalMoveY(Transform* t, float to, float d) {
  return Manager().CreateTransformTween(TweenProperty::LocalPositionAxis, t, Axis(to), d, 1);
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float d) {
  return Manager().CreateTransformTween(TweenProperty::LocalPositionAxis, t, Axis(to), d, 2);
}
Tween Tweens::Rotate(Transform* t, const Vector3& toEulerDegrees, float d) {
  return Rotate(t, EulerToQuaternion(toEulerDegrees), d);
}
Tween Tweens::Rotate(Transform* t, const Quaternion& to, float d) {
  return Manager().CreateRotationTween(TweenProperty::Rotation, t, to, d);
}
Tween Tweens::LocalRotate(Transform* t, const Vector3& toEulerDegrees, float d) {
  return LocalRotate(t, EulerToQuaternion(toEulerDegrees), d);
}
Tween Tweens::LocalRotate(Transform* t, const Quaternion& to, float d) {
  return Manager().CreateRotationTween(TweenProperty::LocalRotation, t, to, d);
}
Tween Tweens::Scale(Transform* t, const Vector3& to, float d) {
  return Manager().CreateTransformTween(TweenProperty::LocalScale, t, Vector4(to, 0), d);
}
Tween Tweens::Scale(Transform* t, float to, float d) { return Scale(t, Vector3(to), d); }

Tween Tweens::To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float d) {
  return Manager().CreateValueTween(target, std::move(getter), std::move(setter), end, d);
}
Tween Tweens::To(const Object* target, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                 const Vector3& end, float d) {
  return Manager().CreateValueTween(target, std::move(getter), std::move(setter), end, d);
}
Tween Tweens::To(const Object* target, std::function<Color()> getter, std::function<void(const Color&)> setter,
                 const Color& end, float d) {
  return Manager().CreateValueTween(target, std::move(getter), std::move(setter), end, d);
}

Platform::Sequence Tweens::Sequence() { return Manager().CreateSequence(); }

int Tweens::Kill(const Object* target, bool complete) {
  TweenManager* m = Engine::Current().FindModule<TweenManager>();
  return m ? m->KillTarget(target, complete) : 0;
}
int Tweens::Kill(const Transform* transform, bool complete) {
  return transform ? Kill(static_cast<const Object*>(transform->gameObject()), complete) : 0;
}
void Tweens::KillAll(bool complete) {
  if (TweenManager* m = Engine::Current().FindModule<TweenManager>()) m->KillAll(complete);
}
bool Tweens::IsTweening(const Object* target) {
  TweenManager* m = Engine::Current().FindModule<TweenManager>();
  return m && m->IsTweening(target);
}

}  // namespace Platform
