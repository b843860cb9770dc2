/*
 * Forwards each message unchanged to the platform log and keeps no state; an exception is reduced
 * to its what() text, logged as an error.
 */
#include "framework/utilities/tovmar_logger.h"

#include "platform/core/log.h"

namespace TovmarGame::Utilities {

void TovmarLogger::Log(std::string_view message) { Platform::Log::Info(message); }
void TovmarLogger::LogWarning(std::string_view message) { Platform::Log::Warning(message); }
void TovmarLogger::LogError(std::string_view message) { Platform::Log::Error(message); }
void TovmarLogger::LogException(const std::exception& exception) { Platform::Log::Error(exception.what()); }

}  // namespace TovmarGame::Utilities
