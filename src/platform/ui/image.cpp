#include "platform/ui/image.h"

#include <algorithm>

namespace Platform::UI {

void Image::SetFillAmount(float amount) {
  // NaN would draw nothing or everything depending on the renderer: treat it as empty.
  fillAmount_ = amount >= 0 ? std::min(amount, 1.0f) : 0.0f;
}

}  // namespace Platform::UI
