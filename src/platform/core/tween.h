#pragma once
// A handle to a running tween or sequence. Handles are small values holding a
// pool slot and the stamp the slot had when the tween was made: once the
// tween completes or is killed the stamp changes, so an old handle reads as
// inactive and every call on it does nothing. Setters return the handle for
// chaining:
//
//   Tweens::Move(transform, to, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//
// Configure a tween (delay, loops, ease, From) before it first moves and
// before adding it to a sequence; a tween inside a sequence is driven by the
// sequence and its own Play/Pause/Kill calls are ignored.
#include <cstdint>
#include <functional>

#include "platform/core/easing.h"

namespace Platform {

class Object;
struct TweenRecord;

enum class LoopType : uint8_t {
  Restart,      // every loop plays start -> end
  Yoyo,         // every other loop plays back end -> start
  Incremental,  // every loop continues from where the last one ended
};

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;   // not yet completed or killed
  bool IsPlaying() const;  // active and not paused
  float Duration(bool includeLoops = true) const;  // without the delay; -1 for ever
  float Elapsed() const;                           // since the start, delay included
  int CompletedLoops() const;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  Tween& SetUpdate(bool independentOfTimeScale);
  Tween& SetRelative(bool relative = true);  // the end value is an offset from the start
  // Plays from the given value to the current one; the target jumps there at
  // once. Call SetRelative before From when both are wanted.
  Tween& From();
  Tween& SetTarget(const Object* target);  // for kill by target and the alive check

  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);  // after every loop
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  void Pause();
  void Play();
  void TogglePause();
  // complete = true jumps to the end first (OnComplete runs, then OnKill).
  void Kill(bool complete = false);
  void Complete();
  void Restart();
  void Goto(float seconds, bool andPlay = false);

  bool operator==(const Tween& o) const { return slot_ == o.slot_ && stamp_ == o.stamp_; }

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(uint32_t slot, uint64_t stamp) : slot_(slot), stamp_(stamp) {}
  TweenRecord* Record() const;  // null once the tween is gone

  uint32_t slot_ = 0;
  uint64_t stamp_ = 0;
};

}  // namespace Platform
