/*
 * Turns scripted taps, holds and key presses into events for the input module. Pointer actions all
 * pass through Down and Up, which share down_ and at_ so that presses and releases stay paired.
 * Named elements are first checked by Target, which refuses any that a real pointer could not
 * reach. A timed hold is released from OnEndOfFrame.
 */
#include "platform/backends/headless/scripted_input.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/speed_up.h"
#include "platform/core/time.h"
#include "platform/input/input_module.h"
#include "platform/ui/automation.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"

namespace Platform::Headless {

namespace {

SpeedUp kOneWalk{"free-point-walk",
                 "a free point is sought among one walk's raycast targets, not by a raycast per grid cell"};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string Describe(GameObject* go) {
  if (const auto* rt = go->GetComponent<UI::RectTransform>())
    if (!rt->automationName.empty()) return Quoted(rt->automationName);
  return "object " + Quoted(go->name());
}

}  // namespace

ScriptedInput::ScriptedInput() {
  // Make sure the input and UI modules run before anything reads them.
  UI::EventSystem::current();
  input().SetMouseAsTouch(true);
}

InputModule& ScriptedInput::input() const { return Engine::Current().Module<InputModule>(); }

Vector2 ScriptedInput::ToScreen(Vector2 n) {
  const auto w = static_cast<float>(Screen::width());
  const auto h = static_cast<float>(Screen::height());
  // Flips y between the two origins: on a 1080 x 1920 screen, (0.5, 0.25) becomes (540, 1440).
  return {n.x * w, (1.0f - n.y) * h};
}

void ScriptedInput::Down(Vector2 screenPos) {
  at_ = screenPos;
  // A pointer already down only moves, so one touch never gets two button presses.
  if (down_) {
    input().PushMouseMove(screenPos);
    return;
  }
  down_ = true;
  input().PushMouseDown(0, screenPos);
}

void ScriptedInput::Up() {
  if (!down_) return;
  down_ = false;
  // Every lift cancels the pending timed release, so an old deadline cannot end a later touch
  // early.
  holdUntil_.reset();
  // Releases at the last position given to Down, since Up receives none of its own.
  input().PushMouseUp(0, at_);
}

void ScriptedInput::Tap(Vector2 normalised) { TapScreen(ToScreen(normalised)); }

void ScriptedInput::TapScreen(Vector2 screenPos) {
  Up();  // a tap lifts whatever was held first
  Down(screenPos);
  Up();
}

void ScriptedInput::Press(Vector2 normalised) { Down(ToScreen(normalised)); }
void ScriptedInput::Release() { Up(); }

// Runs its checks from the cheapest cause to the raycast, so the message names the first obstacle
// found. screenPos is written before the raycast, so callers should use it only on success.
InputResult ScriptedInput::Target(std::string_view name, Vector2& screenPos) {
  UI::RectTransform* rt = UI::FindByAutomationName(name);
  if (!rt) return InputResult::Fail("no UI element named " + Quoted(name));
  if (!UI::IsVisible(rt)) return InputResult::Fail("UI element " + Quoted(name) + " is hidden");
  if (!UI::IsInteractable(rt))
    return InputResult::Fail("UI element " + Quoted(name) + " is not interactable");
  const UI::Rect r = rt->screenRect();
  if (r.width <= 0 || r.height <= 0)
    return InputResult::Fail("UI element " + Quoted(name) + " has no area on screen");
  screenPos = r.center();
  GameObject* hit = UI::EventSystem::current().RaycastAt(screenPos);
  if (!hit) return InputResult::Fail("UI element " + Quoted(name) + " does not catch the pointer");
  // A hit on something beneath the element in the hierarchy, such as a button's label, counts as
  // reaching it. Any other hit means the centre is covered.
  if (!hit->transform()->IsChildOf(rt->transform()))
    return InputResult::Fail("UI element " + Quoted(name) + " is covered by " + Describe(hit));
  return {};
}

InputResult ScriptedInput::Click(std::string_view name) {
  Vector2 pos;
  if (InputResult r = Target(name, pos); !r) return r;
  TapScreen(pos);
  return {};
}

InputResult ScriptedInput::Hold(std::string_view name, float seconds) {
  Vector2 pos;
  if (InputResult r = Target(name, pos); !r) return r;
  // Lifting first makes this a fresh press on the element rather than a drag from the old
  // position, and clears an earlier deadline before the new one is set.
  Up();
  Down(pos);
  // A negative duration counts as zero, so the release comes at the next end of frame.
  holdUntil_ = Time::realtimeAsDouble() + std::max(0.0f, seconds);
  return {};
}

InputResult ScriptedInput::Key(std::string_view keyName) {
  const auto key = KeyCodeFromName(keyName);
  // An unknown name fails before any event is queued, so no key is left half pressed.
  if (!key) return InputResult::Fail("unknown key " + Quoted(keyName));
  input().PushKeyDown(*key);
  input().PushKeyUp(*key);
  return {};
}

namespace {

struct TapCell {
  Vector2 n;
  float distance;
};

// The centres of a 9 x 16 grid over the screen, nearest the middle first
// (ties in reading order): made once, a bot taps four times a second.
const std::vector<TapCell>& CellsFromTheMiddle() {
  static const std::vector<TapCell> cells = [] {
    constexpr int kColumns = 9, kRows = 16;
    std::vector<TapCell> made;
    made.reserve(kColumns * kRows);
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kColumns; ++col) {
        // The half steps give cell centres. Column 4 of 9 lies at 0.5, while rows 7 and 8 of 16
        // lie at 0.46875 and 0.53125, equally far from the middle; row 7 is tried first.
        const Vector2 n{(col + 0.5f) / kColumns, (row + 0.5f) / kRows};
        made.push_back({n, glm::length(n - Vector2(0.5f, 0.5f))});
      }
    // The sort must be stable to keep tied cells in the order the loops made them.
    std::stable_sort(made.begin(), made.end(),
                     [](const TapCell& a, const TapCell& b) { return a.distance < b.distance; });
    return made;
  }();
  return cells;
}

}  // namespace

std::optional<Vector2> ScriptedInput::FreePoint() const {
  // Both branches try the same cells in the same order and differ only in how a cell is tested.
  if (kOneWalk.on()) {
    // Nothing changes between the cells of one search, so the targets one
    // walk finds answer for all of them.
    UI::CollectRaycastTargets(targets_, canvases_);
    for (const TapCell& c : CellsFromTheMiddle())
      if (!Caught(ToScreen(c.n))) return c.n;
    return std::nullopt;
  }
  UI::EventSystem& events = UI::EventSystem::current();
  for (const TapCell& c : CellsFromTheMiddle())
    if (!events.RaycastAt(ToScreen(c.n))) return c.n;
  return std::nullopt;
}

bool ScriptedInput::Caught(Vector2 screenPos) const {
  // Only whether some target catches the point matters, not which is on top, so the list may be
  // reordered freely.
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (!targets_[i].Catches(screenPos)) continue;
    // Neighbouring cells are mostly caught by the same element: ask it first.
    std::swap(targets_[i], targets_[0]);
    return true;
  }
  return false;
}

InputResult ScriptedInput::TapFree() {
  const auto p = FreePoint();
  if (!p) return InputResult::Fail("no point of the screen is free of UI");
  Tap(*p);
  return {};
}

void ScriptedInput::OnEndOfFrame() {
  // The tiny allowance keeps rounding in the sum of start time and duration from delaying the
  // release by a frame.
  if (holdUntil_ && Time::realtimeAsDouble() + 1e-9 >= *holdUntil_) Up();
}

}  // namespace Platform::Headless
