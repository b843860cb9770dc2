/*
 * Keeps the sockets and the decorations in step with the platform. CreateCylinder fills a list of
 * sockets, which the two glow calls and ClearAllItem then walk. Expansions advance one step, which
 * picks the decoration in both trail lists.
 */
#include "cutting/cylinder_setter.h"

#include "cutting/cylinder_object.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "merge/incremental_event_controller.h"

namespace Game::Scripts::Play {

void CylinderSetter::Start() {
  ShowOnly(trailItem, _step);
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { OnExpandPlatform(); }, this);
}

void CylinderSetter::OnDestroy() { IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this); }

void CylinderSetter::ShowOnly(std::vector<Platform::Ref<Platform::GameObject>>& items, int index) {
  // Everything goes dark before one item is lit, so the previous size's decoration never stays on
  // beside the new one.
  for (auto& item : items)
    if (item) item->SetActive(false);
  // A platform size without a decoration shows none rather than fail.
  if (index >= 0 && index < static_cast<int>(items.size()) && items[index]) items[index]->SetActive(true);
}

void CylinderSetter::CreateCylinder(const Platform::Vector3& position) {
  if (!cylinder) return;
  Platform::GameObject* go = Platform::Instantiate(cylinder, transform());
  go->transform()->SetPosition(position);
  // Only clones carrying a CylinderObject are listed.
  if (auto* socket = go->GetComponent<CylinderObject>()) _cloneList.push_back(socket);
}

void CylinderSetter::ClearAllItem() {
  for (auto& socket : _cloneList)
    if (socket) Platform::Destroy(socket->gameObject());
  _cloneList.clear();
}

void CylinderSetter::OnFullFill(float time) {
  for (auto& socket : _cloneList)
    if (socket) socket->OnParticleObject(time);
}

void CylinderSetter::OnAcceptColumn() {
  // Every socket is asked; each one outside the first column ignores the call by its own flag.
  for (auto& socket : _cloneList)
    if (socket) socket->SetColumnParticle(kColumnGlowSeconds);
}

void CylinderSetter::OnExpandPlatform() {
  ++_step;
  // Start sets only trailItem, so this list is first touched by an expansion.
  ShowOnly(cloneTrailItem, _step);
  ShowOnly(trailItem, _step);
}

}  // namespace Game::Scripts::Play
