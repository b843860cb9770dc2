/*
 * The Event templates in the header reach both switches through these two functions, so event.h
 * can ask them without including speed_up.h itself.
 */
#include "platform/core/event.h"

#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kLazySweeps{"event-sweeps", "dropped event handlers are swept out once they outnumber the live ones"};
SpeedUp kTokensByHalves{"event-tokens", "a handler dropped by its token is found by halves, and a coin's ads overlay drops its own by token"};
}  // namespace

bool EventsSweepLazily() { return kLazySweeps.on(); }
bool EventsFindTokensByHalves() { return kTokensByHalves.on(); }

}  // namespace Platform
