#include "cutting/coin_face_labels.h"

#include "cutting/coin_wrapper.h"
#include "platform/core/transform.h"

namespace Game::Scripts::Play {

void CoinFaceLabels::LateUpdate() {
  const CoinWrapper* c = coin.get();
  if (!c) return;
  Show(!c->PipeWrapper() || transform()->position().z >= hiddenBehindZ);
}

void CoinFaceLabels::Show(bool show) {
  if (show == _shown) return;
  _shown = show;
  for (auto& label : labels)
    if (label) label->SetEnabled(show);
}

}  // namespace Game::Scripts::Play
