#pragma once
// The keyed save file: typed values under string keys, grouped in named
// files (the default one, "IdleInventoryData", "PlaceSlotData",
// "StorageData", any other name). Every write commits at once as one small
// transaction; every read goes to the database, so nothing is cached here.
// A key keeps the type it was saved with: loading it as another type gives
// the caller's default.
//
// Uses the ProgressDatabase's "savefile" table; owns nothing else and raises
// nothing.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

namespace Platform {

class ProgressDatabase;

using DateTime = std::chrono::system_clock::time_point;
// index == SaveType
using SaveValue = std::variant<int, bool, float, std::string, DateTime, Vector3>;
enum class SaveType { Int, Bool, Float, String, DateTime, Vector3 };

struct SaveEntry {
  std::string key;
  SaveValue value;
  SaveType type() const { return static_cast<SaveType>(value.index()); }
};

class SaveFile {
 public:
  static constexpr std::string_view kDefaultFile = "SaveFile";

  explicit SaveFile(ProgressDatabase& db) : db_(db) {}

  // False (with a log line) when the write could not be committed.
  bool Save(std::string_view key, const SaveValue& value, std::string_view file = kDefaultFile);
  bool Save(std::string_view key, std::string_view text, std::string_view file = kDefaultFile) {
    return Save(key, SaveValue(std::in_place_type<std::string>, text), file);
  }
  bool Save(std::string_view key, const std::string& text, std::string_view file = kDefaultFile) {
    return Save(key, std::string_view(text), file);
  }
  // Without this, a string literal would convert to bool.
  bool Save(std::string_view key, const char* text, std::string_view file = kDefaultFile) {
    return Save(key, std::string_view(text), file);
  }

  // The stored value, or defaultValue when the key is missing, holds
  // another type or cannot be read.
  template <class T>
  T Load(std::string_view key, const T& defaultValue, std::string_view file = kDefaultFile) const {
    static_assert(std::is_constructible_v<SaveValue, std::in_place_type_t<T>, T>, "not a save-file type");
    std::optional<SaveValue> v = Read(key, file);
    const T* p = v ? std::get_if<T>(&*v) : nullptr;
    return p ? *p : defaultValue;
  }
  std::string Load(std::string_view key, const char* defaultValue, std::string_view file = kDefaultFile) const {
    return Load<std::string>(key, std::string(defaultValue), file);
  }
  std::optional<SaveValue> Read(std::string_view key, std::string_view file = kDefaultFile) const;

  bool KeyExists(std::string_view key, std::string_view file = kDefaultFile) const;
  bool FileExists(std::string_view file = kDefaultFile) const;
  bool DeleteKey(std::string_view key, std::string_view file = kDefaultFile);
  bool DeleteFile(std::string_view file = kDefaultFile);

  // A file's entries, sorted by key.
  std::vector<SaveEntry> Entries(std::string_view file = kDefaultFile) const;
  std::vector<std::string> FileNames() const;

  // Called before every write, so that what was set elsewhere first (the
  // preferences of the same frame) reaches the disk first.
  void SetBeforeWrite(void (*hook)(void*), void* context) {
    beforeWrite_ = hook;
    beforeWriteContext_ = context;
  }
  // {"tutorialStep": 3, "date_time_key": "2026-12-23T01:40:18Z",
  //  "camera": [0, 1.5, -2]}
  nlohmann::json ToJson(std::string_view file = kDefaultFile) const;

 private:
  bool Write(const char* sql, std::string_view what, std::string_view key, std::string_view file);

  void BeforeWrite() const {
    if (beforeWrite_) beforeWrite_(beforeWriteContext_);
  }

  ProgressDatabase& db_;
  void (*beforeWrite_)(void*) = nullptr;
  void* beforeWriteContext_ = nullptr;
};

}  // namespace Platform
