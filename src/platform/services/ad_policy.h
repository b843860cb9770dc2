#pragma once
// How the simulated ad network ends the advertisements it shows.
#include <optional>
#include <string_view>

namespace Platform {

enum class AdPolicy {
  Finish,       // watched to the end
  Skip,         // skipped 2 s in
  Fail,         // a rewarded video fails to play; no interstitial loads
  Unavailable,  // no advertisement is ready
};

std::optional<AdPolicy> ParseAdPolicy(std::string_view text);
const char* ToString(AdPolicy policy);

}  // namespace Platform
