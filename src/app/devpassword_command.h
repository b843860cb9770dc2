#pragma once
// `slicemint devpassword [--settings FILE] [--iterations N]`: sets the
// developer panel's password. The digits are read from standard input
// (without echo on a terminal), checked to be 1 to 16 digits, and stored
// as a fresh salted digest in the developer settings (by default the
// DeveloperSettings.json of the assets the game would use), keeping the
// developer device list. The password itself is never printed or written.
#include <filesystem>
#include <optional>

namespace App {

int RunDevPassword(const std::optional<std::filesystem::path>& settingsFile, int iterations);

}  // namespace App
