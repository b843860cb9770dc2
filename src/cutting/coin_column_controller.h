#pragma once
// Tells whether a coin stands in the first column of the grid (world
// x > -0.2), where the first-column boost pays double. Decided once,
// 0.4 s after start, when the pipe has been seated.
//
// Owns: isFirstColumn. Listens to and raises nothing.
#include "platform/core/component.h"

namespace Game::Scripts::Play {

inline constexpr float kFirstColumnMinX = -0.2f;
inline bool IsInFirstColumn(float worldX) { return worldX > kFirstColumnMinX; }

class CoinColumnController : public Platform::Component {
 public:
  bool isFirstColumn = false;

  void Awake() override;
  void Start() override;
  void SetFirstColumn();
};

}  // namespace Game::Scripts::Play
