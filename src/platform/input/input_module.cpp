/*
 * Queues raw input as the backend reports it and turns it, in OnInput, into the per-frame state
 * that queries read. The Push methods change no queried state: they tell the observer and append
 * events. OnInput first clears the last frame's edges, then applies the queue in order. An event
 * that would hide an edge of the same finger, key or button goes back into the queue, and later
 * events of its channel wait behind it. Mouse button 0 can also drive a touch with finger id 0.
 */
#include "platform/input/input_module.h"

#include <algorithm>

#include "platform/core/time.h"

namespace Platform {

namespace {
// A touch continues a series of taps when it starts within both limits, measured from the last
// ended touch; the limits themselves still count.
constexpr double kMultiTapSeconds = 0.4;
constexpr float kMultiTapPixels = 40.0f;

// A press or release of one key or mouse button. False when it must wait for
// the next frame, so that a press and its release in one frame are both seen.
bool ApplyPress(bool press, bool& held, bool& down, bool& up) {
  if (press) {
    if (held) return true;  // auto-repeat
    // Already released in this frame: the new press waits, so down and up are not both set for one
    // key.
    if (up) return false;
    held = down = true;
    return true;
  }
  // Releasing what is not held uses the event up without an up edge.
  if (!held) return true;
  if (down) return false;
  held = false;
  up = true;
  return true;
}
}  // namespace

InputModule::InputModule() {
  // Both queues get the same room because OnInput swaps them each pass.
  queue_.reserve(64);
  processing_.reserve(64);
  waiting_.reserve(16);
  touches_.reserve(10);
  inputString_.reserve(32);
  SetButton("Fire1", {KeyCode::LeftControl}, 0);
  SetButton("Fire2", {KeyCode::LeftShift}, 1);
  SetButton("Jump", {KeyCode::Space});
  SetButton("Submit", {KeyCode::Return, KeyCode::Space});
  SetButton("Cancel", {KeyCode::Escape});
}

// ---- Injection -------------------------------------------------------------

// Only the backend's own call is observed: the pushes it makes in turn (the
// mouse's touch, the releases of ReleaseAll) follow from it on replay.
InputModule::Outer::Outer(InputModule& m, const InputCall& call) : module(m) {
  // Tested before the depth goes up, so the outermost call still sees 0 and the pushes nested in
  // it see 1 or more.
  if (module.observer_ && module.depth_ == 0) module.observer_(call);
  ++module.depth_;
}
// Runs when the push returns, so the guard has to be a named local; a temporary would be gone
// before the nested pushes.
InputModule::Outer::~Outer() { --module.depth_; }

void InputModule::PushTouchDown(int fingerId, Vector2 screenPos, TouchType type) {
  const Outer outer(*this, {InputCall::Kind::TouchDown, fingerId, screenPos, type, {}});
  queue_.push_back({Kind::TouchDown, fingerId, screenPos, type, true, {}});
}
void InputModule::PushTouchMove(int fingerId, Vector2 screenPos) {
  const Outer outer(*this, {InputCall::Kind::TouchMove, fingerId, screenPos, TouchType::Direct, {}});
  queue_.push_back({Kind::TouchMove, fingerId, screenPos, TouchType::Direct, true, {}});
}
void InputModule::PushTouchUp(int fingerId, Vector2 screenPos) {
  const Outer outer(*this, {InputCall::Kind::TouchUp, fingerId, screenPos, TouchType::Direct, {}});
  queue_.push_back({Kind::TouchUp, fingerId, screenPos, TouchType::Direct, true, {}});
}
void InputModule::PushTouchUp(int fingerId) {
  const Outer outer(*this, {InputCall::Kind::TouchUpHere, fingerId, {0, 0}, TouchType::Direct, {}});
  // hasPos is false, so ApplyTouch ignores the {0, 0} and ends the touch at its last position.
  queue_.push_back({Kind::TouchUp, fingerId, {0, 0}, TouchType::Direct, false, {}});
}
void InputModule::PushTouchCancel(int fingerId) {
  const Outer outer(*this, {InputCall::Kind::TouchCancel, fingerId, {0, 0}, TouchType::Direct, {}});
  queue_.push_back({Kind::TouchCancel, fingerId, {0, 0}, TouchType::Direct, false, {}});
}

void InputModule::PushMouseMove(Vector2 screenPos) {
  const Outer outer(*this, {InputCall::Kind::MouseMove, 0, screenPos, TouchType::Direct, {}});
  queue_.push_back({Kind::MouseMove, 0, screenPos, TouchType::Direct, true, {}});
  // pushedMouse0Held_ follows what was pushed, not what OnInput has applied, so a drag queued
  // together with its press still moves the touch.
  if (mouseAsTouch_ && pushedMouse0Held_) PushTouchMove(0, screenPos);
}
void InputModule::PushMouseDown(int button, Vector2 screenPos) {
  const Outer outer(*this, {InputCall::Kind::MouseDown, button, screenPos, TouchType::Direct, {}});
  // The move goes first so that the pointer is already in place when the button changes. Both
  // share the mouse channel, which keeps this order even if they have to wait.
  queue_.push_back({Kind::MouseMove, 0, screenPos, TouchType::Direct, true, {}});
  queue_.push_back({Kind::MouseDown, button, screenPos, TouchType::Direct, true, {}});
  // A repeated press of button 0 starts no second touch.
  if (mouseAsTouch_ && button == 0 && !pushedMouse0Held_) {
    pushedMouse0Held_ = true;
    PushTouchDown(0, screenPos, TouchType::Indirect);
  }
}
void InputModule::PushMouseUp(int button, Vector2 screenPos) {
  const Outer outer(*this, {InputCall::Kind::MouseUp, button, screenPos, TouchType::Direct, {}});
  queue_.push_back({Kind::MouseMove, 0, screenPos, TouchType::Direct, true, {}});
  queue_.push_back({Kind::MouseUp, button, screenPos, TouchType::Direct, true, {}});
  // mouseAsTouch_ is not asked here: a touch begun while it was on must still end after it is
  // switched off.
  if (button == 0 && pushedMouse0Held_) {
    pushedMouse0Held_ = false;
    PushTouchUp(0, screenPos);
  }
}
void InputModule::PushMouseScroll(Vector2 delta) {
  const Outer outer(*this, {InputCall::Kind::Scroll, 0, delta, TouchType::Direct, {}});
  queue_.push_back({Kind::Scroll, 0, delta, TouchType::Direct, true, {}});
}
void InputModule::PushKeyDown(KeyCode key) {
  const Outer outer(*this, {InputCall::Kind::KeyDown, static_cast<int>(key), {0, 0}, TouchType::Direct, {}});
  queue_.push_back({Kind::KeyDown, static_cast<int>(key), {0, 0}, TouchType::Direct, false, {}});
}
void InputModule::PushKeyUp(KeyCode key) {
  const Outer outer(*this, {InputCall::Kind::KeyUp, static_cast<int>(key), {0, 0}, TouchType::Direct, {}});
  queue_.push_back({Kind::KeyUp, static_cast<int>(key), {0, 0}, TouchType::Direct, false, {}});
}
void InputModule::PushText(std::string_view utf8) {
  // Does the guard's test by hand, so the string for the observer is copied only when there is
  // one. Nothing is pushed from here in turn, so the depth can stay as it is.
  if (observer_ && depth_ == 0) observer_({InputCall::Kind::Text, 0, {0, 0}, TouchType::Direct, std::string(utf8)});
  queue_.push_back({Kind::Text, 0, {0, 0}, TouchType::Direct, false, std::string(utf8)});
}

void InputModule::ReleaseAll() {
  const Outer outer(*this, {InputCall::Kind::ReleaseAll, 0, {0, 0}, TouchType::Direct, {}});
  // If finger 0 is the mouse's touch, PushMouseUp below queues a release for it as well. That
  // release waits behind the cancel for one frame, finds the touch gone and is dropped.
  for (const Touch& t : touches_) PushTouchCancel(t.fingerId);
  for (int b = 0; b < kMouseButtons; ++b)
    if (mouseHeld_[static_cast<size_t>(b)]) PushMouseUp(b, mousePosition_);
  // Starts at 1 because ApplyKey ignores key 0.
  for (size_t k = 1; k < kKeys; ++k)
    if (keyHeld_[k]) PushKeyUp(static_cast<KeyCode>(k));
}

void InputModule::SetButton(std::string name, std::vector<KeyCode> keys, int mouseButton) {
  // A known name has its binding replaced, so calling this again with "Jump" rebinds it rather
  // than adding a second entry that FindButton would not reach.
  for (auto& b : buttons_)
    if (b.name == name) {
      b.keys = std::move(keys);
      b.mouseButton = mouseButton;
      return;
    }
  buttons_.push_back({std::move(name), std::move(keys), mouseButton});
}

// ---- Frame -----------------------------------------------------------------

void InputModule::OnInput() {
  BeginFrame();
  // After the swap, events that must wait can go into queue_ while the loop reads processing_.
  // They land ahead of whatever is pushed before the next pass, so they keep their turn.
  std::swap(queue_, processing_);
  queue_.clear();
  waiting_.clear();
  for (RawEvent& e : processing_) {
    const Channel ch = ChannelOf(e);
    const bool blocked = std::find(waiting_.begin(), waiting_.end(), ch) != waiting_.end();
    // Press, release and press of one key in a single frame take three: the first shows down, the
    // second up, the third down again. The release fails and blocks its channel, so the second
    // press cannot overtake it.
    if (blocked || !Apply(e)) {
      if (!blocked) waiting_.push_back(ch);
      queue_.push_back(std::move(e));
    }
  }
  processing_.clear();
}

void InputModule::BeginFrame() {
  const double now = Time::realtimeAsDouble();
  // Has to run before the erase below, which removes the ended touches. Cancelled ones do not
  // count as taps. The time noted is that of this frame, the one after the release was applied.
  for (const Touch& t : touches_)
    if (t.phase == TouchPhase::Ended) {
      lastTapEnd_ = now;
      lastTapPos_ = t.position;
      lastTapCount_ = t.tapCount;
    }
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  const float dt = Time::unscaledDeltaTime();
  for (Touch& t : touches_) {
    // This also takes a touch out of Began, which lets a release held back in the last frame go
    // through.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
    t.deltaTime = dt;
  }
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keyDown_.fill(false);
  keyUp_.fill(false);
  anyKeyDown_ = false;
  scroll_ = {0, 0};
  inputString_.clear();
}

// Events wait only for earlier ones of the same channel. Each finger and each key has its own, so
// one held-back key does not delay another; the whole mouse shares one, so a later move cannot
// shift the pointer before a waiting click.
InputModule::Channel InputModule::ChannelOf(const RawEvent& e) {
  switch (e.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
      return {0, e.id};
    case Kind::KeyDown:
    case Kind::KeyUp:
      return {2, e.id};
    case Kind::Text:
      return {3, 0};
    default:
      return {1, 0};
  }
}

// True means the event is used up, even if it had no effect; false asks OnInput to offer it again
// next frame.
bool InputModule::Apply(const RawEvent& e) {
  switch (e.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
      return ApplyTouch(e);
    case Kind::KeyDown:
    case Kind::KeyUp:
      return ApplyKey(e);
    case Kind::Text:
      inputString_ += e.text;
      return true;
    default:
      return ApplyMouse(e);
  }
}

bool InputModule::ApplyTouch(const RawEvent& e) {
  Touch* t = FindTouchMutable(e.id);
  // A finished touch stays in the list until the next BeginFrame, so that queries can see its last
  // phase for a frame.
  const bool finished = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
  switch (e.kind) {
    case Kind::TouchDown: {
      if (finished) return false;  // a new touch of this finger starts next frame
      if (t) return true;          // already down
      Touch n;
      n.fingerId = e.id;
      n.position = n.rawPosition = e.pos;
      n.deltaTime = Time::unscaledDeltaTime();
      n.phase = TouchPhase::Began;
      n.type = e.type;
      // After a single tap that ended at (100, 100), a touch at (130, 100) 0.2 s later is 30
      // pixels away and gets tapCount 2; one at (150, 100) is 50 pixels away and starts again at
      // 1.
      const bool near = glm::length(e.pos - lastTapPos_) <= kMultiTapPixels;
      n.tapCount = (near && Time::realtimeAsDouble() - lastTapEnd_ <= kMultiTapSeconds)
                       ? lastTapCount_ + 1
                       : 1;
      touches_.push_back(n);
      return true;
    }
    case Kind::TouchMove:
      if (!t) return true;
      if (finished) return false;
      // Adds up over the frame: moves from x 10 to 14 and then 20 give 4 + 6 = 10.
      t->deltaPosition += e.pos - t->position;
      t->position = t->rawPosition = e.pos;
      // A touch that began in this frame keeps Began although it moved, or its start would go
      // unseen.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    case Kind::TouchUp:
    case Kind::TouchCancel:
      if (!t) return true;
      // The end waits until Began has been visible for a frame. A second end of the same touch
      // waits too, then finds no touch and is dropped.
      if (t->phase == TouchPhase::Began || finished) return false;
      if (e.hasPos) {
        t->deltaPosition += e.pos - t->position;
        t->position = t->rawPosition = e.pos;
      }
      t->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    default:
      return true;
  }
}

bool InputModule::ApplyMouse(const RawEvent& e) {
  if (e.kind == Kind::MouseMove) {
    mousePosition_ = e.pos;
    return true;
  }
  if (e.kind == Kind::Scroll) {
    scroll_ += e.pos;
    return true;
  }
  // Unknown buttons are used up here, since the id indexes the arrays below.
  if (e.id < 0 || e.id >= kMouseButtons) return true;
  const auto b = static_cast<size_t>(e.id);
  return ApplyPress(e.kind == Kind::MouseDown, mouseHeld_[b], mouseDown_[b], mouseUp_[b]);
}

bool InputModule::ApplyKey(const RawEvent& e) {
  if (e.id <= 0 || e.id >= static_cast<int>(kKeys)) return true;
  const auto k = static_cast<size_t>(e.id);
  // Read before ApplyPress changes it, so auto-repeat of a held key does not raise anyKeyDown_.
  // Mouse buttons do not raise it either.
  const bool wasHeld = keyHeld_[k];
  if (!ApplyPress(e.kind == Kind::KeyDown, keyHeld_[k], keyDown_[k], keyUp_[k])) return false;
  if (e.kind == Kind::KeyDown && !wasHeld) anyKeyDown_ = true;
  return true;
}

// ---- Queries ---------------------------------------------------------------

Touch* InputModule::FindTouchMutable(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

const Touch* InputModule::FindTouch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

const InputModule::NamedButton* InputModule::FindButton(std::string_view name) const {
  for (const auto& b : buttons_)
    if (b.name == name) return &b;
  return nullptr;
}

bool InputModule::GetButton(std::string_view name) const {
  const NamedButton* b = FindButton(name);
  if (!b) return false;
  if (GetMouseButton(b->mouseButton)) return true;
  return std::any_of(b->keys.begin(), b->keys.end(), [&](KeyCode k) { return GetKey(k); });
}

// Each bound key counts by itself: with Return held, pressing Space gives "Submit" another down
// edge.
bool InputModule::GetButtonDown(std::string_view name) const {
  const NamedButton* b = FindButton(name);
  if (!b) return false;
  if (GetMouseButtonDown(b->mouseButton)) return true;
  return std::any_of(b->keys.begin(), b->keys.end(), [&](KeyCode k) { return GetKeyDown(k); });
}

bool InputModule::GetButtonUp(std::string_view name) const {
  const NamedButton* b = FindButton(name);
  if (!b) return false;
  if (GetMouseButtonUp(b->mouseButton)) return true;
  return std::any_of(b->keys.begin(), b->keys.end(), [&](KeyCode k) { return GetKeyUp(k); });
}

}  // namespace Platform
