#pragma once
// Delayed calls by name (Invoke), on scaled time, run once a frame after the
// routines. A call scheduled during a pass waits for the next pass. Each call
// has a place of its own that stays put while calls are added (a repeating
// call runs in place); the places of ended calls are kept for new ones.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace Platform {

class Component;

class DelayedCalls {
 public:
  explicit DelayedCalls(const TimeState& time) : time_(time) {}

  void Schedule(Component* owner, std::string_view name, float delay, float repeatRate,
                std::function<void()> call);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, std::string_view name) const;
  bool IsPending(const Component* owner) const;
  void Step();
  void Clear();
  // A component that may have a call here is gone: the next step looks
  // through the calls whether or not one is due.
  void OwnerGone() { mustLook_ = true; }
  size_t count() const { return calls_.size(); }
  // Grows with every call scheduled: unchanged, none was scheduled since.
  uint64_t schedules() const { return schedules_; }
  // f(owner, name, due, repeatRate) for every call still to come, in order.
  template <class F>
  void ForEachPending(F&& f) const {
    for (const auto& c : calls_)
      if (!c->cancelled) f(c->owner, c->name, c->due, c->repeatRate);
  }

 private:
  struct Call {
    const Component* owner;
    std::shared_ptr<LifeToken> ownerToken;
    std::string name;
    double due;
    float repeatRate;  // < 0: once
    uint64_t pass;     // the pass during which it was scheduled
    std::function<void()> call;
    bool cancelled = false;
  };
  const TimeState& time_;
  std::vector<std::unique_ptr<Call>> calls_;  // in the order scheduled
  std::vector<std::unique_ptr<Call>> spare_;  // places of ended calls
  uint64_t pass_ = 0;
  uint64_t schedules_ = 0;
  bool inPass_ = false;
  // No call is due before this (a bound: cancelling leaves it), and nothing
  // was cancelled and no owner went since the last step: a step before it
  // would find nothing to run or drop.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  double earliest_ = kNever;
  bool mustLook_ = false;
};

}  // namespace Platform
