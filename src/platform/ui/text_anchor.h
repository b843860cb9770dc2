#pragma once
// Where text sits inside its box (UI texts) or relative to its origin (3D texts).
namespace Platform::UI {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

}  // namespace Platform::UI
