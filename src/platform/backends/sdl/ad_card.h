#pragma once
// The simulated network's advertisement as a player sees it in a window: a
// full-screen card ("Advertisement", the kind, a countdown ring) with a
// "Skip" button while it runs and a "Close" button once its time is over.
// The card sits over everything, game and interface, and while it is up it
// takes every click (the window hands pointer presses to it first).
//
// Owns: nothing but its layout. Reads: the AdNetwork's showing state.
// Calls: AdNetwork::UserSkip / UserClose.
#include "platform/backends/sdl/ui_painter.h"
#include "platform/core/math.h"

struct ImDrawList;

namespace Platform {
class AdNetwork;
}

namespace Platform::Sdl {

class ImGuiLayer;

class AdCard {
 public:
  enum class Control { None, Skip, Close };

  struct Layout {
    OutputRect card, skip, close, ring;
  };
  // Where the card's parts sit over the game's output rect.
  static Layout LayoutFor(const OutputRect& game);

  // The control under a point of the output; only a control on show counts
  // (Skip while the advertisement runs, Close once it can be closed).
  static Control ControlAt(const AdNetwork& network, const OutputRect& game, Vector2 point);
  // A click at an output point while the card is up; true when the card
  // was up (the click belongs to it, whatever it hit).
  static bool Click(AdNetwork& network, const OutputRect& game, Vector2 point);

  static void Paint(ImDrawList* list, const ImGuiLayer& fonts, const AdNetwork& network, const OutputRect& game);
};

}  // namespace Platform::Sdl
