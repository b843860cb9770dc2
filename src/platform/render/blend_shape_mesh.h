#pragma once
// A deformable mesh renderer: named blend weights, each 0 to 100, stretch
// the unit primitive along axes of its own. A shape added with axisScale
// (1, 0, 0) makes the mesh twice as wide along x at weight 100; weights add.
// Weights are clamped to 0..100, as the engine we mirror clamps them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace Platform {

class BlendShapeMesh : public MeshRenderer {
 public:
  struct BlendShape {
    std::string name;
    Vector3 axisScale;  // extra relative scale at weight 100
    float weight = 0;
  };

  // Returns the new shape's index.
  int AddBlendShape(std::string name, const Vector3& axisScale);
  int blendShapeCount() const { return static_cast<int>(shapes_.size()); }
  int GetBlendShapeIndex(std::string_view name) const;  // -1 when absent
  // An index without a shape is ignored with a log line.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;  // 0 when absent

  Vector3 meshScale() const override;

 private:
  std::vector<BlendShape> shapes_;
};

}  // namespace Platform
