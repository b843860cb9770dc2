#pragma once
// The merge grid and upgrades as scene data: the grid component on the
// cutting line's grid object, the add-coin condition, the upgrade events,
// the three upgrade buttons, the merge button group, the merge process with
// its holder points (one coin model per level), and the free-coin button.
//
// UI automation names: upgrade.<Type>.buy / .ads for Speed, AddCoin and
// ExpandPlatform; merge.buy, merge.ads; freecoin. The merge count is stored
// under kMergeButtonName + "unit".
namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Game::Scripts::Play {
class IncrementalBuyer;
class MergeBuyer;
class MergeProcessController;
class SlotGridGenerator;
}  // namespace Game::Scripts::Play

namespace Content {

struct CuttingLine;

inline constexpr const char* kMergeButtonName = "MergeButton";
inline constexpr const char* kFreeCoinName = "freecoin";

struct MergeGrid {
  Game::Scripts::Play::SlotGridGenerator* grid = nullptr;
  Game::Scripts::Play::IncrementalBuyer* speed = nullptr;
  Game::Scripts::Play::IncrementalBuyer* addCoin = nullptr;
  Game::Scripts::Play::IncrementalBuyer* expandPlatform = nullptr;
  Game::Scripts::Play::MergeBuyer* mergeBuyer = nullptr;
  Game::Scripts::Play::MergeProcessController* mergeProcess = nullptr;
  Platform::GameObject* freeCoinButton = nullptr;
};

// Lays the grid and its buttons out in the scene being built, after the
// cutting line. The free-coin button goes to the scene's game manager when
// there is one.
MergeGrid BuildMergeGrid(Platform::Scene& scene, const CuttingLine& line);

}  // namespace Content
