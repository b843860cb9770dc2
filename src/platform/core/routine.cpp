/*
 * Turns each co_await in a routine into a wait recorded in its promise: the kind, the frame it
 * began and a deadline, predicate or awaited id. Whatever drives the routine reads `wait` first,
 * since fields from earlier waits are not cleared. The scheduler and owner must be set before the
 * body awaits a child.
 */
#include "platform/core/routine.h"

#include <cstdio>
#include <exception>

#include "platform/core/engine.h"
#include "platform/core/kept_blocks.h"

namespace Platform {

namespace {
const TimeState& Clock() { return Engine::Current().time(); }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return KeptBlocks::Take(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { KeptBlocks::Give(frame, size); }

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
  // Measured on the real clock, so the time scale does not stretch this wait.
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
  // Ownership of the child's frame moves to the scheduler; the parent keeps only the returned id
  // to wait on.
  return await_transform(scheduler->Start(owner, std::move(child)));
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Coroutine running) {
  // A routine that has already ended, perhaps a child that finished during Start, gives ready =
  // true, so the parent carries on without suspending.
  if (!scheduler->IsRunning(running)) return {true};
  wait = Wait::Routine;
  awaited = running.id;
  frame = Clock().frameCount;
  return {false};
}

}  // namespace Platform
