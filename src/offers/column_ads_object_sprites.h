#pragma once
// The column advertisement: a sign at the first column, offered for 10 s.
// Tapped and watched (through the tap ray), it raises the rope's 30-s
// first-column boost and shows its boosted look with the seconds left;
// left alone, it hides again. Either way the next column wait starts when
// it is over.
//
// Owns: the sign's pieces (scene data), whether this offer was claimed,
// the seconds left of the boost and their countdown tween.
// Listens to: PopUpPanel::OnPauseGame / OnResumeGame (the seconds shown
// stand still under a pop-up; the 30 s do not).
// Raises: OnDoubleIncomeColumn when a boost starts (the rope listens).
// Calls: LevelPopUpManager (the next column wait).
#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/physics/collider.h"
#include "platform/ui/text_mesh.h"

namespace Game::Scripts::Play {

class ColumnAdsObjectSprites : public TovmarGame::Singleton<ColumnAdsObjectSprites> {
 public:
  static constexpr float OfferSeconds = 10.0f;
  static constexpr float BoostSeconds = 30.0f;

  Platform::Ref<Platform::GameObject> planeObject;
  Platform::Ref<Platform::GameObject> wrapperSprite;
  Platform::Ref<Platform::GameObject> boostedSprites;
  Platform::Ref<Platform::GameObject> adsSpritesParent;
  Platform::Ref<Platform::Collider> objectCollider;
  Platform::Ref<Platform::UI::TextMesh> timeText;

  static inline Platform::Event<> OnDoubleIncomeColumn;

  // The live sign, never created.
  static ColumnAdsObjectSprites* Current() { return _instance.get(); }

  void SetAdsOffer();
  // The rewarded advertisement for the sign was watched: the boost runs.
  void BoostItem();
  void OnPause();
  void OnResume();

  // The sign is up and can be tapped.
  bool IsOffered() const;
  bool IsBoosting() const { return _isBoosting; }
  float TimeLeft() const { return _time; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Platform::Routine CountDownObject();
  Platform::Routine BoosterCoroutine();
  void HideSign();
  void SetTime(float time);

  bool _isClicked = false;
  bool _isBoosting = false;
  float _time = 0;
  Platform::Tween _floatTimeTween;
  Platform::Coroutine _countDown;
};

}  // namespace Game::Scripts::Play
