/*
 * Places the pointer anew each frame at a rest point plus a bob toward the target. With a target,
 * Place derives the rest point from the target's canvas rectangle; without one it uses the
 * position Start recorded.
 */
#include "tutorial/tutorial_pointer.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/automation.h"

namespace Game::Scripts::Tutorial {

using Platform::Vector2;

namespace {
constexpr float kTwoPi = 6.28318531f;
}  // namespace

Vector2 TutorialPointer::Direction() const {
  switch (side) {
    case Side::Above:
      return {0, -1};
    case Side::Below:
      return {0, 1};
    case Side::Left:
      return {1, 0};
    case Side::Right:
      return {-1, 0};
  }
  return {0, -1};
}

float TutorialPointer::BobAt(float t) const {
  // A period of zero or less means no bob and avoids dividing by zero.
  if (period <= 0) return 0;
  // With travel 30 and period 0.8, the offset is 0 at t = 0, 30 at 0.4 and 0 again at 0.8.
  return travel * 0.5f * (1.0f - std::cos(kTwoPi * t / period));
}

void TutorialPointer::Start() {
  // Recorded before the first Place, which overwrites anchoredPosition with the bob included.
  if (auto* rect = GetComponent<Platform::UI::RectTransform>()) _rest = rect->anchoredPosition;
  Place();
}

void TutorialPointer::LateUpdate() { Place(); }

void TutorialPointer::Place() {
  auto* rect = GetComponent<Platform::UI::RectTransform>();
  if (!rect) return;
  Vector2 rest = _rest;
  if (Platform::UI::RectTransform* aim = target.get()) {
    const bool shown = Platform::UI::IsVisible(aim);
    if (picture && picture->activeSelf() != shown) picture->SetActive(shown);
    // The pointer's pivot is on the edge facing the target, so the gap is
    // the same whatever the pointer's size.
    const Platform::UI::Rect r = aim->canvasRect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    switch (side) {
      case Side::Above:
        // A target at y 100 with height 50 and gap 10 puts the pointer's bottom edge at 160; a
        // travel of 30 takes it down to 130.
        rect->pivot = {0.5f, 0.0f};
        rest = {centre.x, r.y + r.height + gap};
        break;
      case Side::Below:
        rect->pivot = {0.5f, 1.0f};
        rest = {centre.x, r.y - gap};
        break;
      case Side::Left:
        rect->pivot = {1.0f, 0.5f};
        rest = {r.x - gap, centre.y};
        break;
      case Side::Right:
        rect->pivot = {0.0f, 0.5f};
        rest = {r.x + r.width + gap, centre.y};
        break;
    }
  }
  rect->anchoredPosition = rest + Direction() * BobAt(Platform::Time::time());
}

}  // namespace Game::Scripts::Tutorial
