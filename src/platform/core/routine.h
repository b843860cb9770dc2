#pragma once
// Routines: C++20 coroutines owned by a component and driven by the engine
// once per frame, after Update. A routine body runs at once up to its first
// co_await; each wait resumes it in a later frame.
//
//   Routine KnifeMovement::PauseRoutine() {
//     co_await WaitForSeconds(0.5f);
//     ...
//   }
//   StartCoroutine(PauseRoutine());
//
// Awaitable: WaitForSeconds (scaled time), WaitForSecondsRealtime, NextFrame,
// WaitUntil / WaitWhile (checked once per frame), another Routine (runs as a
// child of the same owner, the parent resumes when it ends) and a Coroutine
// handle (waits for that routine to end).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace Platform {

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

// Handle to a started routine. Id 0 is "none".
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Coroutine&) const = default;
};

class Component;
class RoutineScheduler;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class Wait { None, Frame, Scaled, Real, Until, While, Routine };

  struct promise_type {
    Wait wait = Wait::None;
    double until = 0;            // Scaled / Real deadline
    uint64_t frame = 0;          // frame in which the wait began
    uint64_t awaited = 0;        // Routine: id of the routine waited for
    std::function<bool()> predicate;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;

    // Frames come from the kept blocks (kept_blocks.h): a routine started
    // for every coin cut asks the heap for nothing once they are stocked.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    struct MaybeSuspend {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    MaybeSuspend await_transform(Routine&& child);
    MaybeSuspend await_transform(Coroutine running);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

}  // namespace Platform
