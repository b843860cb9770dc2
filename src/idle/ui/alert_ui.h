#pragma once
// A small notice over a building ("FULL"): shown, it rises by `offset`
// while growing from nothing; hidden, it sinks back while shrinking away.
//
// Owns: its remembered place and scale. Listens to and raises nothing.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace TovmarGame::IdleSystem {

class AlertUI : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> content;  // a UI element
  Platform::Ref<Platform::UI::Text> text;
  Platform::Vector3 offset{0, 40, 0};  // reference units
  float showDuration = 0.75f;
  float hideDuration = 0.75f;

  void Awake() override;
  void Start() override;

  void Show();
  void Show(const std::string& message);
  void Hide();
  bool shown() const { return _shown; }

 private:
  void MoveAndScale(Platform::Vector3 by, Platform::Vector3 fromScale, Platform::Vector3 toScale, float seconds,
                    bool hideAtEnd);

  Platform::Vector2 _orjPosition{0, 0};
  Platform::Vector3 _orjScale{1, 1, 1};
  bool _shown = false;
};

}  // namespace TovmarGame::IdleSystem
