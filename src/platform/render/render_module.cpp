/*
 * Rebuilds the frame's list and presents it while a renderer is set.
 */
#include "platform/render/render_module.h"

namespace Platform {

void RenderModule::OnRender() {
  if (!renderer_) return;
  builder_.Build(list_);
  renderer_->Present(list_);
}

}  // namespace Platform
