#include "platform/core/event.h"

#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kLazySweeps{"event-sweeps", "dropped event handlers are swept out once they outnumber the live ones"};
}  // namespace

bool EventsSweepLazily() { return kLazySweeps.on(); }

}  // namespace Platform
