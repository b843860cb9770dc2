/*
 * Builds a list of candidate folders and returns the first that holds the marker file, together
 * with the folders tried or a one-line error. LocateForThisProcess gathers the real inputs and
 * hands them to Locate, which takes everything as arguments and so can run on made-up folders.
 * Expected file system failures become "not found" or an empty path through error codes instead of
 * exceptions.
 */
#include "platform/scenes/assets_locator.h"

#include <cstdlib>
#include <system_error>

namespace Platform {

namespace {

namespace fs = std::filesystem;

bool HoldsMarker(const fs::path& dir, std::string_view marker) {
  std::error_code ec;
  // With the error code, a missing or unreadable folder reads as false, and the search can go on
  // to the next one.
  return fs::is_regular_file(dir / marker, ec);
}

// Messages name the folder as a person would type it: absolute, without
// "bin/.." detours.
fs::path Tidy(const fs::path& p) {
  std::error_code ec;
  fs::path absolute = fs::absolute(p, ec);
  if (ec) return p.lexically_normal();
  // Purely textual: /src/build/../assets becomes /src/assets without resolving symbolic links. The
  // duplicate check in Locate compares these tidied paths.
  return absolute.lexically_normal();
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

}  // namespace

AssetsLookup AssetsLocator::Locate(const fs::path& overrideDir, const fs::path& binaryDir, const fs::path& builtInDir,
                                   std::string_view marker) {
  AssetsLookup result;
  if (!overrideDir.empty()) {
    const fs::path dir = Tidy(overrideDir);
    result.tried.push_back(dir);
    result.fromOverride = true;
    if (HoldsMarker(dir, marker)) {
      result.found = dir;
    } else {
      result.error = kOverrideVariable;
      result.error.append(" names ").append(Quoted(dir)).append(", which holds no ").append(marker);
    }
    return result;
  }
  std::vector<fs::path> candidates;
  if (!binaryDir.empty()) {
    candidates.push_back(binaryDir / "assets");
    candidates.push_back(binaryDir / SLICEMINT_ASSETS_FROM_BINARY);
  }
  if (!builtInDir.empty()) candidates.push_back(builtInDir);
  // The order of this list is the priority, since the first match returns at once.
  for (const fs::path& c : candidates) {
    const fs::path dir = Tidy(c);
    // The build folder's parent can be the source tree: one look is enough.
    bool seen = false;
    for (const fs::path& t : result.tried) seen |= t == dir;
    if (seen) continue;
    result.tried.push_back(dir);
    if (HoldsMarker(dir, marker)) {
      result.found = dir;
      return result;
    }
  }
  std::string looked;
  for (const fs::path& t : result.tried) looked.append(looked.empty() ? "" : ", ").append(Quoted(t));
  result.error = "no game assets found (looked for ";
  result.error.append(marker).append(" in ").append(looked.empty() ? "no folder" : looked);
  result.error.append("); set ").append(kOverrideVariable).append(" to the folder that holds them");
  return result;
}

AssetsLookup AssetsLocator::LocateForThisProcess(std::string_view marker) {
  const char* given = std::getenv(kOverrideVariable);
  // A variable that is unset and one set to nothing both give an empty path, which Locate treats
  // as no override.
  return Locate(given ? fs::path(given) : fs::path(), BinaryDirectory(), SLICEMINT_ASSETS_DIR, marker);
}

fs::path AssetsLocator::BinaryDirectory() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // The link exists only where the system offers a Linux-style /proc; elsewhere the empty result
  // makes Locate skip both binary-relative candidates.
  if (ec || self.empty()) return {};
  return self.parent_path();
}

}  // namespace Platform
