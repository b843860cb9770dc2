#include "platform/core/delayed_calls.h"

#include <algorithm>

#include "platform/core/component.h"

namespace Platform {

void DelayedCalls::Schedule(Component* owner, std::string_view name, float delay, float repeatRate,
                            std::function<void()> call) {
  Call c;
  c.owner = owner;
  if (owner) owner->everInvoked_ = true;
  c.ownerToken = owner ? owner->lifeToken() : nullptr;
  c.name = std::string(name);
  c.due = time_.time + std::max(0.0f, delay);
  c.repeatRate = repeatRate;
  c.pass = pass_;  // during a pass this is the current one: it waits for the next
  c.call = std::move(call);
  calls_.push_back(std::move(c));
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
  for (auto& c : calls_)
    if (c.owner == owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component* owner) {
  // Every destroyed component asks: most never scheduled anything.
  if (owner && !owner->everInvoked_) return;
  for (auto& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view name) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == owner && c.name == name) return true;
  return false;
}

bool DelayedCalls::IsPending(const Component* owner) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == owner) return true;
  return false;
}

void DelayedCalls::Step() {
  ++pass_;
  inPass_ = true;
  // Calls scheduled by a call land at the back with pass == pass_ and wait.
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].cancelled || calls_[i].pass >= pass_) continue;
    if (calls_[i].ownerToken && !calls_[i].ownerToken->alive) {
      calls_[i].cancelled = true;
      continue;
    }
    if (calls_[i].due > time_.time) continue;
    if (calls_[i].repeatRate < 0) {
      calls_[i].cancelled = true;
      std::function<void()> fn = std::move(calls_[i].call);
      if (fn) fn();
      continue;
    }
    // A repeating call runs in place, not from a copy (a copy may allocate
    // every time): the deque keeps it where it is while calls are added, and
    // cancelling only marks it until the pass ends.
    calls_[i].due += std::max(calls_[i].repeatRate, 1e-4f);
    if (calls_[i].call) calls_[i].call();
  }
  inPass_ = false;
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace Platform
