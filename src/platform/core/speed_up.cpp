/*
 * Keeps one process-wide list of switches, which add themselves on construction and are then found
 * by name and flipped. The list holds plain pointers and nothing takes them out, so a switch has
 * to outlive every use of the list.
 */
#include "platform/core/speed_up.h"

#include <algorithm>
#include <cstring>

namespace Platform {

namespace {
// A function-local list: speed-ups of other files register during static
// initialisation, in whatever order the linker gives.
std::vector<SpeedUp*>& Registry() {
  static std::vector<SpeedUp*> all;
  return all;
}
}  // namespace

SpeedUp::SpeedUp(const char* name, const char* what) : name_(name), what_(what) { Registry().push_back(this); }

std::vector<SpeedUp*> SpeedUp::All() {
  std::vector<SpeedUp*> all = Registry();
  // Sorts a copy, by byte value, so the listing doesn't depend on link order and the registry
  // keeps its own.
  std::sort(all.begin(), all.end(), [](const SpeedUp* a, const SpeedUp* b) { return std::strcmp(a->name(), b->name()) < 0; });
  return all;
}

SpeedUp* SpeedUp::Find(std::string_view name) {
  for (SpeedUp* s : Registry())
    if (name == s->name()) return s;
  return nullptr;
}

void SpeedUp::SetAll(bool on) {
  for (SpeedUp* s : Registry()) s->Set(on);
}

bool SpeedUp::TurnOff(std::string_view names, std::string& error) {
  std::vector<SpeedUp*> chosen;
  bool all = false;
  // Names are only collected here and switched after the loop, so an unknown one leaves every
  // switch untouched. "a,,b" gives a, an empty piece that is skipped, then b.
  while (!names.empty()) {
    const size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    if (name.empty()) continue;
    if (name == "all") {
      all = true;
    } else if (SpeedUp* s = Find(name)) {
      chosen.push_back(s);
    } else {
      error = "no speed-up named '" + std::string(name) + "' (known: " + Describe() + ")";
      return false;
    }
  }
  // "all" doesn't end the parsing, so an unknown name after it still fails the call.
  if (all) SetAll(false);
  for (SpeedUp* s : chosen) s->Set(false);
  return true;
}

std::string SpeedUp::Describe() {
  std::string text;
  for (const SpeedUp* s : All()) {
    if (!text.empty()) text += ", ";
    text += s->name();
  }
  return text.empty() ? "none" : text;
}

}  // namespace Platform
