#pragma once
// The cutting line as scene data: the knife with its trails and clone
// blade, the coin and pipe templates, the grid object carrying the pipe
// spawner, the sockets, the platform and its decorations, the ropes (one
// per platform size), the collector with its waypoints and the chute.
//
// Scale, fixed by the knife's speed (0.1 units a second at half speed) and
// the coin spacing (0.03): coins are discs 0.08 across; the grid is a wall
// of pipes facing +z, its slot (i, j) at kGridOrigin + (kGridXInterval i,
// kGridYInterval j, 0), so the first column stands at x = -0.1 and the
// second at exactly -0.2; the front coins stand at z = 0; the rope hangs at
// height 0 below the bottom row, the collector below it.
#include "platform/core/math.h"

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Game::Scripts::Play {
class CylinderSetter;
class KnifeMovement;
class PipeSpawner;
class RopeController;
}  // namespace Game::Scripts::Play

namespace Content {

inline constexpr Platform::Vector3 kGridOrigin{-0.1f, 0.5f, -0.1f};
inline constexpr float kGridXInterval = -0.1f;
inline constexpr float kGridYInterval = 0.1f;
inline constexpr int kGridStartStep = 3;
inline constexpr int kPlatformExpansions = 9;  // sizes 3 to 12: 144 slots, within the stored 150
inline constexpr int kPlatformSizes = kPlatformExpansions + 1;
inline constexpr float kKnifePeakHeight = 0.8f;  // above the top row of the first size

// Physics layers of the line (names of the layer table).
inline constexpr int kBladeLayer = 7;   // "Blade": the knife and its clone
inline constexpr int kCoinLayer = 8;    // "Pickup": coins in their pipes
inline constexpr int kDroppedLayer = 9; // "Dropped": cut coins, never cut again
inline constexpr int kAdsTapLayer = 11; // "AdsTap": what the advertisement tap ray looks for

inline constexpr const char* kMergeGridName = "MergeGrid";
inline constexpr const char* kCoinAdsTarget = "coin.ads";
inline constexpr const char* kColumnAdsTarget = "column.ads";

struct CuttingLine {
  Platform::GameObject* grid = nullptr;  // carries the PipeSpawner; the merge grid joins it
  Game::Scripts::Play::PipeSpawner* spawner = nullptr;
  Game::Scripts::Play::KnifeMovement* knife = nullptr;
  Game::Scripts::Play::RopeController* rope = nullptr;
  Game::Scripts::Play::CylinderSetter* cylinders = nullptr;
};

// Lays the line out in the scene being built. Adds the "hit" pool to the
// scene's pool manager (making one if the scene has none), a main camera
// if the scene has none, and the "coin.ads" tap target.
CuttingLine BuildCuttingLine(Platform::Scene& scene);

// Where pipe number n of the line stands (the grid's seating order:
// column by column, bottom row first), for a grid of `step` x `step`.
Platform::Vector3 SlotPosition(int n, int step);

}  // namespace Content
