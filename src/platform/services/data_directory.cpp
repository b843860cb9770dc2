#include "platform/services/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace Platform {

namespace {

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Services started without a login environment still have a passwd entry.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

DataDirectory DataDirectory::Default() {
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return DataDirectory(std::filesystem::path(xdg) / "slicemint");
  return DataDirectory(HomeDirectory() / ".local" / "share" / "slicemint");
}

DataDirectory DataDirectory::At(std::filesystem::path dir) { return DataDirectory(std::move(dir)); }

bool DataDirectory::EnsureExists(std::string* error) const {
  std::error_code ec;
  std::filesystem::create_directories(path_, ec);
  if (!ec && std::filesystem::is_directory(path_, ec)) return true;
  if (error) *error = "cannot create data directory " + path_.string() + (ec ? ": " + ec.message() : ": not a directory");
  return false;
}

}  // namespace Platform
