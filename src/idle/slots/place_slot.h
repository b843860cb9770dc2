#pragma once
// A place where a producer building is bought: invisible until the
// inventory unlocks its producer, then a construction site into which the
// player, standing on it, pays the price one item every `tickTimer`
// seconds; fully paid, the producer's building appears and produces.
//
// Owns: its saved record and the building it created. Listens to: the
// inventory's onUnlockProducer, the player's contact with its trigger
// volume. Saves `data` under its id in "PlaceSlotData" when the
// application pauses or quits.
#include "framework/utilities/unique_id.h"
#include "idle/slots/place_slot_data.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace TovmarGame::IdleSystem {

class ConstructionBuilding;
class IdlePlayer;
class ProducerBuilding;

class PlaceSlot : public Utilities::UniqueId {
 public:
  static constexpr const char* SaveFile = "PlaceSlotData";

  Platform::Ref<Platform::GameObject> container;
  PlaceSlotData data;
  Platform::Ref<ConstructionBuilding> constructionBuilding;
  float tickTimer = 0.1f;

  PlaceSlotState State() const { return data.state; }
  void SetState(PlaceSlotState state);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnTriggerEnter(Platform::Collider* other) override;
  void OnTriggerExit(Platform::Collider* other) override;

  void OnUnlockProducer(Producer* producer);
  void Tick();
  void Save();

  // The building made from the producer's template (null until made).
  Platform::GameObject* building() const { return _nextVisibleObject.get(); }
  bool paying() const { return static_cast<bool>(_idlePlayer); }

 private:
  void RefreshContainer();
  void RefreshSign();
  static void ShowAnimated(Platform::GameObject* go, bool show);

  Platform::Ref<IdlePlayer> _idlePlayer;
  Platform::Ref<Platform::GameObject> _nextVisibleObject;
  bool _subscribed = false;
};

}  // namespace TovmarGame::IdleSystem
