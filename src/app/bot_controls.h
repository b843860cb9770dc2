#pragma once
// What the built-in players look at on the interface before they press
// something, as a player's eyes would.
#include <string>

namespace App {

// A button a player could press right now.
bool Pressable(const std::string& name);
// The reward button of an open pop-up is on show.
bool PopUpOpen();
// The cheapest upgrade whose buy button can be pressed, or "". The name
// lives as long as the program.
const std::string& CheapestUpgrade();

}  // namespace App
