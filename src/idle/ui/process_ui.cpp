/*
 * Keeps a progress display over a point in the world. The content stays hidden until Init gives it
 * a picture and lets it pop up; LateUpdate then follows the point on screen, while the progress
 * callbacks fill the image and switch the alert.
 */
#include "idle/ui/process_ui.h"

#include "idle/ui/alert_ui.h"
#include "platform/core/tween_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace TovmarGame::IdleSystem {

namespace {
// Where content goes while its anchor is behind the camera.
constexpr Platform::Vector2 kOffScreen{-10000, -10000};
}  // namespace

void ProcessUI::Awake() {
  if (progressImage) progressImage->color = progressColor;
  if (!content) return;
  // Has to be read before Init sets the scale to zero, because the pop-up grows back to this
  // value.
  _orjScale = content->transform()->localScale();
  content->SetActive(false);
}

void ProcessUI::Init(const Sprite& sprite) {
  if (centerImage) {
    centerImage->sprite = sprite.name;
    centerImage->color = sprite.color;
  }
  if (!content) return;
  content->SetActive(true);
  content->transform()->SetLocalScale({0, 0, 0});
  Platform::Tweens::Scale(content->transform(), _orjScale, 0.25f).SetEase(Platform::Ease::OutBack);
}

void ProcessUI::LateUpdate() {
  if (!content) return;
  auto* rect = content->GetComponent<Platform::UI::RectTransform>();
  Platform::Camera* camera = Platform::Camera::main();
  auto* canvas = GetComponent<Platform::UI::Canvas>();
  if (!rect || !camera || !canvas) return;
  // Without an anchor the display follows its own object.
  const Platform::Vector3 world = anchor ? anchor->transform()->position() : transform()->position();
  const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
  // With both anchors on one corner, the position set next does not depend on how the element was
  // anchored before.
  rect->SetAnchors({0, 0}, {0, 0});
  // A point behind the camera still projects to some x and y, so the depth has to decide whether
  // they are used.
  rect->anchoredPosition = screen.z > 0 ? canvas->FromScreen({screen.x, screen.y}) : kOffScreen;
}

void ProcessUI::OnProgressStarted() {
  // The full notice stays up from the end of one run until the next one starts here.
  if (alertUI) alertUI->Hide();
  if (progressImage) progressImage->SetFillAmount(0);
}

void ProcessUI::OnProgressChanged(float progress) {
  if (progressImage) progressImage->SetFillAmount(progress);
}

void ProcessUI::OnProgressFinished(int, bool isFull) {
  // Emptied at the end as well, so the image does not stay filled between runs.
  if (progressImage) progressImage->SetFillAmount(0);
  if (isFull && alertUI) alertUI->Show(fullText);
}

}  // namespace TovmarGame::IdleSystem
