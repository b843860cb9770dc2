// Automation scripts come from files and standard input: any bytes either
// parse into lines the runner can play or give one "line N: ..." error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const App::ParseResult result = App::ParseScript(text);
  if (!result.script) {
    if (result.error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  for (const App::ScriptLine& line : result.script->lines) {
    if (!std::isfinite(line.seconds) || line.seconds < 0 || line.seconds > App::kMaxScriptSeconds) std::abort();
    if (line.lineNumber < 1) std::abort();
  }
  return 0;
}
