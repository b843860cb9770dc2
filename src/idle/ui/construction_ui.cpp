/*
 * Colours a price sign and types its text in with a short tween.
 */
#include "idle/ui/construction_ui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/tween_manager.h"

namespace TovmarGame::IdleSystem {

void ConstructionUI::SetSprite(const Sprite* sprite) {
  if (sprite && spriteRenderer) spriteRenderer->material.color = sprite->color;
}

void ConstructionUI::SetText(const std::string& text) {
  if (!infoText) return;
  Platform::UI::TextMesh* label = infoText.get();
  // A text still typing would otherwise keep overwriting the new one.
  Platform::Tweens::Kill(label);
  // Shared, because both lambdas outlive this call.
  auto shown = std::make_shared<float>(0.0f);
  Platform::Tweens::To(
      label, [shown] { return *shown; },
      [label, text, shown](float fraction) {
        *shown = fraction;
        // Rounded up, so 4 characters at fraction 0.3 show 2; the minimum below caps any
        // overshoot.
        const auto count = static_cast<size_t>(std::ceil(fraction * static_cast<float>(text.size())));
        label->text = text.substr(0, std::min(count, text.size()));
      },
      1.0f, 0.15f);
}

}  // namespace TovmarGame::IdleSystem
