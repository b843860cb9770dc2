#pragma once
// The engine's render step: after every LateUpdate it builds the frame's
// RenderList from the main camera and hands it to the installed renderer.
// With no renderer installed (plain headless runs) it builds nothing.
// Reach it with Engine::Current().Module<RenderModule>(); world labels are
// submitted to builder() before the render step of the frame.
#include "platform/core/engine.h"
#include "platform/render/render_list.h"
#include "platform/render/render_list_builder.h"
#include "platform/render/renderer.h"

namespace Platform {

class RenderModule : public EngineModule {
 public:
  // Not owned; must outlive its use or be reset to null.
  void SetRenderer(IRenderer* renderer) { renderer_ = renderer; }
  IRenderer* renderer() const { return renderer_; }
  RenderListBuilder& builder() { return builder_; }
  const RenderList& lastList() const { return list_; }

  void OnRender() override;

 private:
  IRenderer* renderer_ = nullptr;
  RenderListBuilder builder_;
  RenderList list_;
};

}  // namespace Platform
