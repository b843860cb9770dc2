/*
 * Checks how the folder with the game's assets is chosen. A temporary directory imitates an
 * install prefix and a separate source tree; tests put a marker file into some of the candidate
 * folders and compare the folder found, the folders tried and the error text. One last test asks
 * the running process for its real binary folder.
 */
#include "platform/scenes/assets_locator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
// A folder counts as an assets folder only if this file exists below it; the folder's name alone
// is not enough.
constexpr const char* kMarker = "settings/GameSettings.json";

// A prefix as an install lays it out, plus a source tree elsewhere; each
// case says which of the folders hold assets.
class AssetsLocatorTest : public ::testing::Test {
 protected:
  fs::path root() const { return temp.path(); }
  fs::path bin() const { return root() / "prefix" / "bin"; }
  fs::path beside() const { return bin() / "assets"; }
  fs::path installed() const { return root() / "prefix" / "share" / "slicemint"; }
  fs::path source() const { return root() / "src" / "assets"; }

  // Only the binary folder exists at the start; a test that wants a candidate to succeed has to
  // fill it.
  void SetUp() override { fs::create_directories(bin()); }
  static void Fill(const fs::path& dir) {
    fs::create_directories(dir / "settings");
    std::ofstream(dir / kMarker) << "{}";
  }
  // An empty override means that none was given, so the usual candidates are searched.
  AssetsLookup Locate(const fs::path& override = {}) const {
    return AssetsLocator::Locate(override, bin(), source(), kMarker);
  }

  Testing::TempDataDir temp;
};

TEST_F(AssetsLocatorTest, TakesTheFirstFolderThatHoldsAssetsBesideThenInstalledThenSource) {
  struct Case {
    bool beside, installed, source;
    int expected;  // 0 beside, 1 installed, 2 source
  };
  // The expected index is that of the first true flag, as in {false, true, true}, which gives 1,
  // the installed folder.
  const Case cases[] = {{true, true, true, 0}, {false, true, true, 1}, {false, false, true, 2}, {true, false, false, 0}};
  for (const Case& c : cases) {
    // Clears what earlier cases created; a leftover folder beside the binary would win over the
    // later candidates.
    fs::remove_all(root() / "prefix" / "share");
    fs::remove_all(beside());
    fs::remove_all(root() / "src");
    if (c.beside) Fill(beside());
    if (c.installed) Fill(installed());
    if (c.source) Fill(source());
    const AssetsLookup got = Locate();
    const fs::path want[] = {beside(), installed(), source()};
    ASSERT_TRUE(got.found) << got.error;
    EXPECT_EQ(*got.found, want[c.expected].lexically_normal());
    EXPECT_TRUE(got.error.empty());
  }
}

TEST_F(AssetsLocatorTest, AFolderWithoutTheMarkerIsPassedOver) {
  // Has the right directories but no marker file, so the search must move on to the installed
  // folder.
  fs::create_directories(beside() / "settings");  // an unrelated "assets" folder
  Fill(installed());
  const AssetsLookup got = Locate();
  ASSERT_TRUE(got.found);
  EXPECT_EQ(*got.found, installed());
}

TEST_F(AssetsLocatorTest, NothingFoundNamesEveryFolderLookedAtInOneLine) {
  const AssetsLookup got = Locate();
  EXPECT_FALSE(got.found);
  ASSERT_EQ(got.tried.size(), 3u);
  for (const fs::path& p : {beside(), installed(), source()})
    EXPECT_NE(got.error.find("'" + p.string() + "'"), std::string::npos) << got.error;
  EXPECT_NE(got.error.find("SLICEMINT_ASSETS"), std::string::npos);
  EXPECT_EQ(got.error.find('\n'), std::string::npos);
  // Installed paths are shown without the "bin/.." detour.
  EXPECT_EQ(got.error.find(".."), std::string::npos);
}

TEST_F(AssetsLocatorTest, AnOverrideIsTheOnlyPlaceLookedAt) {
  Fill(beside());
  // Not created yet, so the first lookup fails even though the folder beside the binary is valid.
  const fs::path custom = root() / "custom";
  const AssetsLookup missing = Locate(custom);
  EXPECT_FALSE(missing.found) << "a wrong override must not fall back to other files";
  EXPECT_TRUE(missing.fromOverride);
  EXPECT_NE(missing.error.find("'" + custom.string() + "'"), std::string::npos) << missing.error;
  // The same path succeeds as soon as it holds the marker.
  Fill(custom);
  const AssetsLookup found = Locate(custom);
  ASSERT_TRUE(found.found);
  EXPECT_EQ(*found.found, custom);
}

TEST_F(AssetsLocatorTest, WithoutABinaryFolderOnlyTheSourceTreeIsLeft) {
  Fill(source());
  // Both the beside and the installed candidates derive from the binary folder, so an empty one
  // leaves a single place to try.
  const AssetsLookup got = AssetsLocator::Locate({}, {}, source(), kMarker);
  ASSERT_TRUE(got.found);
  EXPECT_EQ(got.tried.size(), 1u);
}

TEST(AssetsLocatorProcess, TheRunningBinaryHasAFolder) {
  const fs::path dir = AssetsLocator::BinaryDirectory();
  EXPECT_TRUE(fs::is_directory(dir)) << dir;
}

}  // namespace
}  // namespace Platform
