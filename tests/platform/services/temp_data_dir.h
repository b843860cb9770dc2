/*
 * Gives each object its own directory under the system's temporary path, so tests running side by
 * side do not share a progress.db.
 */
#pragma once
// A fresh data directory per test, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Platform::Testing {

class TempDataDir {
 public:
  TempDataDir() {
    // mkdtemp replaces the six X characters in place, so it needs this writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "slicemint-stores-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDataDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path db() const { return path_ / "progress.db"; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace Platform::Testing
