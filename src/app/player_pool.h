#pragma once
// `slicemint sim --bot NAME --players N`: N seeded players side by side,
// each a child process of this same binary on its own data directory, so
// one player's crash or leak never touches another's game.
#include <string>

#include "app/sim_command.h"

namespace App {

// The flags that make no sense for many players at once; "" when none is
// given. Checked before anything runs.
std::string PlayersConflict(const SimArgs& args);
// Runs the players (checked arguments), at most `jobs` at a time; player i
// (from 0) plays seed + i in DIR/player-<i> and leaves its final snapshot
// in DIR/player-<i>/snapshot.json. 0 when every player finished, 1 when
// any failed (each failure said on stderr).
int RunPlayers(const SimArgs& args);

}  // namespace App
