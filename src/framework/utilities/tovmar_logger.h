#pragma once
// The framework's logging front: each call goes straight to the engine log
// at its level.
#include <exception>
#include <string_view>

namespace TovmarGame::Utilities {

class TovmarLogger {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& exception);
};

}  // namespace TovmarGame::Utilities
