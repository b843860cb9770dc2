#pragma once
// What draws a finished RenderList: the SDL window, an offscreen surface for
// screenshots, or nothing at all for headless runs.
#include <cstddef>

#include "platform/render/render_list.h"

namespace Platform {

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual void Present(const RenderList& list) = 0;
};

// Headless: draws nothing, counts what it was given.
class NullRenderer : public IRenderer {
 public:
  void Present(const RenderList& list) override {
    ++frames;
    lastTriangles = list.triangleCount();
    lastTexts = list.texts.size();
  }
  size_t frames = 0;
  size_t lastTriangles = 0;
  size_t lastTexts = 0;
};

}  // namespace Platform
