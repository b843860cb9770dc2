#pragma once
// Engine use only: the pooled state of one tween or sequence. Records live in
// fixed chunks so a reference stays valid while callbacks create new tweens.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/easing.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/tween.h"

namespace Platform {

class Transform;

// What a tween drives.
enum class TweenProperty : uint8_t {
  None,  // sequences
  Position,
  LocalPosition,
  PositionAxis,
  LocalPositionAxis,
  Rotation,
  LocalRotation,
  LocalScale,
  Float,
  Vector3,
  Color,
};

inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

// A place on a sequence's timeline: a child tween or a callback.
struct SequenceItem {
  double at = 0;
  uint32_t child = kNoTween;
  std::function<void()> callback;
};

// What a tween needs only now and then: its getters, callbacks and
// timeline. Kept apart from the record, in a pool of the same slots, so that
// a pass over the running tweens reads a few packed lines per tween.
struct TweenExtras {
  std::function<float()> getFloat;
  std::function<Vector3()> getVector3;
  std::function<void(const Vector3&)> setVector3;
  std::function<Color()> getColor;
  std::function<void(const Color&)> setColor;

  std::function<void()> onUpdate, onStepComplete, onComplete, onKill;

  // Sequences.
  std::vector<SequenceItem> items;
  double sequencePosition = -1;  // -1 before the first pass of a loop
  double lastPlacedAt = 0;
};

// The fields a frame step reads come first, in the order it reads them: the
// flags and clock, then the transform and the values it writes.
struct alignas(64) TweenRecord {
  uint64_t stamp = 0;  // 0 while the slot is free or the tween was killed
  uint32_t parent = kNoTween;
  bool isSequence = false;
  bool started = false;   // start values captured
  bool complete = false;  // reached the end of its last loop
  bool paused = false;
  bool killed = false;
  bool independent = false;  // runs on unscaled time
  bool relative = false;
  bool from = false;
  bool hasUpdate = false;  // extras->onUpdate is set

  TweenProperty property = TweenProperty::None;
  uint8_t axis = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  float duration = 0;
  float delay = 0;
  double time = 0;  // position on its own timeline, delay included
  int64_t completedLoops = 0;
  Transform* transform = nullptr;

  // The object whose destruction kills the tween silently.
  std::shared_ptr<LifeToken> targetToken;
  // The object that owns the transform a move, scale or rotation writes:
  // it kills the tween too, whatever SetTarget named instead.
  std::shared_ptr<LifeToken> writtenToken;
  Vector4 start{0}, change{0};
  Quaternion startRotation{1, 0, 0, 0}, endRotation{1, 0, 0, 0};
  // What a slerp between the two rotations works out from them alone, once
  // they are known: the end on the near side, the angle and its sine.
  Quaternion slerpTo{1, 0, 0, 0};
  float slerpAngle = 0, slerpSine = 0;
  const Object* target = nullptr;
  Vector4 end{0};
  TweenExtras* extras = nullptr;  // the slot's, for as long as the manager lives
  std::function<void(float)> setFloat;
  bool slerpLinear = false;  // the ends are so close that a slerp mixes them

  bool TargetAlive() const {
    return (!targetToken || targetToken->alive) && (!writtenToken || writtenToken->alive);
  }
  // Delay plus every loop; infinite for endless loops.
  double FullDuration() const {
    if (duration <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * loops;
  }
};

// Slots in chunks of 64 that never move: finding one is a shift and a mask,
// neighbouring slots are neighbours in memory, and growing allocates only
// when the pool is full.
template <class T>
class SlotPool {
 public:
  size_t size() const { return size_; }
  T& operator[](size_t slot) { return chunks_[slot >> kShift][slot & kMask]; }
  const T& operator[](size_t slot) const { return chunks_[slot >> kShift][slot & kMask]; }
  T& emplace_back() {
    if ((size_ >> kShift) == chunks_.size()) chunks_.push_back(std::make_unique<T[]>(kMask + 1));
    return (*this)[size_++];
  }

 private:
  static constexpr size_t kShift = 6;
  static constexpr size_t kMask = (size_t{1} << kShift) - 1;
  std::vector<std::unique_ptr<T[]>> chunks_;
  size_t size_ = 0;
};

}  // namespace Platform
