/*
 * Turns run-time type information into a short class name by demangling it, then cutting the
 * namespace.
 */
#include "framework/utilities/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TovmarGame::Utilities {

// Each "::" outside brackets moves the cut past itself: "a::b::C" cuts at 3, then at 6, leaving
// "C".
std::string_view StripNamespace(std::string_view qualified) {
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i < qualified.size(); ++i) {
    const char ch = qualified[i];
    if (ch == '<' || ch == '(') ++depth;
    if (ch == '>' || ch == ')') --depth;
    if (depth == 0 && ch == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') cut = i + 2;
  }
  return qualified.substr(cut);
}

std::string ClassName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the buffer must go back through free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  const std::string full = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
  // The stripped view points into the local full, so it has to be copied out.
  return std::string(StripNamespace(full));
}

}  // namespace TovmarGame::Utilities
