/*
 * Shows at most one coin model on a moving part and can fly that part to a new pipe.
 * OpenRelatedMesh closes all models before it opens one, and ResetPosition brings the part back
 * after a flight. The landing step reveals the pipe and lets the grid take coins again.
 */
#include "merge/holder_point.h"

#include "merge/condition_add_coin.h"
#include "platform/core/tween_manager.h"

namespace Game::Scripts::Play {

void HolderPoint::Start() {
  // Must be read before ResetPosition, which writes _scale back to the part; otherwise the part
  // would take the default scale of 1.
  if (Platform::GameObject* mesh = parentMesh.get()) _scale = mesh->transform()->localScale();
  ResetPosition();
}

void HolderPoint::ResetPosition() {
  CloseMesh();
  Platform::GameObject* mesh = parentMesh.get();
  if (!mesh) return;
  Platform::Transform* t = mesh->transform();
  t->SetLocalScale(_scale);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalEulerAngles(RestEuler);
}

void HolderPoint::OpenRelatedMesh(int i) {
  CloseMesh();
  if (i >= 0 && static_cast<size_t>(i) < allMeshes.size())
    if (Platform::GameObject* model = allMeshes[static_cast<size_t>(i)].get()) model->SetActive(true);
  if (Platform::GameObject* mesh = parentMesh.get()) mesh->transform()->SetLocalScale(_scale);
}

void HolderPoint::CloseMesh() {
  if (Platform::GameObject* mesh = parentMesh.get()) mesh->transform()->SetLocalScale(_scale);
  for (auto& model : allMeshes)
    if (Platform::GameObject* m = model.get()) m->SetActive(false);
}

void HolderPoint::MoveAnotherPoint(const Platform::Vector3& p, const Platform::Vector3& r,
                                   Platform::GameObject* parent) {
  // Held as a Ref and asked again on landing, since the pipe may be gone by then.
  Platform::Ref<Platform::GameObject> pipe = parent;
  auto land = [pipe] {
    if (Platform::GameObject* shown = pipe.get()) shown->SetActive(true);
    // Set before the refresh, because the buttons re-check the condition during it.
    ConditionAddCoin::Instance()->isExitMergeProcess = true;
    RefreshMoney();
  };
  Platform::GameObject* mesh = parentMesh.get();
  if (!mesh) {
    // Nothing to fly: land at once, or the grid would stay closed for good.
    land();
    return;
  }
  Platform::Transform* t = mesh->transform();
  Platform::Tweens::Scale(t, _scale * CarryScale, ScaleSeconds);
  // Only the move carries the landing step. The scaling is shorter, 0.4 against 0.5 seconds, so it
  // is due to finish first.
  Platform::Tweens::Move(t, p, MoveSeconds).OnComplete(land);
  Platform::Tweens::Rotate(t, r, MoveSeconds);
}

}  // namespace Game::Scripts::Play
