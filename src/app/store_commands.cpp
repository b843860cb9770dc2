#include "app/store_commands.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"
#include "platform/services/save_file.h"

namespace App {

namespace {

// Opens the stores read-only; prints the reason and returns false when the
// database cannot be read.
bool OpenStores(Platform::Engine& engine, const std::filesystem::path& dataDir, const char* command) {
  std::error_code ec;
  // A missing directory holds nothing yet ({}); a file named as one is a mistake.
  if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_directory(dataDir, ec)) {
    std::cerr << "slicemint " << command << ": --data: '" << dataDir.string() << "' is not a directory\n";
    return false;
  }
  std::string error;
  if (!engine.Module<Platform::ProgressStores>().OpenReadOnly(Platform::DataDirectory::At(dataDir), &error)) {
    std::cerr << "slicemint " << command << ": " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunPrefs(const std::filesystem::path& dataDir) {
  Platform::Engine engine;
  if (!OpenStores(engine, dataDir, "prefs")) return 1;
  std::cout << Platform::Services::Preferences().ToJson().dump(2) << "\n";
  return 0;
}

int RunSavefile(const std::filesystem::path& dataDir, const std::optional<std::string>& file) {
  Platform::Engine engine;
  if (!OpenStores(engine, dataDir, "savefile")) return 1;
  const std::string name = file.value_or(std::string(Platform::SaveFile::kDefaultFile));
  std::cout << Platform::Services::Saves().ToJson(name).dump(2) << "\n";
  return 0;
}

}  // namespace App
