#include "platform/core/routine.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
const TimeState& Clock() { return Engine::Current().time(); }

SpeedUp kKeptFrames{"routine-frames", "the frame of an ended routine is kept for the next routine of its size instead of freed"};

// Blocks in steps of kGrain bytes, a shelf for each size up to the largest;
// larger frames go to the heap as they are. A shelf holds at most kShelfSize.
constexpr size_t kGrain = 64;
constexpr size_t kShelves = 16;
constexpr size_t kShelfSize = 512;
struct FrameShelves {
  FrameShelves() {
    for (auto& s : shelf) s.reserve(kShelfSize);  // a delete never grows one
  }
  std::vector<void*> shelf[kShelves];
};
// Never destroyed: a routine may be freed by a static's destructor at exit.
// What it holds stays reachable, so it is no leak.
FrameShelves& Shelves() {
  static FrameShelves* shelves = new FrameShelves;
  return *shelves;
}
// A frame's block size is written in front of it, so that delete, which the
// compiler may call without the size, knows its shelf.
constexpr size_t kHeader = alignof(std::max_align_t);
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const size_t steps = (size + kHeader + kGrain - 1) / kGrain;
  const bool shelved = kKeptFrames.on() && steps < kShelves;
  const size_t block = shelved ? steps * kGrain : size + kHeader;
  void* raw = nullptr;
  if (shelved && !Shelves().shelf[steps].empty()) {
    raw = Shelves().shelf[steps].back();
    Shelves().shelf[steps].pop_back();
  } else {
    raw = ::operator new(block);
  }
  *static_cast<size_t*>(raw) = shelved ? steps : 0;
  return static_cast<char*>(raw) + kHeader;
}

void Routine::promise_type::operator delete(void* frame) noexcept {
  if (!frame) return;
  void* raw = static_cast<char*>(frame) - kHeader;
  const size_t steps = *static_cast<size_t*>(raw);
  if (steps != 0 && Shelves().shelf[steps].size() < kShelfSize) {
    Shelves().shelf[steps].push_back(raw);
    return;
  }
  ::operator delete(raw);
}

void Routine::promise_type::unhandled_exception() {
  // Game code does not throw through routines; a throw here is a bug.
  std::fputs("fatal: exception escaped a routine\n", stderr);
  std::terminate();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = Wait::Scaled;
  until = Clock().time + static_cast<double>(w.seconds);
  frame = Clock().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = Wait::Real;
  until = Clock().realtimeSinceStartup + static_cast<double>(w.seconds);
  frame = Clock().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = Wait::Frame;
  frame = Clock().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = Wait::Until;
  predicate = std::move(w.predicate);
  frame = Clock().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  wait = Wait::While;
  predicate = std::move(w.predicate);
  frame = Clock().frameCount;
  return {};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Routine&& child) {
  return await_transform(scheduler->Start(owner, std::move(child)));
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Coroutine running) {
  if (!scheduler->IsRunning(running)) return {true};
  wait = Wait::Routine;
  awaited = running.id;
  frame = Clock().frameCount;
  return {false};
}

}  // namespace Platform
