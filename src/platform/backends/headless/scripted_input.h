#pragma once
// Input for headless runs: what the automation script's pointer lines do.
// The pointer is mouse button 0 with the mouse also driving touch 0, so the
// game sees it both as a mouse and as a touch, as on a desktop.
//
// Owns: the pending release of a held element, and FreePoint's scratch lists. Listens to: the end of each
// frame, to lift a hold when its time is up. Raises: nothing; it pushes
// events into the InputModule, which applies them in the next frame.
//
// Normalised coordinates run 0..1 from the TOP LEFT of the screen; the
// engine's screen pixels have their origin at the bottom left.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/ui/ui_raycast.h"

namespace Platform {
class InputModule;
}

namespace Platform::Headless {

struct InputResult {
  bool ok = true;
  std::string message;  // why it failed, naming the element
  explicit operator bool() const { return ok; }
  static InputResult Fail(std::string m) { return {false, std::move(m)}; }
};

class ScriptedInput : public EngineModule {
 public:
  ScriptedInput();

  static Vector2 ToScreen(Vector2 normalisedFromTopLeft);

  // A touch that begins in the next frame and ends in the one after.
  void Tap(Vector2 normalised);
  void TapScreen(Vector2 screenPos);
  // A touch held down (moved there if already down) / lifted.
  void Press(Vector2 normalised);
  void Release();
  bool pressed() const { return down_; }

  // A full click at the centre of the named element: down one frame, up the next.
  InputResult Click(std::string_view automationName);
  // Down on the element now, up once `seconds` of real time have passed.
  InputResult Hold(std::string_view automationName, float seconds);
  bool holding() const { return holdUntil_.has_value(); }
  // Key K pressed in the next frame (released in the one after).
  InputResult Key(std::string_view keyName);

  // A point of the play area (normalised) that no UI element catches,
  // searched on a coarse grid from the middle of the screen outwards.
  std::optional<Vector2> FreePoint() const;
  // Tap at FreePoint(); fails when the UI covers the whole grid.
  InputResult TapFree();

  // Where a click on the element would land (screen pixels), or why it cannot.
  static InputResult Target(std::string_view automationName, Vector2& screenPos);

  void OnEndOfFrame() override;

 private:
  InputModule& input() const;
  void Down(Vector2 screenPos);
  void Up();
  // Whether one of targets_ catches the point (the one that does moves first).
  bool Caught(Vector2 screenPos) const;

  bool down_ = false;
  Vector2 at_{0, 0};
  std::optional<double> holdUntil_;
  // FreePoint's lists, kept for their capacity.
  mutable std::vector<UI::UIRaycastTarget> targets_;
  mutable std::vector<UI::Canvas*> canvases_;
};

}  // namespace Platform::Headless
