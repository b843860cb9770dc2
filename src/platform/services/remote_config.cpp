/*
 * Keeps one JSON object of tuning values in values_ and answers typed lookups on it. Load chooses
 * the file, LoadFile reads it under a size limit, and LoadText replaces bad bytes, parses with a
 * callback that drops oversized values, and moves the result into values_. Both LoadFile and
 * LoadText clear values_ first and it is filled only after a successful parse, so after a failed
 * load the getters return the caller's defaults. The getters look a key up through Find and
 * convert what they get, falling back to the default when it does not fit.
 */
#include "platform/services/remote_config.h"

#include <algorithm>
#include <charconv>
#include <map>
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
  // The pointer check refuses trailing characters: "12px" stops at 'p' and gives nothing.
  // from_chars also accepts "inf" and "nan", so callers must test for finite values themselves.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return v;
}

std::optional<int> WholeInt(double v) {
  if (!std::isfinite(v) || v != std::trunc(v)) return std::nullopt;
  // The range must be checked before the cast, because converting an out-of-range double to int is
  // undefined. Thus 7.0 gives 7, while 7.5 and 3e9 give nothing.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<double> AsNumber(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return ParseNumber(v.get_ref<const std::string&>());
  return std::nullopt;
}

// Length of the UTF-8 sequence at s[i], or 0 when it is not one (overlong
// forms, surrogates and code points past U+10FFFF included).
size_t Utf8Sequence(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  size_t n;
  // The allowed range of the second byte narrows for four lead bytes: after E0 and F0 it shuts out
  // overlong forms, after ED surrogates, and after F4 code points past U+10FFFF. ED A0 80 fails
  // because A0 is above 9F.
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Must come before b(1) is read, or a sequence cut off by the end of the text would be read past
  // it.
  if (i + n > s.size()) return 0;
  if (b(1) < lo || b(1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (b(k) < 0x80 || b(k) > 0xBF) return 0;
  return n;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Every byte that is not UTF-8 becomes U+FFFD; false when there was none.
bool ReplaceBadUtf8(std::string_view in, std::string& out) {
  bool replaced = false;
  out.clear();
  out.reserve(in.size());
  for (size_t i = 0; i < in.size();) {
    const size_t n = Utf8Sequence(in, i);
    if (n == 0) {
      out += kReplacement;
      replaced = true;
      // Only one byte is skipped, so a valid character right after a bad byte survives: 'A', FF,
      // 'B' becomes 'A', U+FFFD, 'B'. Each replaced byte grows to three.
      ++i;
    } else {
      out.append(in.substr(i, n));
      i += n;
    }
  }
  return replaced;
}

}  // namespace

size_t JsonNestingDepth(std::string_view text) {
  size_t depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets after it stay
      // uncounted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Raised before comparing, so the outermost bracket counts as 1: {"a":[1,[2]]} gives 3.
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

const char* ToString(RemoteConfigStatus status) {
  switch (status) {
    case RemoteConfigStatus::Loaded: return "loaded";
    case RemoteConfigStatus::Missing: return "missing";
    case RemoteConfigStatus::Malformed: return "malformed";
    case RemoteConfigStatus::Unreadable: return "unreadable";
  }
  // Reached only by a value outside the enumerators.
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
  // The caller says so in its own words; one line is enough.
  std::ifstream in(file, std::ios::binary);
  // The directory test is needed because some platforms let a stream open a directory and fail
  // only on reading.
  if (!exists || !in || std::filesystem::is_directory(file, ec)) return RemoteConfigStatus::Unreadable;
  const auto size = std::filesystem::file_size(file, ec);
  // When the size cannot be told, ec is set and the bounded read below enforces the limit instead.
  if (!ec && size > kMaxFileBytes) {
    Log::Warning("remote config: " + file.string() + " is " + std::to_string(size) + " bytes, more than " +
                 std::to_string(kMaxFileBytes) + "; every remote value takes its default");
    return RemoteConfigStatus::Malformed;
  }
  // The one byte beyond the limit tells a file of exactly kMaxFileBytes, which is accepted, from a
  // larger one.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eofbit and failbit, which is normal here; only badbit
  // means a read error. gcount then gives the real length.
  if (in.bad()) return RemoteConfigStatus::Unreadable;
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {  // grew while being read
    Log::Warning("remote config: " + file.string() + " is larger than " + std::to_string(kMaxFileBytes) +
                 " bytes; every remote value takes its default");
    return RemoteConfigStatus::Malformed;
  }
  return LoadText(text, file.string());
}

RemoteConfigStatus RemoteConfig::LoadText(std::string_view raw, std::string_view origin) {
  Clear();
  if (raw.size() > kMaxFileBytes) {
    Log::Warning("remote config: " + std::string(origin) + " is larger than " + std::to_string(kMaxFileBytes) +
                 " bytes; every remote value takes its default");
    return RemoteConfigStatus::Malformed;
  }
  // The JSON reader refuses a whole text for one bad byte; replaced, the
  // byte spoils only the value it sits in (refused below).
  std::string cleaned;
  const bool hadBadBytes = ReplaceBadUtf8(raw, cleaned);

  // Keys whose value is too deep, too long or held a bad byte: the parser
  // drops such values as it meets them, so neither memory nor stack grows
  // with them.
  std::map<std::string, std::string, std::less<>> refused;
  std::string key;
  const nlohmann::json::parser_callback_t check = [&](int depth, nlohmann::json::parse_event_t event,
                                                      nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    // Depth 1 is the top-level object's own keys. Keys further down leave this one unchanged, so a
    // refusal deep inside a value is charged to the top-level key that holds it.
    if (event == Event::key && depth == 1) {
      key = parsed.get<std::string>();
      return true;
    }
    if (depth == 0) return true;  // the object itself
    // A container directly under a top-level key starts at depth 1, so 32 nested levels pass and
    // the 33rd is refused.
    if ((event == Event::object_start || event == Event::array_start) && static_cast<size_t>(depth) > kMaxDepth) {
      refused.emplace(key, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
      return false;
    }
    if (event == Event::value && parsed.is_string()) {
      const auto& text = parsed.get_ref<const std::string&>();
      if (text.size() > kMaxTextBytes) {
        refused.emplace(key, "a text of " + std::to_string(text.size()) + " bytes, more than " +
                                 std::to_string(kMaxTextBytes));
        return false;
      }
      // A U+FFFD that was already in the text is accepted as long as the whole text was valid
      // UTF-8. Once any byte was replaced the two cannot be told apart, and every string value
      // holding U+FFFD is refused.
      if (hadBadBytes && text.find(kReplacement) != std::string::npos) {
        refused.emplace(key, "bytes that are not UTF-8");
        return false;
      }
    }
    return true;
  };
  nlohmann::json parsed = nlohmann::json::parse(cleaned, check, false);
  // With exceptions off, a syntax error comes back as a discarded value. The object test must
  // precede the erasing below, since erasing by key throws on other JSON types.
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Warning("remote config: " + std::string(origin) +
                 " is not a JSON object; every remote value takes its default");
    return RemoteConfigStatus::Malformed;
  }
  for (const auto& [name, why] : refused) {
    // The whole top-level value goes, even when only an inner part was dropped; otherwise an array
    // could stay in use with an element gone.
    parsed.erase(name);
    Log::Warning("remote config: the value of \"" + name + "\" is refused (" + why + "); it takes its default");
  }
  values_ = std::move(parsed);
  return RemoteConfigStatus::Loaded;
}

void RemoteConfig::Clear() { values_ = nlohmann::json::object(); }

// The pointer leads into values_, so it is good only until the next load or Clear.
const nlohmann::json* RemoteConfig::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

// True for a key whose value is null as well, although the getters then return the default.
bool RemoteConfig::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string RemoteConfig::GetString(std::string_view key, std::string_view def) const {
  const nlohmann::json* v = Find(key);
  if (!v || v->is_null()) return std::string(def);
  // Strings are returned before dump is reached, since dump would put them in quotes.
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
      // The parser stores non-negative integers as unsigned, so they need their own check:
      // 3000000000 is above the int maximum and gives the default.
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
  // Takes floating-point numbers and texts: 2.0, "12" and "1e3" give 2, 12 and 1000, while "1.5"
  // gives the default.
  return WholeInt(*n).value_or(def);
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
  const nlohmann::json* v = Find(key);
  if (!v) return def;
  const auto n = AsNumber(*v);
  // Tested as a double before narrowing, so 1e39 gives the default rather than an out-of-range
  // conversion. This also stops the text "inf".
  if (!n || !std::isfinite(*n) || std::fabs(*n) > std::numeric_limits<float>::max()) return def;
  return static_cast<float>(*n);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
  const nlohmann::json* v = Find(key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0;
  // Texts are matched literally, not parsed as numbers, so "2" or "yes" gives the default although
  // the number 2 is true.
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    if (s == "true" || s == "True" || s == "TRUE" || s == "1") return true;
    if (s == "false" || s == "False" || s == "FALSE" || s == "0") return false;
  }
  return def;
}

RemoteConfig& RemoteConfig::Current() { return Engine::Current().Module<RemoteConfig>(); }

}  // namespace Platform
