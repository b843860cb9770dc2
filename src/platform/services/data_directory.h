#pragma once
// Where the game keeps its files: $XDG_DATA_HOME/slicemint, else
// ~/.local/share/slicemint, or the directory given with --data.
// Owns nothing but the path; the directory is created on demand.
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class DataDirectory {
 public:
  // The per-user default, resolved from the environment at the call.
  static DataDirectory Default();
  // An explicit directory (the --data option); relative paths stay relative.
  static DataDirectory At(std::filesystem::path dir);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }

  // Creates the directory and its parents; false, with the reason, when it
  // cannot be made or is not a directory.
  bool EnsureExists(std::string* error = nullptr) const;

 private:
  explicit DataDirectory(std::filesystem::path p) : path_(std::move(p)) {}
  std::filesystem::path path_;
};

}  // namespace Platform
