#pragma once
// Built-in players for soak runs, balancing and benchmarks.
#include <string>

namespace App {

class GameSession;

bool IsKnownBot(const std::string& name);
std::string KnownBots();
// Plays `hours` of real time with the named bot.
void RunBot(GameSession& session, const std::string& name, double hours);

}  // namespace App
