#pragma once
// Where a run finds its assets, so a built or installed binary works from
// any working directory and after its checkout moved:
//   1. the folder named by SLICEMINT_ASSETS, when set (and then only it: a
//      wrong override is an error, never a quiet fall-back to other files);
//   2. beside the binary: <bin dir>/assets;
//   3. where an install puts them: <bin dir>/../share/slicemint (the
//      build's SLICEMINT_ASSETS_FROM_BINARY);
//   4. the source tree the binary was built from (SLICEMINT_ASSETS_DIR).
// A folder counts when it holds the marker file the caller names, so an
// unrelated "assets" folder beside the binary is passed over.
//
// Owns nothing; reads the environment and /proc/self/exe only when asked.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct AssetsLookup {
  std::optional<std::filesystem::path> found;
  // Every folder looked at, in order (the override alone when one was given).
  std::vector<std::filesystem::path> tried;
  bool fromOverride = false;
  // One line naming where it looked; empty when found.
  std::string error;
};

class AssetsLocator {
 public:
  static constexpr const char* kOverrideVariable = "SLICEMINT_ASSETS";

  // The lookup itself, on given inputs. An empty override or binary folder
  // is skipped.
  static AssetsLookup Locate(const std::filesystem::path& overrideDir, const std::filesystem::path& binaryDir,
                             const std::filesystem::path& builtInDir, std::string_view marker);
  // The lookup for this process: SLICEMINT_ASSETS, this binary's folder and
  // the compiled-in source path.
  static AssetsLookup LocateForThisProcess(std::string_view marker);

  // The folder of the running binary, or empty when the system cannot say.
  static std::filesystem::path BinaryDirectory();
};

}  // namespace Platform
