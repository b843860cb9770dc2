#pragma once
// `slicemint sim --replay FILE`: a session recorded in the window (`play
// --record`) played again headless, frame for frame: the same seed, clock,
// screen, input calls and frame times, so the game comes to the same end
// state. The recorded state hashes are compared as the replay goes; the
// first that differs stops the replay and says at which frame.
#include <string>

#include "app/sim_command.h"

namespace App {

// A flag that makes no sense with --replay, as a message; "" for none.
std::string ReplayConflict(const SimArgs& args);
int RunReplay(const SimArgs& args);

}  // namespace App
