#pragma once
// The state snapshot that `dump FILE` writes: what QA and tests read of a
// running game. Keys are stable; new subsystems add keys, none are renamed.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace App {

class GameSession;

nlohmann::ordered_json StateSnapshot(GameSession& session);
// Written to a temporary file beside the target and renamed over it, so a
// reader never sees half a snapshot. False with the reason on failure.
bool WriteSnapshot(GameSession& session, const std::filesystem::path& file, std::string& error);

}  // namespace App
