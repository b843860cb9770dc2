#pragma once
// What the rope tells the player: its count toward the cut by the rope
// ("7 / 15"), a short rising "+value" where landed coins are paid (the
// payments of under half a second shown as one), and the cut itself as the
// payoff, the cycle's earnings rising large over the rope. Presentation
// only: it reads the rope and changes nothing of it.
//
// Owns: the texts of its labels and their animation. Listens to:
// RopeController::OnCoinPaid from its start until it is destroyed. Reads:
// the rope's count, capacity, cut state and last cycle's earnings, and the
// money account's double-income state.
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/text_mesh.h"

namespace Game::Scripts::Play {

class RopeController;

class RopeCounter : public Platform::Component {
 public:
  static constexpr float kPopupSeconds = 0.9f;
  static constexpr float kPopupRise = 0.12f;
  static constexpr float kPopupEvery = 0.45f;
  static constexpr float kPayoffSeconds = 1.6f;

  Platform::Ref<RopeController> rope;
  Platform::Ref<Platform::UI::TextMesh> counter;   // "7 / 15", under the rope's middle
  Platform::Ref<Platform::UI::TextMesh> payoff;    // the cut's "+value"
  std::vector<Platform::Ref<Platform::UI::TextMesh>> popups;  // reused "+value" labels
  Platform::Vector3 counterOffset{0, -0.09f, 0.06f};
  Platform::Vector3 popupOffset{0, 0.07f, 0.06f};

  // The counter's text as shown: the count (full while the rope is being
  // cut) over the capacity.
  const std::string& CounterText() const;
  int PaidCoins() const { return _paidCoins; }  // coins paid since the start

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Popup {
    float age = -1;  // < 0: free
    Platform::Vector3 from{0};
  };
  void OnPaid(float amount, const Platform::Vector3& at);
  void ShowCount();
  void PlaceCounter();
  void Launch(float amount, const Platform::Vector3& at);
  void Animate(float dt);

  int _paidCoins = 0;
  int _shownCount = -1;
  int _shownCapacity = -1;
  int _placedRope = -1;
  bool _wasCutting = false;
  float _pending = 0;
  Platform::Vector3 _pendingAt{0};
  float _sinceLaunch = kPopupEvery;
  size_t _nextPopup = 0;
  std::vector<Popup> _popups;
  float _payoffAge = -1;
  Platform::Vector3 _payoffFrom{0};
  Platform::Vector3 _payoffScale{1};
};

}  // namespace Game::Scripts::Play
