#pragma once
// The preference store: ints, floats and strings under text keys, like the
// engine's player preferences. Everything is loaded into memory at open;
// a Set changes memory and marks the key dirty, and Save() commits every
// dirty key in one transaction. Each key keeps the type it was written
// with: reading it as another type gives the caller's default.
//
// Owns the in-memory table; uses the ProgressDatabase's "prefs" table.
// Save() is called by game code after important writes and by the app loop
// on pause and quit (ProgressStores::Flush). Never raises anything.
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

class ProgressDatabase;

enum class PrefType { Int, Float, String };
using PrefValue = std::variant<int, float, std::string>;  // index == PrefType

struct PrefEntry {
  std::string key;
  PrefValue value;
  PrefType type() const { return static_cast<PrefType>(value.index()); }
};

class PreferenceStore {
 public:
  // Loads every stored key; rows that cannot be read are skipped with a
  // warning, so the store always opens.
  explicit PreferenceStore(ProgressDatabase& db);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every change since the last save in one transaction. On failure
  // (disk full, read-only store) the changes stay pending for the next try.
  bool Save();
  bool hasUnsavedChanges() const { return clearAll_ || !dirty_.empty() || !deleted_.empty(); }

  // Every entry, sorted by key.
  std::vector<PrefEntry> Entries() const;
  // {"key": 3, "other": 0.5, "name": "text"}
  nlohmann::json ToJson() const;

 private:
  struct Slot {
    PrefValue value;
    bool dirty = false;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, Slot, TextHash, std::equal_to<>>;

  void Load();
  template <class T>
  void Set(std::string_view key, T&& value);
  bool WritePending();

  ProgressDatabase& db_;
  Table values_;
  std::vector<Table::value_type*> dirty_;  // map nodes stay put until erased
  std::vector<std::string> deleted_;
  bool clearAll_ = false;
  bool failing_ = false;
};

}  // namespace Platform
