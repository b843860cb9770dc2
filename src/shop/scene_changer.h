#pragma once
// Which of the two play areas of the game scene is shown: the cutting line
// on top or the shop below it. Nothing is loaded on a switch; everything
// that behaves differently in the shop listens to these notifications.
//
// Owns: isTop (true at start). Raises: OnGetTopScene / OnGetBottomScene at
// once on a switch, OnDelayedTopScene 2 s after a switch up and
// OnDelayedBottomScene on the next pass of delayed calls after a switch
// down; a switch the other way cancels the pending delayed notification.
// Nothing is guarded: asking for the area already shown raises again.
#include "framework/singleton.h"
#include "platform/core/event.h"

namespace Game::Scripts::Play {

class SceneChanger : public TovmarGame::Singleton<SceneChanger> {
 public:
  static constexpr const char* DelayedTopSceneName = "DelayedTopScene";
  static constexpr const char* DelayedBottomSceneName = "DelayedBottomScene";
  static constexpr float DelayedTopSceneSeconds = 2.0f;
  static constexpr float DelayedBottomSceneSeconds = 0.0f;

  bool isTop = true;

  static inline Platform::Event<> OnGetTopScene;
  static inline Platform::Event<> OnGetBottomScene;
  static inline Platform::Event<> OnDelayedTopScene;
  static inline Platform::Event<> OnDelayedBottomScene;

  // The switch buttons' targets.
  void OnGetBottom();
  void OnGetTop();

  // Targets of the delayed calls by name.
  void DelayedTopScene() { OnDelayedTopScene.Raise(); }
  void DelayedBottomScene() { OnDelayedBottomScene.Raise(); }

  // True unless the shop is shown; true as well when the scene has no
  // switcher (the cutting line alone, as tests build it). Never creates one.
  static bool IsTopShown() {
    const SceneChanger* changer = _instance.get();
    return !changer || changer->isTop;
  }

  void Awake() override;
  void Start() override { isTop = true; }
};

}  // namespace Game::Scripts::Play
