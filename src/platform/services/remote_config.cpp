#include "platform/services/remote_config.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/log.h"

namespace Platform {

namespace {

// A number written as text, whole text only ("12", "1.5", "-3e2").
std::optional<double> ParseNumber(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return v;
}

std::optional<int> WholeInt(double v) {
  if (!std::isfinite(v) || v != std::trunc(v)) return std::nullopt;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<double> AsNumber(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return ParseNumber(v.get_ref<const std::string&>());
  return std::nullopt;
}

}  // namespace

const char* ToString(RemoteConfigStatus status) {
  switch (status) {
    case RemoteConfigStatus::Loaded: return "loaded";
    case RemoteConfigStatus::Missing: return "missing";
    case RemoteConfigStatus::Malformed: return "malformed";
    case RemoteConfigStatus::Unreadable: return "unreadable";
  }
  return "";
}

RemoteConfigStatus RemoteConfig::Load(const std::optional<std::filesystem::path>& explicitFile,
                                      const std::filesystem::path& dataDirectory) {
  if (explicitFile) return LoadFile(*explicitFile, true);
  return LoadFile(dataDirectory / kFileName, false);
}

RemoteConfigStatus RemoteConfig::LoadFile(const std::filesystem::path& file, bool required) {
  Clear();
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  if (!exists && !required) return RemoteConfigStatus::Missing;
  std::ifstream in(file, std::ios::binary);
  if (!exists || !in || std::filesystem::is_directory(file, ec)) {
    Log::Error("remote config: cannot read " + file.string());
    return RemoteConfigStatus::Unreadable;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    Log::Error("remote config: cannot read " + file.string());
    return RemoteConfigStatus::Unreadable;
  }
  return LoadText(text.str(), file.string());
}

RemoteConfigStatus RemoteConfig::LoadText(std::string_view text, std::string_view origin) {
  Clear();
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Warning("remote config: " + std::string(origin) +
                 " is not a JSON object; every remote value takes its default");
    return RemoteConfigStatus::Malformed;
  }
  values_ = std::move(parsed);
  return RemoteConfigStatus::Loaded;
}

void RemoteConfig::Clear() { values_ = nlohmann::json::object(); }

const nlohmann::json* RemoteConfig::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

bool RemoteConfig::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string RemoteConfig::GetString(std::string_view key, std::string_view def) const {
  const nlohmann::json* v = Find(key);
  if (!v || v->is_null()) return std::string(def);
  if (v->is_string()) return v->get<std::string>();
  return v->dump();
}

int RemoteConfig::GetInt(std::string_view key, int def) const {
  const nlohmann::json* v = Find(key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  if (v->is_number_integer()) {
    // Integers beyond double's exact range still compare correctly here.
    if (v->is_number_unsigned()) {
      const auto u = v->get<uint64_t>();
      return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : def;
    }
    const auto i = v->get<int64_t>();
    return (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
               ? static_cast<int>(i)
               : def;
  }
  const auto n = AsNumber(*v);
  if (!n) return def;
  return WholeInt(*n).value_or(def);
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
  const nlohmann::json* v = Find(key);
  if (!v) return def;
  const auto n = AsNumber(*v);
  if (!n || !std::isfinite(*n) || std::fabs(*n) > std::numeric_limits<float>::max()) return def;
  return static_cast<float>(*n);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
  const nlohmann::json* v = Find(key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0;
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    if (s == "true" || s == "True" || s == "TRUE" || s == "1") return true;
    if (s == "false" || s == "False" || s == "FALSE" || s == "0") return false;
  }
  return def;
}

RemoteConfig& RemoteConfig::Current() { return Engine::Current().Module<RemoteConfig>(); }

}  // namespace Platform
