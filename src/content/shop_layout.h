#pragma once
// Where the shop stands and how it is laid out, written down once. The shop
// is the area below the cutting line, seen by its own camera of the rig.
//
// Shop space: x to the right of the screen, y up from the shop floor, z
// away from the viewer. The shop camera looks along the world's -z like the
// cutting camera does, so a shop point (x, y, z) is the world point
// kShopOrigin + (-x, y, -z).
//
// From the viewer back: two rows of seven currency stacks on a low shelf,
// the counter with the dollar register, and the customers' queue behind it;
// customers come in from the left, the front of the queue is on the right
// and a served customer leaves to the right.
#include "platform/core/math.h"

namespace Content::ShopLayout {

using Platform::Vector3;

inline constexpr Vector3 kShopOrigin{-0.2f, -3.2f, 0.0f};

constexpr Vector3 ToWorld(const Vector3& shop) {
  return {kShopOrigin.x - shop.x, kShopOrigin.y + shop.y, kShopOrigin.z - shop.z};
}
// A shop-space offset (a direction) in world axes.
constexpr Vector3 ToWorldOffset(const Vector3& shop) { return {-shop.x, shop.y, -shop.z}; }

// The shop camera: above and in front of the shelf, looking down at the
// counter. Degrees about x (down) on top of the cutting camera's yaw.
inline constexpr Vector3 kCameraPoint{0.0f, 1.65f, -1.50f};
inline constexpr float kCameraPitch = 39.0f;

// Stacks: seven on the shelf's front step (one cent to twenty dollars,
// from the left) and seven on its raised back step.
inline constexpr int kStacksPerRow = 7;
inline constexpr float kStackPitch = 0.15f;
inline constexpr float kShelfTop = 0.14f;
inline constexpr float kBackStepTop = 0.30f;
inline constexpr float kBackRowZ = -0.24f;
inline constexpr float kFrontRowZ = -0.50f;
inline constexpr float kChipDiameter = 0.12f;
inline constexpr float kChipThickness = 0.011f;
inline constexpr float kChipSpacing = 0.012f;  // currencyHeight: a hair between chips

// The counter and the register on it, in front of the queue's front place.
inline constexpr float kCounterZ = 0.22f;
inline constexpr float kCounterHeight = 0.28f;
inline constexpr float kCounterWidth = 1.20f;
inline constexpr Vector3 kRegisterPoint{0.30f, kCounterHeight, kCounterZ};

// The queue: front first, behind the counter.
inline constexpr int kQueuePlaces = 4;
inline constexpr float kQueueZ = 0.55f;
inline constexpr float kQueueX[kQueuePlaces] = {0.34f, 0.11f, -0.12f, -0.35f};
inline constexpr float kSpawnX = -1.10f;  // off the left edge
inline constexpr float kExitX = 1.15f;    // off the right edge

}  // namespace Content::ShopLayout
