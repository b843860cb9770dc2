/*
 * Keeps a list of coroutine frames and resumes each one whose wait is over. Start lists a routine
 * and runs it to its first wait; from then on Step tests it with Ready and hands it to Resume.
 * Stopping only marks an entry and frees its frame, while removal from the list is left to
 * Compact, so indexes hold while bodies run.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kKeptEntries{"routine-entries", "a routine's entry is kept for the next routine instead of freed"};
SpeedUp kOwnersOnly{"routine-stops", "stopping a component's routines looks through them only if it ever had one"};
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Ids go on counting from where they were, so a Coroutine from before the clear matches no later
// routine.
void RoutineScheduler::Clear() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
  entries_.clear();
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  // From here the scheduler owns the frame and has to destroy it.
  Routine::Handle h = routine.Release();
  h.promise().scheduler = this;
  h.promise().owner = owner;
  std::unique_ptr<Entry> e;
  if (!spare_.empty() && kKeptEntries.on()) {
    e = std::move(spare_.back());
    spare_.pop_back();
    *e = Entry{};
  } else {
    e = std::make_unique<Entry>();
  }
  e->id = nextId_++;
  e->owner = owner;
  if (owner) owner->everHadRoutine_ = true;
  e->ownerToken = owner ? owner->lifeToken() : nullptr;
  e->handle = h;
  const uint64_t id = e->id;
  entries_.push_back(std::move(e));
  Resume(entries_.size() - 1);  // the body runs at once up to its first wait
  return Coroutine{id};
}

void RoutineScheduler::Resume(size_t index) {
  Entry* e = entries_[index].get();
  e->running = true;
  ++depth_;
  e->handle.resume();
  --depth_;
  // The body may have grown entries_, but the index still fits, as Step compacts only at depth 0.
  e = entries_[index].get();
  e->running = false;
  if (e->handle.done() || e->stopped) {
    e->handle.destroy();
    e->handle = {};
    // A routine that ran to its end is marked like a stopped one, so count and Compact need test
    // one flag only.
    e->stopped = true;
    dirty_ = true;
  }
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
  for (auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

void RoutineScheduler::Stop(Coroutine c) {
  Entry* e = Find(c.id);
  if (!e || e->stopped) return;
  e->stopped = true;
  dirty_ = true;
  // A frame can't be destroyed while its body runs: a routine that stops itself is only marked,
  // and Resume destroys it once it suspends.
  if (!e->running && e->handle) {
    e->handle.destroy();
    e->handle = {};
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  // Every destroyed or hidden component asks: most never started one.
  if (owner && !owner->everHadRoutine_ && kOwnersOnly.on()) return;
  // A null owner matches the routines started without one.
  for (auto& e : entries_) {
    if (e->owner != owner || e->stopped) continue;
    e->stopped = true;
    dirty_ = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

bool RoutineScheduler::IsRunning(Coroutine c) const {
  const Entry* e = Find(c.id);
  return e && !e->stopped && e->handle && !e->handle.done();
}

size_t RoutineScheduler::count() const {
  size_t n = 0;
  for (auto& e : entries_) n += !e->stopped;
  return n;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
  if (time_.frameCount <= p.frame) return false;  // never twice in one frame
  switch (p.wait) {
    case Routine::Wait::None:
    case Routine::Wait::Frame: return true;
    case Routine::Wait::Scaled: return time_.time >= p.until;
    case Routine::Wait::Real: return time_.realtimeSinceStartup >= p.until;
    case Routine::Wait::Until: return !p.predicate || p.predicate();
    case Routine::Wait::While: return !p.predicate || !p.predicate();
    // Goes on whether the awaited routine finished, was stopped or has left the list.
    case Routine::Wait::Routine: return !IsRunning(Coroutine{p.awaited});
  }
  return true;
}

void RoutineScheduler::Step() {
  // Routines started during the pass lie beyond n: they already ran to their first wait.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || e->running || !e->handle) continue;
    if (e->ownerToken && !e->ownerToken->alive) {
      Stop(Coroutine{e->id});
      continue;
    }
    if (Ready(e->handle.promise())) Resume(i);
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  if (!kKeptEntries.on()) {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
    dirty_ = false;
    return;
  }
  // The order of the rest stays; the ended ones wait for the next Start.
  size_t kept = 0;
  // With A, B, C listed and B ended, B goes to spare_, C moves from 2 to 1, and the list is cut to
  // 2.
  for (size_t i = 0; i < entries_.size(); ++i) {
    std::unique_ptr<Entry>& e = entries_[i];
    if (e->stopped && !e->running) {
      // A spare entry still holding the token would raise the use count that Scene::Reuse compares
      // with the built one, and so block the copy's return.
      e->ownerToken.reset();
      spare_.push_back(std::move(e));
    } else if (kept++ != i) {
      entries_[kept - 1] = std::move(e);
    }
  }
  entries_.resize(kept);
  dirty_ = false;
}

}  // namespace Platform
