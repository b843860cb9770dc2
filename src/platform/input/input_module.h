#pragma once
// The frame's input state: touches, mouse and keys.
//
// Owns: the queue of raw events a backend pushes (window events, scripted
// input) and the state the frame reads through Input.
// Listens to: nothing; the backend calls the Push* methods at any time.
// Raises: nothing; each OnInput turns the queued events into this frame's
// state before any component runs.
//
// A finger, mouse button or key changes phase at most once a frame: a touch
// that goes down and up between two frames shows Began in one frame and Ended
// in the next, so a quick tap is never lost. Events that would change a phase
// twice wait for the next frame, in order.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input_call.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

namespace Platform {

class InputModule : public EngineModule {
 public:
  static constexpr int kMouseButtons = 3;

  InputModule();

  // Backend injection. Positions are screen pixels, origin bottom left.
  void PushTouchDown(int fingerId, Vector2 screenPos, TouchType type = TouchType::Direct);
  void PushTouchMove(int fingerId, Vector2 screenPos);
  void PushTouchUp(int fingerId, Vector2 screenPos);
  void PushTouchUp(int fingerId);  // where it last was
  void PushTouchCancel(int fingerId);
  void PushMouseMove(Vector2 screenPos);
  void PushMouseDown(int button, Vector2 screenPos);
  void PushMouseUp(int button, Vector2 screenPos);
  void PushMouseScroll(Vector2 delta);
  void PushKeyDown(KeyCode key);
  void PushKeyUp(KeyCode key);
  void PushText(std::string_view utf8);
  // Lifts every finger, button and key (the window lost focus).
  void ReleaseAll();

  // Hears every call above as the backend makes it (a session recording);
  // empty for none.
  void SetCallObserver(std::function<void(const InputCall&)> observer) { observer_ = std::move(observer); }

  // Machines without a touch screen: mouse button 0 also drives touch 0.
  bool mouseAsTouch() const { return mouseAsTouch_; }
  void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
  bool touchSupported() const { return touchSupported_; }
  void SetTouchSupported(bool on) { touchSupported_ = on; }

  // Named buttons ("Fire1", "Jump", "Submit", "Cancel"): any of the keys, or
  // the mouse button when it is not negative.
  void SetButton(std::string name, std::vector<KeyCode> keys, int mouseButton = -1);

  // This frame.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  bool GetMouseButton(int button) const { return ButtonFlag(mouseHeld_, button); }
  bool GetMouseButtonDown(int button) const { return ButtonFlag(mouseDown_, button); }
  bool GetMouseButtonUp(int button) const { return ButtonFlag(mouseUp_, button); }
  bool GetKey(KeyCode key) const { return KeyFlag(keyHeld_, key); }
  bool GetKeyDown(KeyCode key) const { return KeyFlag(keyDown_, key); }
  bool GetKeyUp(KeyCode key) const { return KeyFlag(keyUp_, key); }
  bool anyKeyDown() const { return anyKeyDown_; }
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // Text typed this frame (UTF-8).
  const std::string& inputString() const { return inputString_; }

  void OnInput() override;

 private:
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp,
                    Scroll, KeyDown, KeyUp, Text };
  struct RawEvent {
    Kind kind;
    int id = 0;  // finger, mouse button or key
    Vector2 pos{0, 0};
    TouchType type = TouchType::Direct;
    bool hasPos = true;
    std::string text;
  };
  struct NamedButton {
    std::string name;
    std::vector<KeyCode> keys;
    int mouseButton;
  };
  // A channel whose events wait for the next frame: a finger, the mouse, a key.
  struct Channel {
    int device;  // 0 touch, 1 mouse, 2 key
    int id;
    bool operator==(const Channel&) const = default;
  };

  // Marks the backend's own call, so the calls it makes in turn are not heard again.
  struct Outer {
    Outer(InputModule& m, const InputCall& call);
    ~Outer();
    InputModule& module;
  };

  void BeginFrame();
  // False when the event must wait for the next frame.
  bool Apply(const RawEvent& e);
  bool ApplyTouch(const RawEvent& e);
  bool ApplyMouse(const RawEvent& e);
  bool ApplyKey(const RawEvent& e);
  static Channel ChannelOf(const RawEvent& e);
  Touch* FindTouchMutable(int fingerId);
  const NamedButton* FindButton(std::string_view name) const;
  static bool ButtonFlag(const std::array<bool, kMouseButtons>& a, int b) {
    return b >= 0 && b < kMouseButtons && a[static_cast<size_t>(b)];
  }
  static bool KeyFlag(const std::array<bool, static_cast<size_t>(KeyCode::Count)>& a, KeyCode k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < static_cast<int>(KeyCode::Count) && a[static_cast<size_t>(i)];
  }

  std::vector<RawEvent> queue_;
  std::vector<RawEvent> processing_;
  std::vector<Channel> waiting_;

  std::vector<Touch> touches_;
  Vector2 mousePosition_{0, 0};
  Vector2 scroll_{0, 0};
  std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{};
  bool anyKeyDown_ = false;
  std::string inputString_;
  std::vector<NamedButton> buttons_;

  // Tap counting: a touch that begins close to where the last one ended,
  // soon after, continues its tap count.
  double lastTapEnd_ = -1e9;
  Vector2 lastTapPos_{0, 0};
  int lastTapCount_ = 0;

  std::function<void(const InputCall&)> observer_;
  int depth_ = 0;

  bool mouseAsTouch_ = false;
  bool touchSupported_ = false;
  bool pushedMouse0Held_ = false;  // mouse-as-touch: touch 0 is down in the queue
};

}  // namespace Platform
