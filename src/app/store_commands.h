#pragma once
// `slicemint prefs` and `slicemint savefile`: the stores as JSON on standard
// output, read without changing the database (also while a game runs).
#include <filesystem>
#include <optional>
#include <string>

namespace App {

int RunPrefs(const std::filesystem::path& dataDir);
int RunSavefile(const std::filesystem::path& dataDir, const std::optional<std::string>& file);

}  // namespace App
