#pragma once
// Announces every upgrade purchase, and every purchase replayed when the
// scene starts (except the coin purchases, whose coins come back from the
// grid's own record). The buyers know nothing of what an upgrade does; the
// knife, the grid, the cylinders, the rope and the camera listen here.
//
// Owns: nothing. Listens to: nothing.
// Raises: OnSpeed, OnAddCoin, OnExpandPlatform, once per purchase.
#include "framework/singleton.h"
#include "merge/incremental_type.h"
#include "platform/core/event.h"

namespace Game::Scripts::Play {

class IncrementalEventController : public TovmarGame::Singleton<IncrementalEventController> {
 public:
  static inline Platform::Event<> OnSpeed;
  static inline Platform::Event<> OnAddCoin;
  static inline Platform::Event<> OnExpandPlatform;

  // A value outside the enumeration raises nothing.
  void RaiseRelatedItem(IncrementalType type);
  // Targets for controls bound on scene objects; the game's code does not
  // call them.
  void SetStartAdd();
  void ExpandPlatform();
};

}  // namespace Game::Scripts::Play
