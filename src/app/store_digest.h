#pragma once
// A digest of what a data directory's stores hold (every preference and
// every save-file entry), read without writing anything: a recorded
// session notes it at start, so its replay can tell at once that it was
// given another directory than the player's, rather than diverge later.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace App {

// Nothing when the stores cannot be read (the game will move them aside).
// A directory that does not exist yet holds nothing, and has a digest.
std::optional<uint64_t> StoreDigest(const std::filesystem::path& dataDir);

}  // namespace App
