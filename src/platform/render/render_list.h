#pragma once
// One frame's draw data, ready for a 2D triangle API: every triangle
// already projected, lit, sorted and clipped. Coordinates are pixels of
// the drawing surface with the origin at the TOP left and y growing down,
// as SDL and Dear ImGui draw (Camera screen points are bottom-left; the
// builder flips them). Draw `vertices` three at a time, in order: the
// order is the painter's order (render queue ascending, then far to near).
// `texts` are world labels projected to the surface, also far to near,
// meant to be drawn after the triangles. Colours are straight (not
// premultiplied) alpha. Labels up to 15 characters fit in a string without
// heap storage, so a steady frame of short labels allocates nothing.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

struct RenderVertex {
  Vector2 position;  // surface pixels, top-left origin
  Color color;
};

struct ScreenText {
  Vector2 position;  // anchor (centre of the label), surface pixels
  float depth = 0;   // view depth, for callers that sort or fade
  float pixelSize = 0;  // text height in pixels
  float maxWidth = 0;   // pixels; a wider text is drawn narrower (0: no limit)
  Color color;
  std::string text;
};

struct RenderStats {
  size_t renderers = 0;      // mesh renderers considered
  size_t culledObjects = 0;  // outside the view volume
  size_t backFaces = 0;
  size_t clippedTriangles = 0;  // cut by the near plane
  size_t trails = 0;
  size_t glows = 0;
};

struct RenderList {
  int width = 0;
  int height = 0;
  Color clearColor = Color::Black();
  std::vector<RenderVertex> vertices;
  std::vector<ScreenText> texts;
  RenderStats stats;

  size_t triangleCount() const { return vertices.size() / 3; }
  // Empties the lists but keeps their storage for the next frame.
  void Reset() {
    vertices.clear();
    texts.clear();
    stats = {};
  }
};

}  // namespace Platform
