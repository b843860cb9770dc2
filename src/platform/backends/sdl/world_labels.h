#pragma once
// The scene's TextMesh labels ("+$12" over the rope) as surface texts, seen
// from a camera: anchored at their object, sized by characterSize and the
// object's scale, facing the viewer. They join the RenderList's own texts
// so that every world label is drawn far to near over the triangles.
#include <vector>

#include "platform/render/render_list.h"

namespace Platform {
class Camera;
}
namespace Platform::UI {
class TextMesh;
}

namespace Platform::Sdl {

// Appends the visible labels to `out`; `scratch` keeps its capacity so a
// steady frame allocates nothing. Positions are surface pixels, top-left
// origin, on a surface `surfaceHeight` pixels tall; the anchor shifts the
// point the way a text box is aligned (a left anchor starts there).
void CollectWorldLabels(const Camera& camera, float surfaceHeight, std::vector<ScreenText>& out,
                        std::vector<UI::TextMesh*>& scratch);

}  // namespace Platform::Sdl
