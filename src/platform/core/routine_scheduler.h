#pragma once
// Runs the routines of every component, once a frame after Update.
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace Platform {

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();

  Coroutine Start(Component* owner, Routine routine);
  void Stop(Coroutine c);
  void StopAll(const Component* owner);
  bool IsRunning(Coroutine c) const;
  void Step();  // one pass: resume every routine whose wait is over
  size_t count() const;
  // Grows with every routine started: unchanged, no routine began since.
  uint64_t starts() const { return nextId_; }
  void Clear();
  // f(owner, wait, until) for every routine still waiting, in start order.
  template <class F>
  void ForEachWaiting(F&& f) const {
    for (const auto& e : entries_)
      if (!e->stopped && e->handle) f(e->owner, e->handle.promise().wait, e->handle.promise().until);
  }
  // f(id) for every routine not stopped yet whose owner is destroyed: the
  // next Step stops it, so one seen twice across a Step is stuck.
  template <class F>
  void ForEachOnDestroyedOwner(F&& f) const {
    for (const auto& e : entries_)
      if (!e->stopped && e->ownerToken && !e->ownerToken->alive) f(e->id);
  }

 private:
  struct Entry {
    uint64_t id;
    Component* owner;
    std::shared_ptr<LifeToken> ownerToken;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };
  bool Ready(const Routine::promise_type& p) const;
  void Resume(size_t index);
  void Compact();
  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;

  const TimeState& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spare_;  // entries of ended routines, for the next Start
  uint64_t nextId_ = 1;
  bool dirty_ = false;
  int depth_ = 0;
};

}  // namespace Platform
