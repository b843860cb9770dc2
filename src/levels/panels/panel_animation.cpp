#include "levels/panels/panel_animation.h"

#include "platform/core/transform.h"
#include "platform/core/tween_manager.h"

namespace TovmarGame::UI {

namespace {
constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";
}  // namespace

// The open trigger is fired just before the panel is shown, so it is read as
// soon as the panel is enabled.
void PanelAnimation::OnEnable() { ReadTriggers(); }

void PanelAnimation::Update() { ReadTriggers(); }

void PanelAnimation::OnDisable() {
  _opening.Kill();
  _closing.Kill();
  transform()->SetLocalScale({1, 1, 1});
}

void PanelAnimation::ReadTriggers() {
  if (!animator) return;
  if (animator->ConsumeTrigger(kOpen)) PlayOpen();
  if (animator->ConsumeTrigger(kClose)) PlayClose();
}

void PanelAnimation::PlayOpen() {
  _closing.Kill();
  _opening.Kill();
  transform()->SetLocalScale({closedScale, closedScale, 1});
  _opening = Platform::Tweens::Scale(transform(), 1.0f, openLength)
                 .SetEase(Platform::Ease::OutBack)
                 .SetUpdate(true);
}

void PanelAnimation::PlayClose() {
  // A second tap while closing does not close twice.
  if (_closing.IsActive()) return;
  _opening.Kill();
  Platform::Ref<PanelAnimation> self(this);
  _closing = Platform::Tweens::Scale(transform(), closedScale, closeLength)
                 .SetEase(Platform::Ease::InBack)
                 .SetUpdate(true)
                 .OnComplete([self] {
                   if (self) self->onCloseEnd.Invoke({});
                 });
}

}  // namespace TovmarGame::UI
