#pragma once
// One analytics line written as text straight into a kept buffer, in the
// order the calls come: {"t": t, "service": s, "event": e, <members>}. It
// gives the very text a JSON value of the same members would dump to (the
// same number forms, the same escapes, invalid UTF-8 replaced), without
// making the value: an event in play then asks the heap for nothing.
//
// Owns: nothing; writes into the sink's buffer. The members' names must be
// unique within their object (the value would keep only one of each).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

class AnalyticsLine {
 public:
  using Serializer = nlohmann::detail::serializer<nlohmann::ordered_json>;

  // `dumper` is the JSON value's own writer, writing into `text`: it dumps
  // the numbers and the odd text that is not plain ASCII.
  AnalyticsLine(std::string& text, Serializer& dumper, double t, std::string_view service, std::string_view event);

  void Int(std::string_view name, int value);
  void Text(std::string_view name, std::string_view value);
  void BeginObject(std::string_view name);
  void EndObject();
  // Closes the line, with its newline.
  void End();

 private:
  void Name(std::string_view name);
  void Quoted(std::string_view text);

  static constexpr int kMaxDepth = 4;
  std::string& text_;
  Serializer& dumper_;
  bool first_[kMaxDepth] = {true, true, true, true};
  int depth_ = 0;
};

}  // namespace Platform
