#include "platform/backends/sdl/world_labels.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/text_mesh.h"

namespace Platform::Sdl {

void CollectWorldLabels(const Camera& camera, float surfaceHeight, std::vector<ScreenText>& out,
                        std::vector<UI::TextMesh*>& scratch) {
  if (!Engine::HasCurrent()) return;
  scratch.clear();
  for (const auto& scene : Engine::Current().scenes()) scene->FindAll<UI::TextMesh>(scratch);
  for (const UI::TextMesh* label : scratch) {
    if (!label->enabled() || label->text.empty() || label->color.a <= 0) continue;
    const Transform* t = label->transform();
    const Vector3 screen = camera.WorldToScreenPoint(t->position());
    if (screen.z < camera.nearClipPlane || screen.z > camera.farClipPlane) continue;
    const float scaleY = std::abs(t->lossyScale().y);
    const float height = label->characterSize * scaleY;
    out.emplace_back();
    ScreenText& s = out.back();
    s.position = {screen.x, surfaceHeight - screen.y};
    s.depth = screen.z;
    const float pixelsPerUnit = camera.PixelsPerUnitAt(screen.z);
    // A label swollen for a moment swells from its floor too.
    s.pixelSize = std::max(height * pixelsPerUnit, label->minScreenHeight * surfaceHeight * std::max(scaleY, 1.0f));
    s.maxWidth = label->maxWidth * std::abs(t->lossyScale().x) * pixelsPerUnit;
    s.color = label->color;
    s.text.assign(label->text);
    // The surface text is centred on its position; other anchors move the
    // box so that their side or corner sits on the object.
    const int a = static_cast<int>(label->anchor);
    const float halfLine = s.pixelSize * 0.5f;
    s.position.y += (a / 3 == 0 ? 1.0f : a / 3 == 2 ? -1.0f : 0.0f) * halfLine;
    const float halfWidth = s.pixelSize * 0.3f * static_cast<float>(label->text.size());
    s.position.x += (a % 3 == 0 ? 1.0f : a % 3 == 2 ? -1.0f : 0.0f) * halfWidth;
  }
}

}  // namespace Platform::Sdl
