#pragma once
// The first-run tutorial as scene content: a canvas of pointers (an arrow
// in a gold badge that bobs toward the thing to press, with a caption) for
// each of the nine steps, the speed hint, and the controller that shows
// them. Built after the buttons it points at.
namespace Platform {
class Scene;
}

namespace Content {

inline constexpr const char* kTutorialCanvasName = "TutorialCanvas";

void BuildTutorial(Platform::Scene& scene);

}  // namespace Content
