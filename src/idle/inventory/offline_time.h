#pragma once
// The time of the last save as the inventory keeps it: the decimal text of
// a 64-bit date-time, counted in 100 ns ticks from 0001-01-01 00:00 UTC,
// with the kind (UTC) in the two top bits, the serialized form date-times
// take on the platforms these games ship on.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/save_file.h"

namespace TovmarGame::IdleSystem::OfflineTime {

std::string ToBinaryText(Platform::DateTime time);
// Nothing for a text that is not such a number.
std::optional<Platform::DateTime> FromBinaryText(std::string_view text);
// Whole seconds from `from` to `to`, truncated; never below 0 (a clock set
// back earns nothing rather than a debt).
int WholeSecondsBetween(Platform::DateTime from, Platform::DateTime to);

}  // namespace TovmarGame::IdleSystem::OfflineTime
