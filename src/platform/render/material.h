#pragma once
// How a renderer's surface looks: a base colour whose alpha is its opacity,
// an emission colour that brightens the faces and draws a soft glow around
// the object, and the render queue that orders whole groups of draws
// (lower queues draw first; inside a queue, far before near).
#include "platform/core/math.h"

namespace Platform {

struct Material {
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  Color color = Color::White();
  Color emissionColor = Color::Black();
  int renderQueue = kGeometryQueue;
  // Closed meshes hide their back faces unless this is set.
  bool doubleSided = false;
  // Radius of the glow around an emissive object, in object radii.
  float glowScale = 1.6f;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  bool IsEmissive() const { return emissionColor.r > 0 || emissionColor.g > 0 || emissionColor.b > 0; }
};

}  // namespace Platform
