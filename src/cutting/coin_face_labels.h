#pragma once
// Shows the coin's face labels only where the coin itself can be seen: at
// the front of its pipe or out of it. World labels are drawn over the
// meshes, so a queued coin's label would show through the pipe.
//
// Owns: whether the labels are shown. Reads: its coin's pipe and position.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/text_mesh.h"

namespace Game::Scripts::Play {

class CoinWrapper;

class CoinFaceLabels : public Platform::Component {
 public:
  Platform::Ref<CoinWrapper> coin;
  std::vector<Platform::Ref<Platform::UI::TextMesh>> labels;
  // A coin in its pipe behind this world z is inside the tube.
  float hiddenBehindZ = -0.012f;

  void LateUpdate() override;
  void ResetState() { _shown = true; }

 private:
  void Show(bool show);
  bool _shown = true;
};

}  // namespace Game::Scripts::Play
