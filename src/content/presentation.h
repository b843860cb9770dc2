#pragma once
// The cutting scene's dressing that takes no part in the economy: the buy
// hint on the add-coin button (shown while a coin fits on the grid, and
// pulsing) and the shop's ambience, heard only in the shop. Built after the
// buttons and the shop.
namespace Platform {
class Scene;
}

namespace Content {

void BuildPresentation(Platform::Scene& scene);

}  // namespace Content
