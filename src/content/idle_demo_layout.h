#pragma once
// The idle demo's yard, written down once: where everything stands (world
// units, y up, the camera looking along +z), the piles' shapes and the
// looks. The economy (prices, yields, cycle times, pile sizes) lives in
// assets/settings/IdleDemoCatalogue.json.
#include "platform/core/math.h"

namespace Content::IdleDemo {

using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;

inline constexpr const char* kSceneName = "idle-demo";
inline constexpr int kSceneIndex = 2;
inline constexpr const char* kCatalogueType = "IdleDemoCatalogue";

// The yard and the walkable part of it.
inline constexpr Vector3 kGroundCentre{0, -0.1f, 2};
inline constexpr Vector3 kGroundSize{17, 0.2f, 26};
inline constexpr Vector2 kWalkMin{-7.8f, -10.3f};  // x, z
inline constexpr Vector2 kWalkMax{7.8f, 14.3f};

// The player: its pivot is the body's centre, one unit above the ground.
inline constexpr Vector3 kPlayerStart{0, 1, -5};
inline constexpr float kPlayerRadius = 0.5f;
inline constexpr Vector3 kBackpackStart{0, -0.35f, -0.62f};  // under the player
inline constexpr float kBackpackSpacing = 0.28f;
// The camera rig follows the player from behind and above.
inline constexpr Vector3 kCameraOffset{0, 14, -10};
inline constexpr float kCameraPitch = 54;  // degrees down

// The buildings: the hut stands from the start, the others are bought at
// their slots.
inline constexpr Vector3 kLumberjackAt{-4, 0, 4};
inline constexpr Vector3 kSawmillSlotAt{4, 0, 4};
inline constexpr Vector3 kWorkshopSlotAt{0, 0, 11};
// Piles stand in front of their building, to its left (inputs) or right.
inline constexpr Vector3 kOutputPileAt{2.4f, 0, -2.6f};
inline constexpr Vector3 kInputPileAt{-2.4f, 0, -2.6f};
inline constexpr Vector3 kSecondInputPileAt{-0.1f, 0, -2.6f};
inline constexpr Vector3 kHutPileAt{0, 0, -2.8f};
inline constexpr float kPileTriggerRadius = 1.3f;
inline constexpr float kSlotTriggerRadius = 1.8f;
inline constexpr Vector3 kRingAbove{0, 3.6f, 0};

// Obstacles: a cart rolling along the bottom of the yard, a swinging sign.
inline constexpr Vector3 kCartAt{0, 0, -8.5f};
inline constexpr Vector3 kSignAt{-6.5f, 0, -3};

// Pick-ups lying in the yard.
inline constexpr Vector3 kCoins[] = {{-3, 0.4f, -1}, {3, 0.4f, -2}, {-6.5f, 0.4f, 10}, {6.5f, 0.4f, 12}, {0, 0.4f, 5.5f}};

inline constexpr Color kGrass{0.42f, 0.66f, 0.38f};
inline constexpr Color kPath{0.78f, 0.70f, 0.52f};
inline constexpr Color kPad{0.55f, 0.58f, 0.60f};
inline constexpr Color kSite{0.36f, 0.90f, 0.70f, 0.55f};
inline constexpr Color kHutWall{0.70f, 0.42f, 0.28f};
inline constexpr Color kRoof{0.45f, 0.22f, 0.18f};
inline constexpr Color kMillWall{0.46f, 0.56f, 0.68f};
inline constexpr Color kWorkshopWall{0.80f, 0.66f, 0.42f};
inline constexpr Color kSteel{0.80f, 0.84f, 0.88f};
inline constexpr Color kPlayerBody{0.25f, 0.55f, 0.95f};
inline constexpr Color kCoinGold{1.0f, 0.80f, 0.25f};

}  // namespace Content::IdleDemo
