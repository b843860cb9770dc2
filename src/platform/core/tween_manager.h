#pragma once
// The engine-wide tween manager, an engine module stepped once a frame in
// OnTweens (after the delayed calls, before LateUpdate). It owns a pool of
// tween records, reused so that a running game allocates nothing per frame,
// and the list of top-level tweens to step.
//
// Rules:
//  - Tweens run on scaled time unless SetUpdate(true) was asked.
//  - A tween made during a pass first moves in the next pass.
//  - A tween whose target (its transform's game object, or the object given
//    to To/SetTarget) is destroyed is killed without any callback; inside a
//    sequence such a tween just stops being driven.
//  - Completed tweens are killed: OnComplete, then OnKill.
//
// Game code uses the Tweens shortcuts below; TweenManager is the module
// behind them (Engine::Current().Module<TweenManager>()).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/sequence.h"
#include "platform/core/tween.h"
#include "platform/core/tween_record.h"

namespace Platform {

class Transform;

class TweenManager : public EngineModule {
 public:
  TweenManager();
  ~TweenManager() override;

  void OnTweens() override;

  // Creation.
  Tween CreateTransformTween(TweenProperty property, Transform* transform, const Vector4& end, float duration,
                             int axis = 0);
  Tween CreateRotationTween(TweenProperty property, Transform* transform, const Quaternion& end, float duration);
  Tween CreateValueTween(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
                         float end, float duration);
  Tween CreateValueTween(const Object* target, std::function<Vector3()> getter,
                         std::function<void(const Vector3&)> setter, const Vector3& end, float duration);
  Tween CreateValueTween(const Object* target, std::function<Color()> getter, std::function<void(const Color&)> setter,
                         const Color& end, float duration);
  Sequence CreateSequence();

  // Control, by pool slot (the handles call these).
  TweenRecord* Find(uint32_t slot, uint64_t stamp);
  void Kill(uint32_t slot, bool complete);
  void Complete(uint32_t slot);
  void Restart(uint32_t slot);
  void Goto(uint32_t slot, double seconds, bool andPlay);
  void ApplyFrom(uint32_t slot);
  void Place(uint32_t sequence, double at, uint32_t child);
  void PlaceCallback(uint32_t sequence, double at, std::function<void()> callback);
  void Prepend(uint32_t sequence, double seconds);

  int KillTarget(const Object* target, bool complete);
  void KillAll(bool complete);
  bool IsTweening(const Object* target) const;
  size_t activeCount() const;  // top-level tweens and sequences still running
  size_t poolSize() const { return records_.size(); }
  // f(slot, stamp) for every running top-level tween whose target is
  // destroyed: the next pass kills it, so one seen twice across a pass is
  // stuck.
  template <class F>
  void ForEachOnDestroyedTarget(F&& f) const {
    for (uint32_t slot : active_) {
      const TweenRecord& r = records_[slot];
      if (r.stamp != 0 && !r.killed && r.parent == kNoTween && !r.TargetAlive()) f(slot, r.stamp);
    }
  }

 private:
  uint32_t Allocate();
  void Free(uint32_t slot);
  void Collect();  // recycles the slots of killed tweens, outside any pass
  void KillSilently(uint32_t slot);
  void KillChildren(uint32_t slot);
  void Startup(TweenRecord& r);
  void StepAll(size_t n, const TimeState& time);
  bool StepInLoop(uint32_t slot, double t);
  bool LeanStep(uint32_t slot, TweenRecord& r, double t);
  bool FirstLoopStep(uint32_t slot, TweenRecord& r, double t);
  bool WriteValue(TweenRecord& r, float eased, int64_t loop);
  void Render(uint32_t slot, double time, bool silent);
  void ApplyLoop(uint32_t slot, int64_t loop, double position, bool silent);
  void BeginLoop(uint32_t slot, int64_t loop);
  void RenderChildren(uint32_t slot, double position, bool silent);
  void SetValue(TweenRecord& r, float eased, int64_t loop);
  Vector4 ReadValue(const TweenRecord& r) const;
  bool Stopped(uint32_t slot);  // killed, or its target is gone (then killed silently)
  void Finish(uint32_t slot);

  SlotPool<TweenRecord> records_;
  SlotPool<TweenExtras> extras_;  // by slot, as records_
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // top level, in creation order
  std::vector<uint32_t> killed_;  // awaiting Collect, which runs only between passes
  bool activeDirty_ = false;      // active_ holds killed or nested entries
};

// Shortcuts. A null transform or target gives an inactive handle.
class Tweens {
 public:
  static TweenManager& Manager() { return Engine::Current().Module<TweenManager>(); }

  static Tween Move(Transform* transform, const Vector3& to, float duration);
  static Tween MoveX(Transform* transform, float to, float duration);
  static Tween MoveY(Transform* transform, float to, float duration);
  static Tween MoveZ(Transform* transform, float to, float duration);
  static Tween LocalMove(Transform* transform, const Vector3& to, float duration);
  static Tween LocalMoveX(Transform* transform, float to, float duration);
  static Tween LocalMoveY(Transform* transform, float to, float duration);
  static Tween LocalMoveZ(Transform* transform, float to, float duration);
  // Rotations take the shortest way to the target; Euler angles in degrees.
  static Tween Rotate(Transform* transform, const Vector3& toEulerDegrees, float duration);
  static Tween Rotate(Transform* transform, const Quaternion& to, float duration);
  static Tween LocalRotate(Transform* transform, const Vector3& toEulerDegrees, float duration);
  static Tween LocalRotate(Transform* transform, const Quaternion& to, float duration);
  static Tween Scale(Transform* transform, const Vector3& to, float duration);  // local scale
  static Tween Scale(Transform* transform, float to, float duration);

  // Plain values through a getter and a setter. The target is the object the
  // setter writes to: its destruction kills the tween, and Kill(target) finds it.
  static Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                  const Vector3& end, float duration);
  static Tween To(const Object* target, std::function<Color()> getter, std::function<void(const Color&)> setter,
                  const Color& end, float duration);

  static Platform::Sequence Sequence();

  // Kills every top-level tween of the target; returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const Transform* transform, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(const Object* target);
};

}  // namespace Platform
