/*
 * Exercises loading of settings assets by type name and look-up of templates by name. The fixture
 * points the engine's store at a temporary folder and registers a reader that counts its calls, so
 * tests can tell a cached result from a fresh read.
 */
#include "platform/scenes/resource_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace Platform {
namespace {

struct TuningSettings : SettingsAsset {
  float knifeSpeed = 0;
};

class ResourceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing X characters in place, so it needs a writable string and not a
    // literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "slicemint-assets-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    std::filesystem::create_directories(dir / "settings");
    store.SetAssetsDirectory(dir);
    // The reader does not check its input: at() and get<float>() throw on a missing key or a wrong
    // type, and the store has to turn that into a null result.
    store.RegisterSettingsType("TuningSettings", [this](const nlohmann::json& j) {
      ++reads;
      auto s = std::make_unique<TuningSettings>();
      s->knifeSpeed = j.at("knifeSpeed").get<float>();
      return s;
    });
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "settings" / (name + ".json")) << text;
  }

  Engine engine;
  // Initialised after engine, in declaration order, so the engine exists when the current store is
  // looked up.
  ResourceStore& store = ResourceStore::Current();
  std::filesystem::path dir;
  int reads = 0;
};

TEST_F(ResourceStoreTest, LoadsASettingsAssetOnceByTypeName) {
  Write("TuningSettings", R"({"knifeSpeed": 2.5})");
  TuningSettings* s = store.Load<TuningSettings>("TuningSettings");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->knifeSpeed, 2.5f);
  EXPECT_EQ(s->name, "TuningSettings");
  // The second load returns the same pointer, and reads stays at 1 because the file is not parsed
  // again.
  EXPECT_EQ(store.Load<TuningSettings>("TuningSettings"), s);
  EXPECT_EQ(reads, 1);
}

TEST_F(ResourceStoreTest, MissingFileTypeOrBrokenFileGivesNull) {
  EXPECT_EQ(store.LoadSettings("TuningSettings"), nullptr);  // no file
  Write("Unregistered", "{}");
  EXPECT_EQ(store.LoadSettings("Unregistered"), nullptr);
  // Names the same existing file through a parent path, and still yields null.
  EXPECT_EQ(store.LoadSettings("../settings/Unregistered"), nullptr);

  // The texts fail at different stages: the first is cut off and does not parse, the second has a
  // string where a number is read, and the third is an array without keys.
  struct Case {
    const char* text;
  } broken[] = {{"{\"knifeSpeed\": "}, {"{\"knifeSpeed\": \"fast\"}"}, {"[]"}};
  for (const Case& c : broken) {
    SCOPED_TRACE(c.text);
    Write("TuningSettings", c.text);
    store.SetAssetsDirectory(dir);  // forget the last result
    // Emptied so that the last entry checked below was logged by this case.
    Log::Clear();
    EXPECT_EQ(store.LoadSettings("TuningSettings"), nullptr);
    ASSERT_FALSE(Log::Recent().empty());
    EXPECT_EQ(Log::Recent().back().level, LogLevel::Warning);
  }
}

TEST_F(ResourceStoreTest, TemplatesAreFoundByName) {
  store.RegisterTemplate("Pipe", Template{"Pipe", [](GameObject&) {}});
  ASSERT_NE(store.FindTemplate("Pipe"), nullptr);
  EXPECT_EQ(store.FindTemplate("Pipe")->name, "Pipe");
  EXPECT_EQ(store.FindTemplate("Coin"), nullptr);
}

}  // namespace
}  // namespace Platform
