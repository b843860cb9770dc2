// progress.db lives in the player's data directory, where anything can
// happen to it. Whatever bytes the file holds, the readers (the prefs and
// savefile views, and the game's own open, which moves a bad file aside)
// read what they can and never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"

namespace {

namespace fs = std::filesystem;

fs::path& Directory() {
  static fs::path dir;
  return dir;
}

void ReadEverything(Platform::ProgressStores& stores) {
  (void)stores.preferences().ToJson();
  for (const std::string& file : stores.saveFile().FileNames()) (void)stores.saveFile().ToJson(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Platform::Log::SetEchoEnabled(false);
  // In memory where the machine has it: a real disk's syncs would make
  // every input a hundred times slower.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "slicemint-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  Directory() = pattern;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Directory(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path dir = Directory();
  const auto data_dir = Platform::DataDirectory::At(dir);
  {
    std::ofstream out(dir / "progress.db", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    Platform::Engine engine;
    auto& stores = engine.Module<Platform::ProgressStores>();
    if (stores.OpenReadOnly(data_dir)) ReadEverything(stores);
  }
  {
    Platform::Engine engine;
    auto& stores = engine.Module<Platform::ProgressStores>();
    stores.Open(data_dir);
    ReadEverything(stores);
  }
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
  Platform::Log::Clear();
  return 0;
}
