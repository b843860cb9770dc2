#pragma once
// The shop customer: a Customer with eight everyday people and two VIPs
// (one shown at a time), each a body, head, arms and legs in its own
// colours with an animation controller that PersonMotion follows; the
// price sign (green or gray plate with "$n"), the reward (a money coin
// and its amount), the VIP badge and countdown bar; a collider on the
// customer layer for taps, and a "TapPoint" at its chest for scripts.
#include "platform/core/scene.h"

namespace Content::Templates {

inline constexpr int kCustomerLayer = 10;  // "Customer": what the tap ray looks for
inline constexpr const char* kCustomerTapPoint = "TapPoint";
inline constexpr float kVipWaitingSeconds = 25.0f;

Platform::Template CustomerTemplate();

}  // namespace Content::Templates
