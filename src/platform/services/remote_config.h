#pragma once
// Remote tuning values: one JSON object of key to value (JSON texts held as
// strings, numbers, booleans), read once from a file. Every getter takes the
// built-in default, which is what a missing key, a value of an unusable type
// or a file that does not parse gives.
//
// Owns: the parsed object. Listens to: nothing. Raises: nothing.
// An engine module, so the game's remote variables read the run's config.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace Platform {

enum class RemoteConfigStatus {
  Loaded,      // the file parsed as a JSON object
  Missing,     // no file: every value is its default
  Malformed,   // the file is not a JSON object: logged, every value is its default
  Unreadable,  // the file exists (or was named) but cannot be read
};

const char* ToString(RemoteConfigStatus status);

// How deep the arrays and objects of a JSON text go, counted outside strings
// without parsing (so a text of 100,000 '[' costs no stack).
size_t JsonNestingDepth(std::string_view text);

class RemoteConfig : public EngineModule {
 public:
  static constexpr const char* kFileName = "remote_config.json";
  // A remote configuration is a few kilobytes; a larger file is refused
  // whole, so what it costs to read stays bounded.
  static constexpr size_t kMaxFileBytes = 1 << 20;
  // A value nested deeper, or a text longer, is refused and its key takes
  // its default; the other keys keep theirs.
  static constexpr size_t kMaxDepth = 32;
  static constexpr size_t kMaxTextBytes = 64 << 10;

  // The run's file: the one named on the command line, or remote_config.json
  // in the data directory. A named file that is missing or unreadable is
  // Unreadable (the caller reports it); a missing default file is Missing.
  RemoteConfigStatus Load(const std::optional<std::filesystem::path>& explicitFile,
                          const std::filesystem::path& dataDirectory);
  RemoteConfigStatus LoadFile(const std::filesystem::path& file, bool required);
  // The text of a JSON object; anything else is Malformed. Bytes that are
  // not UTF-8 spoil only the value they are in.
  RemoteConfigStatus LoadText(std::string_view text, std::string_view origin = "remote config");
  void Clear();

  bool HasKey(std::string_view key) const;
  // Numbers give their decimal text, booleans "true"/"false", objects and
  // arrays their JSON text; null gives the default.
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  // Whole numbers (also as text) in range; a fraction, an overflow or another
  // type gives the default. Booleans give 1 or 0.
  int GetInt(std::string_view key, int def = 0) const;
  // Numbers, and texts holding a number.
  float GetFloat(std::string_view key, float def = 0) const;
  // Booleans, numbers (non-zero is true) and the texts "true"/"false"/"1"/"0".
  bool GetBool(std::string_view key, bool def = false) const;

  const nlohmann::json& values() const { return values_; }

  static RemoteConfig& Current();

 private:
  const nlohmann::json* Find(std::string_view key) const;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace Platform
