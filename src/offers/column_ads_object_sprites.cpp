/*
 * Shows a sign that can be claimed for a limited time and runs the boost that follows a claim.
 * SetAdsOffer puts the sign up and starts CountDownObject; BoostItem starts BoosterCoroutine,
 * which takes the sign over. The two routines meet only in _isClicked: once it is set, the
 * countdown leaves the sign alone and the boost takes it down. Whichever of them ends the offer
 * asks for the next column wait, so each offer leads to one wait.
 */
#include "offers/column_ads_object_sprites.h"

#include <string>

#include "offers/level_pop_up_manager.h"
#include "offers/pop_up_panel.h"
#include "platform/core/easing.h"
#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"

namespace Game::Scripts::Play {

namespace {

void Show(const Platform::Ref<Platform::GameObject>& go, bool on) {
  if (Platform::GameObject* object = go.get()) object->SetActive(on);
}

void StartNextColumnWait() {
  if (LevelPopUpManager* timers = LevelPopUpManager::Current())
    timers->CalculateDurationIndexAndCall(LevelPopUpType::Column);
}

}  // namespace

void ColumnAdsObjectSprites::Awake() { Singleton::Awake(); }

// Everything starts hidden and untappable until SetAdsOffer is called.
void ColumnAdsObjectSprites::Start() {
  Show(planeObject, false);
  Show(wrapperSprite, false);
  Show(boostedSprites, false);
  if (Platform::Collider* tap = objectCollider.get()) tap->SetEnabled(false);
  PopUpPanel::OnPauseGame.Subscribe([this] { OnPause(); }, this);
  PopUpPanel::OnResumeGame.Subscribe([this] { OnResume(); }, this);
}

void ColumnAdsObjectSprites::OnDestroy() {
  PopUpPanel::OnPauseGame.UnsubscribeAll(this);
  PopUpPanel::OnResumeGame.UnsubscribeAll(this);
  // The tween's functions capture this, so it must not outlive the object.
  _floatTimeTween.Kill();
}

// The tap target doubles as the record of the offer: HideSign switches it off, which ends the
// offer although _isClicked stays false.
bool ColumnAdsObjectSprites::IsOffered() const {
  const Platform::Collider* tap = objectCollider.get();
  return !_isClicked && tap && tap->enabled() && tap->gameObject()->activeInHierarchy();
}

void ColumnAdsObjectSprites::SetAdsOffer() {
  // A previous boost leaves this set; without the reset the new countdown would return early and
  // the sign would never hide.
  _isClicked = false;
  Show(boostedSprites, false);
  Show(planeObject, true);
  Show(wrapperSprite, true);
  if (Platform::Collider* tap = objectCollider.get()) tap->SetEnabled(true);
  Show(adsSpritesParent, true);
  if (Platform::UI::TextMesh* text = timeText.get()) text->gameObject()->SetActive(false);
  // A countdown left from an earlier offer would otherwise hide this one too soon.
  if (_countDown) StopCoroutine(_countDown);
  _countDown = StartCoroutine(CountDownObject());
}

Platform::Routine ColumnAdsObjectSprites::CountDownObject() {
  co_await Platform::WaitForSeconds(OfferSeconds);
  // Claimed in time, so the boost now owns the sign. If it is claimed at 8 s, this routine ends
  // quietly at 10 s and the boost asks for the next wait at 38 s.
  if (_isClicked) co_return;
  HideSign();
  StartNextColumnWait();
}

void ColumnAdsObjectSprites::HideSign() {
  Show(planeObject, false);
  Show(wrapperSprite, false);
  if (Platform::Collider* tap = objectCollider.get()) tap->SetEnabled(false);
}

void ColumnAdsObjectSprites::BoostItem() {
  // One boost per offer: the sign's tap target is off while it runs.
  if (_isBoosting) return;
  StartCoroutine(BoosterCoroutine());
}

void ColumnAdsObjectSprites::SetTime(float time) {
  _time = time;
  // The cast drops the fraction, so 29.9 reads 29 and the last second reads 0.
  if (Platform::UI::TextMesh* text = timeText.get()) text->text = std::to_string(static_cast<int>(time));
}

Platform::Routine ColumnAdsObjectSprites::BoosterCoroutine() {
  // An offer that ran out while its advertisement played has started the
  // next wait already; its boost must not start a second one.
  const bool offered = !_isClicked && IsOffered();
  _isBoosting = true;
  OnDoubleIncomeColumn.Raise();
  if (Platform::UI::TextMesh* text = timeText.get()) text->gameObject()->SetActive(true);
  SetTime(BoostSeconds);
  _floatTimeTween.Kill();
  _floatTimeTween =
      Platform::Tweens::To(this, [this] { return _time; }, [this](float v) { SetTime(v); }, 0.0f, BoostSeconds)
          .SetEase(Platform::Ease::Linear);
  // Set only after the offer's state was read above, since IsOffered is false from here on.
  _isClicked = true;
  Show(planeObject, true);
  Show(wrapperSprite, true);
  Show(boostedSprites, true);
  if (Platform::Collider* tap = objectCollider.get()) tap->SetEnabled(false);
  Show(adsSpritesParent, false);
  co_await Platform::WaitForSeconds(BoostSeconds);
  Show(boostedSprites, false);
  Show(planeObject, false);
  Show(wrapperSprite, false);
  if (Platform::UI::TextMesh* text = timeText.get()) text->gameObject()->SetActive(false);
  if (Platform::Collider* tap = objectCollider.get()) tap->SetEnabled(false);
  // Cleared once the sign is down again, so a new boost cannot start halfway through the clean-up.
  _isBoosting = false;
  if (offered) StartNextColumnWait();
}

void ColumnAdsObjectSprites::OnPause() {
  if (_floatTimeTween.IsActive()) _floatTimeTween.Pause();
}

void ColumnAdsObjectSprites::OnResume() {
  if (_floatTimeTween.IsActive()) _floatTimeTween.Play();
}

}  // namespace Game::Scripts::Play
