#include "cutting/coin_face_labels.h"

#include "cutting/coin_wrapper.h"
#include "cutting/pipe_wrapper_movement.h"
#include "platform/core/transform.h"

namespace Game::Scripts::Play {

void CoinFaceLabels::LateUpdate() {
  const CoinWrapper* c = coin.get();
  if (!c) return;
  // The front coin is labelled from the moment it becomes the front, while
  // it still slides up to the mouth: a row the knife just cut never shows
  // bare discs.
  // A taken coin heads into the collector's chute, whose tube hides it;
  // labels draw over every mesh, so its label goes at once.
  const PipeWrapperMovement* pipe = c->PipeWrapper();
  Show(!c->isTakeDown && (!pipe || pipe->ReturnFirstItem() == c || transform()->position().z >= hiddenBehindZ));
}

void CoinFaceLabels::Show(bool show) {
  if (show == _shown) return;
  _shown = show;
  for (auto& label : labels)
    if (label) label->SetEnabled(show);
}

}  // namespace Game::Scripts::Play
