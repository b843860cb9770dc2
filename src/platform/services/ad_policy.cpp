/*
 * Converts advertisement policies to and from their text names. Both functions must keep the same
 * words, or a printed policy would not parse back.
 */
#include "platform/services/ad_policy.h"

namespace Platform {

std::optional<AdPolicy> ParseAdPolicy(std::string_view text) {
  if (text == "finish") return AdPolicy::Finish;
  if (text == "skip") return AdPolicy::Skip;
  if (text == "fail") return AdPolicy::Fail;
  if (text == "unavailable") return AdPolicy::Unavailable;
  // Matching is exact, so "Finish" with a capital also ends here.
  return std::nullopt;
}

const char* ToString(AdPolicy policy) {
  switch (policy) {
    case AdPolicy::Finish: return "finish";
    case AdPolicy::Skip: return "skip";
    case AdPolicy::Fail: return "fail";
    case AdPolicy::Unavailable: return "unavailable";
  }
  return "";
}

}  // namespace Platform
