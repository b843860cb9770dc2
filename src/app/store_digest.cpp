#include "app/store_digest.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"
#include "platform/services/save_file.h"

namespace App {

namespace {

// FNV-1a, with each part's length first so parts cannot run into each other.
class Digest {
 public:
  void Add(std::string_view text) {
    Byte(text.size());
    for (unsigned char c : text) Byte(c);
  }
  uint64_t value() const { return h_; }

 private:
  void Byte(uint64_t b) {
    h_ ^= b;
    h_ *= 0x100000001b3ull;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::optional<uint64_t> StoreDigest(const std::filesystem::path& dataDir) {
  std::error_code ec;
  if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_directory(dataDir, ec)) return std::nullopt;
  // An engine of its own: the stores opened here go with it.
  Platform::Engine engine;
  if (!engine.Module<Platform::ProgressStores>().OpenReadOnly(Platform::DataDirectory::At(dataDir))) return std::nullopt;
  Digest digest;
  digest.Add(Platform::Services::Preferences().ToJson().dump());
  std::vector<std::string> files = Platform::Services::Saves().FileNames();
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    digest.Add(file);
    digest.Add(Platform::Services::Saves().ToJson(file).dump());
  }
  return digest.value();
}

}  // namespace App
