/*
 * Builds one analytics line by appending JSON text to a buffer the caller keeps. The constructor
 * opens the object and writes t, service and event; later members go through Name, which decides
 * on the comma from first_ at the current depth. Calls must be balanced: each BeginObject needs
 * its EndObject before End, which adds just the line's own closing brace.
 */
#include "platform/services/analytics_line.h"

#include <charconv>

namespace Platform {

namespace {

// Text the JSON value would copy as it stands or with a short escape: plain
// ASCII. Anything else takes the value's own way.
bool PlainAscii(std::string_view text) {
  for (const char ch : text)
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

}  // namespace

AnalyticsLine::AnalyticsLine(std::string& text, Serializer& dumper, double t, std::string_view service,
                             std::string_view event)
    : text_(text), dumper_(dumper) {
  text_.clear();
  text_ += "{\"t\":";
  dumper_.dump(nlohmann::ordered_json(t), false, false, 0);
  // The time was written without Name, so the flag is cleared by hand; otherwise service would
  // follow the number with no comma.
  first_[0] = false;
  Text("service", service);
  Text("event", event);
}

void AnalyticsLine::Name(std::string_view name) {
  if (!first_[depth_]) text_ += ',';
  first_[depth_] = false;
  Quoted(name);
  text_ += ':';
}

void AnalyticsLine::Int(std::string_view name, int value) {
  Name(name);
  // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
}

void AnalyticsLine::Text(std::string_view name, std::string_view value) {
  Name(name);
  Quoted(value);
}

void AnalyticsLine::BeginObject(std::string_view name) {
  Name(name);
  text_ += '{';
  // The slot may still hold false from an earlier object at this depth; without the reset the
  // first member would get a comma before it.
  if (depth_ + 1 < kMaxDepth) first_[++depth_] = true;
}

void AnalyticsLine::EndObject() {
  text_ += '}';
  if (depth_ > 0) --depth_;
}

void AnalyticsLine::End() { text_ += "}\n"; }

void AnalyticsLine::Quoted(std::string_view text) {
  if (!PlainAscii(text)) {
    // Rare (a player's own text): the value's decoder keeps the UTF-8 and
    // replaces what is not.
    dumper_.dump(nlohmann::ordered_json(std::string(text)), false, false, 0);
    return;
  }
  text_ += '"';
  for (const char ch : text) {
    switch (ch) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\b': text_ += "\\b"; break;
      case '\f': text_ += "\\f"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          text_ += "\\u00";
          text_ += kHex[(ch >> 4) & 0xf];
          text_ += kHex[ch & 0xf];
        } else {
          text_ += ch;
        }
    }
  }
  text_ += '"';
}

}  // namespace Platform
