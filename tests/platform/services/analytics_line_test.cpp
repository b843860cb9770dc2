#include "platform/services/analytics_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace Platform {
namespace {

// The line as the JSON value of the same members dumps it.
std::string AsValue(double t, const std::string& text, int number) {
  nlohmann::ordered_json line;
  line["t"] = t;
  line["service"] = "main";
  line["event"] = text;
  line["level"] = number;
  line["params"] = nlohmann::ordered_json::object();
  line["params"][text] = text;
  line["params"]["n"] = number;
  line["params"]["empty"] = nlohmann::ordered_json::object();
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string AsText(double t, const std::string& text, int number) {
  std::string out;
  AnalyticsLine::Serializer dumper(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                                    nlohmann::json::error_handler_t::replace);
  AnalyticsLine line(out, dumper, t, "main", text);
  line.Int("level", number);
  line.BeginObject("params");
  line.Text(text, text);
  line.Int("n", number);
  line.BeginObject("empty");
  line.EndObject();
  line.EndObject();
  line.End();
  return out;
}

// Readers of analytics.jsonl were written against the JSON value's text:
// the writer must give the same bytes for every text and number.
TEST(AnalyticsLine, WritesTheBytesTheJsonValueDumps) {
  using namespace std::string_literals;
  const struct {
    double t;
    std::string text;
    int number;
  } cases[] = {
      {0.0, "", 0},
      {25.0, "offer_shown_event", 3},
      {74.02, "quote \" and backslash \\ and slash /", -7},
      {0.001, "controls \b\f\n\r\t \x01\x1f \x7f end", INT_MIN},
      {1e7 + 0.125, "caf\xc3\xa9 \xf0\x9f\xaa\x99", INT_MAX},
      {123456.789, "cut \xff off \xe2\x82", 42},
      {1.0 / 3.0, "zero \0 inside"s, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(AsText(c.t, c.text, c.number), AsValue(c.t, c.text, c.number)) << c.text;
}

}  // namespace
}  // namespace Platform
