/*
 * Cuts, strips and formats text. For templates, FormatByName finds the placeholders and asks the
 * lookup for each one's text; the lookup that ToString builds from a member table ends in
 * FormatValue for fields made with FormatField. FormatValue picks a style from the format's first
 * letter or its pattern, using Precision, Fixed and WithThousands. Nothing is kept between calls.
 */
#include "framework/extensions/string_extensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace TovmarGame::Utilities::Extensions {

namespace {
size_t Find(std::string_view text, std::string_view what, size_t from, StringComparison comparison) {
  if (comparison == StringComparison::Ordinal) return text.find(what, from);
  auto eq = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // An iterator moved past the end would be undefined, so a start beyond the text is answered
  // here, as find does for the ordinal case.
  if (from > text.size()) return std::string_view::npos;
  auto it = std::search(text.begin() + static_cast<long>(from), text.end(), what.begin(), what.end(), eq);
  // An empty search text matches at from, even when that is the end of the text, so reaching end()
  // means failure only for a non-empty one.
  return it == text.end() && !what.empty() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

std::string Fixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

// Expects the output of Fixed. A comma follows a digit when a multiple of three digits remains
// before the dot: "-1234567.50" becomes "-1,234,567.50", the sign and decimals being left out of
// the count.
std::string WithThousands(const std::string& fixed) {
  const size_t sign = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
  const size_t dot = std::min(fixed.find('.'), fixed.size());
  std::string out = fixed.substr(0, sign);
  for (size_t i = sign; i < dot; ++i) {
    out += fixed[i];
    const size_t left = dot - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + fixed.substr(dot);
}

// Reads the digits after the format letter: "F2" gives 2, a bare "F" the fallback. A non-digit or
// a number above 30 gives -1, which sends FormatValue on to its later cases; checking inside the
// loop also keeps n from overflowing.
int Precision(std::string_view format, int fallback) {
  if (format.size() <= 1) return fallback;
  int n = 0;
  for (char c : format.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    n = n * 10 + (c - '0');
    if (n > 30) return -1;
  }
  return n;
}
}  // namespace

std::string FormatValue(double value, bool integral, std::optional<std::string_view> format) {
  const auto plain = [&] { return integral ? std::to_string(static_cast<long long>(value)) : Fixed(value, 6); };
  if (!format || format->empty()) {
    if (integral) return plain();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", value);
    return buf;
  }
  const std::string_view f = *format;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
  if (kind == 'F' || kind == 'N') {
    const int p = Precision(f, 2);
    if (p >= 0) return kind == 'F' ? Fixed(value, p) : WithThousands(Fixed(value, p));
  }
  if (kind == 'D' && integral) {
    const int p = Precision(f, 0);
    if (p >= 0) {
      const long long v = static_cast<long long>(value);
      std::string digits = std::to_string(v < 0 ? -v : v);
      // Zeros are added to the digits alone and the sign put back afterwards, so -7 with "D3"
      // gives "-007".
      if (static_cast<int>(digits.size()) < p) digits.insert(0, static_cast<size_t>(p) - digits.size(), '0');
      return (v < 0 ? "-" : "") + digits;
    }
  }
  // Only the count after the dot and the presence of a comma matter: "#,0.00" turns 1234.5 into
  // "1,234.50".
  if (f.find_first_not_of("0#.,") == std::string_view::npos) {
    const size_t dot = f.find('.');
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(f.size() - dot - 1);
    const std::string fixed = Fixed(value, decimals);
    return f.find(',') == std::string_view::npos ? fixed : WithThousands(fixed);
  }
  return plain();
}

std::string FormatValue(const std::string& value, std::optional<std::string_view> /*format*/) { return value; }

std::string StringExtensions::Truncate(std::string_view value, int maxLength) {
  if (value.empty() || static_cast<long long>(value.size()) <= maxLength) return std::string(value);
  // A zero or negative maxLength gives an empty text.
  return std::string(value.substr(0, static_cast<size_t>(std::max(0, maxLength))));
}

std::string StringExtensions::Substring(std::string_view text, std::string_view from, std::string_view until,
                                        StringComparison comparison) {
  size_t begin = 0;
  if (!from.empty()) {
    const size_t at = Find(text, from, 0, comparison);
    if (at == std::string_view::npos)
      throw std::invalid_argument("from: Failed to find an instance of the first anchor");
    begin = at + from.size();
  }
  size_t end = text.size();
  if (!until.empty()) {
    // Searching from begin ignores an earlier closing anchor: in "]a[b]" with "[" and "]" the
    // result is "b".
    end = Find(text, until, begin, comparison);
    if (end == std::string_view::npos)
      throw std::invalid_argument("until: Failed to find an instance of the last anchor");
  }
  return std::string(text.substr(begin, end - begin));
}

std::string StringExtensions::RemoveBetween(std::string_view sourceString, std::string_view startTag,
                                            std::string_view endTag) {
  std::string s(sourceString);
  // Empty tags match empty runs only, which change nothing.
  if (startTag.empty() || endTag.empty()) return s;
  size_t limit = s.size();  // matches must end at or before this index
  while (limit >= endTag.size()) {
    const size_t close = s.rfind(endTag, limit - endTag.size());
    // The second test keeps the unsigned subtraction below from wrapping when no start tag fits
    // before close.
    if (close == std::string::npos || close < startTag.size()) break;
    const size_t open = s.rfind(startTag, close - startTag.size());
    if (open == std::string::npos) break;
    s.erase(open + startTag.size(), close - open - startTag.size());
    // The erased text lies to the right of open, so this index stays valid, and it shrinks each
    // round, which ends the loop. "[x][y]" becomes "[x][]" with limit 3, then "[][]" with limit 0.
    limit = open;
  }
  return s;
}

std::string StringExtensions::FormatByName(std::string_view aFormat, const MemberLookup& lookup) {
  // Placeholders are "{", one or more characters other than "}", then "}".
  std::string out;
  // Marks the start of the template text not yet written out, while at is where the search goes
  // on. Skipping "{}" moves only at, so those braces are copied later with the text around them.
  size_t copied = 0;
  size_t at = 0;
  while ((at = aFormat.find('{', at)) != std::string_view::npos) {
    const size_t close = aFormat.find('}', at + 1);
    if (close == std::string_view::npos) break;
    if (close == at + 1) {  // "{}" is no placeholder
      at = close;
      continue;
    }
    // The leftmost brace opens it: in "{{x}" the member name is "{x".
    const std::string_view inner = aFormat.substr(at + 1, close - at - 1);
    out.append(aFormat.substr(copied, at - copied));
    // The first colon splits name from format, and later ones belong to the format. Without a
    // colon, substr takes the whole inner text as the name and format stays unset.
    const size_t colon = inner.find(':');
    const std::string_view name = inner.substr(0, colon);
    std::optional<std::string_view> format;
    if (colon != std::string_view::npos) format = inner.substr(colon + 1);
    if (auto text = lookup(name, format)) {
      out += *text;
    } else {
      out.append(aFormat.substr(at, close - at + 1));
    }
    copied = close + 1;
    // The search resumes in the template after the brace, so braces inside inserted text are not
    // expanded.
    at = close + 1;
  }
  out.append(aFormat.substr(copied));
  return out;
}

}  // namespace TovmarGame::Utilities::Extensions
