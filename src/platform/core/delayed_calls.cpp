#include "platform/core/delayed_calls.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kKeptCalls{"kept-calls", "the place of an ended delayed call is kept for the next call"};
// Most frames nothing is due: some hundred calls wait seconds ahead.
SpeedUp kDueOnly{"due-only", "a frame with no delayed call due, none cancelled and no owner gone skips the pass over them"};
}  // namespace

void DelayedCalls::Schedule(Component* owner, std::string_view name, float delay, float repeatRate,
                            std::function<void()> call) {
  std::unique_ptr<Call> place;
  if (!spare_.empty() && kKeptCalls.on()) {
    place = std::move(spare_.back());
    spare_.pop_back();
  } else {
    place = std::make_unique<Call>();
  }
  ++schedules_;
  Call& c = *place;
  c.owner = owner;
  if (owner) owner->everInvoked_ = true;
  c.ownerToken = owner ? owner->lifeToken() : nullptr;
  c.name.assign(name);
  c.due = time_.time + std::max(0.0f, delay);
  c.repeatRate = repeatRate;
  c.pass = pass_;  // during a pass this is the current one: it waits for the next
  c.call = std::move(call);
  c.cancelled = false;
  earliest_ = std::min(earliest_, c.due);
  if (owner && !owner->IsAlive()) mustLook_ = true;  // dropped by the next pass
  calls_.push_back(std::move(place));
}

void DelayedCalls::Clear() {
  calls_.clear();
  spare_.clear();
  earliest_ = kNever;
  mustLook_ = false;
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
  for (auto& c : calls_)
    if (c->owner == owner && c->name == name) c->cancelled = mustLook_ = true;
}

void DelayedCalls::CancelAll(const Component* owner) {
  // Every destroyed component asks: most never scheduled anything.
  if (owner && !owner->everInvoked_) return;
  for (auto& c : calls_)
    if (c->owner == owner) c->cancelled = mustLook_ = true;
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view name) const {
  for (auto& c : calls_)
    if (!c->cancelled && c->owner == owner && c->name == name) return true;
  return false;
}

bool DelayedCalls::IsPending(const Component* owner) const {
  for (auto& c : calls_)
    if (!c->cancelled && c->owner == owner) return true;
  return false;
}

void DelayedCalls::Step() {
  ++pass_;
  if (kDueOnly.on() && !mustLook_ && earliest_ > time_.time) return;
  mustLook_ = false;
  inPass_ = true;
  // Calls scheduled by a call land at the back with pass == pass_ and wait.
  for (size_t i = 0; i < calls_.size(); ++i) {
    Call& c = *calls_[i];  // stays put while calls are added
    if (c.cancelled || c.pass >= pass_) continue;
    if (c.ownerToken && !c.ownerToken->alive) {
      c.cancelled = true;
      continue;
    }
    if (c.due > time_.time) continue;
    if (c.repeatRate < 0) {
      c.cancelled = true;
      std::function<void()> fn = std::move(c.call);
      if (fn) fn();
      continue;
    }
    // A repeating call runs in place, not from a copy (a copy may allocate
    // every time); cancelling only marks it until the pass ends.
    c.due += std::max(c.repeatRate, 1e-4f);
    if (c.call) c.call();
  }
  inPass_ = false;
  size_t kept = 0;
  double earliest = kNever;
  for (size_t i = 0; i < calls_.size(); ++i) {
    std::unique_ptr<Call>& c = calls_[i];
    if (c->cancelled) {
      c->ownerToken.reset();
      c->call = nullptr;
      if (kKeptCalls.on()) spare_.push_back(std::move(c));
      continue;
    }
    earliest = std::min(earliest, c->due);
    if (kept++ != i) calls_[kept - 1] = std::move(c);
  }
  calls_.resize(kept);
  earliest_ = earliest;
}

}  // namespace Platform
