#pragma once
// What each panel tells the one object that listens to its buttons (the
// menu manager), and a weak handle to that listener: a panel never calls a
// listener whose component is gone.
#include <memory>

#include "platform/core/object.h"

namespace TovmarGame::UI {

class Panel;
class GamePanel;
class SettingsPanel;
class LevelFailedPanel;
class LevelSucceededPanel;

class IGamePanel {
 public:
  virtual ~IGamePanel() = default;
  virtual void GamePanelSettingsButtonTapped(GamePanel* gamePanel) = 0;
  virtual void GamePanelEditorButtonTapped(GamePanel* gamePanel) = 0;
};

class ISettingsPanel {
 public:
  virtual ~ISettingsPanel() = default;
  virtual void SettingsPanelCloseButtonTapped(SettingsPanel* settingsPanel) = 0;
};

class ILevelFailedPanel {
 public:
  virtual ~ILevelFailedPanel() = default;
  virtual void LevelFailedPanelTryAgainButtonTapped(LevelFailedPanel* levelFailedPanel) = 0;
};

class ILevelSucceededPanel {
 public:
  virtual ~ILevelSucceededPanel() = default;
  virtual void LevelSucceededPanelNextButtonTapped(LevelSucceededPanel* levelSucceededPanel) = 0;
};

class ITutorialPanel {
 public:
  virtual ~ITutorialPanel() = default;
};

// The developer panel is a Panel; it tells its listener which level to load.
class IEditorPanel {
 public:
  virtual ~IEditorPanel() = default;
  virtual void EditorPanelLoadLevelButtonTapped(Panel* panel, int levelIdx) = 0;
  virtual void EditorPanelCloseButtonTapped(Panel* panel) = 0;
};

// A listener held by the life of the engine object that implements it.
template <class I>
class ListenerRef {
 public:
  ListenerRef() = default;
  template <class C>
  ListenerRef(C* component) {
    *this = component;
  }
  template <class C>
  ListenerRef& operator=(C* component) {
    listener_ = component;
    token_ = component ? static_cast<const Platform::Object*>(component)->lifeToken() : nullptr;
    return *this;
  }
  I* get() const { return (token_ && token_->alive) ? listener_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* listener_ = nullptr;
  std::shared_ptr<Platform::LifeToken> token_;
};

}  // namespace TovmarGame::UI
