#include "app/state_snapshot.h"

#include <fstream>
#include <system_error>

#include "app/game_session.h"
#include "cutting/diamond_controller.h"
#include "levels/level_manager.h"
#include "platform/core/time.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace App {

namespace {

using nlohmann::ordered_json;

// Every named UI element: whether a player could see and press it now.
ordered_json UiElements() {
  std::vector<Platform::UI::RectTransform*> named;
  Platform::UI::FindAllNamed(named);
  ordered_json list = ordered_json::array();
  for (auto* rect : named) {
    Platform::GameObject* go = rect->gameObject();
    auto* selectable = go->GetComponent<Platform::UI::Selectable>();
    std::string text;
    if (auto* t = go->GetComponentInChildren<Platform::UI::Text>(true)) text = t->text;
    list.push_back({{"name", rect->automationName},
                    {"visible", go->activeInHierarchy()},
                    {"interactable", selectable ? selectable->IsInteractable() : false},
                    {"text", text}});
  }
  return list;
}

// Found, never created: a snapshot must not change the game it reads.
template <class T>
T* Find() {
  return Platform::Engine::Current().FindFirst<T>();
}

void AddMoney(ordered_json& s) {
  auto* account = Find<Game::Scripts::Play::DiamondController>();
  s["money"] = account ? account->DiamondAmount() : 0.0f;
  s["moneyText"] = account && account->diamondText ? account->diamondText->text : "";
}

void AddLevel(ordered_json& s) {
  auto* levels = Find<TovmarGame::Managers::LevelManager>();
  if (!levels) {
    s["level"] = nullptr;
    return;
  }
  auto* level = levels->CurrentLevel();
  s["level"] = {{"index", levels->CurrentLevelIdx()},
                {"displayed", levels->DisplayingLevelIdx()},
                {"state", level ? TovmarGame::Managers::ToString(level->state) : "NotLoaded"}};
}

}  // namespace

ordered_json StateSnapshot(GameSession& session) {
  ordered_json s;
  s["t"] = Platform::Time::realtimeAsDouble();
  AddMoney(s);
  // The shop (the bottom scene) is not built yet: the player is at the top.
  s["scene"] = "top";
  s["timeScale"] = Platform::Time::timeScale();
  AddLevel(s);
  s["frame"] = Platform::Time::frameCount();
  s["gameScene"] = session.inGameScene();
  s["ui"] = UiElements();
  return s;
}

bool WriteSnapshot(GameSession& session, const std::filesystem::path& file, std::string& error) {
  const std::string text = StateSnapshot(session).dump(2) + "\n";
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !out.flush()) {
      error = "cannot write '" + file.string() + "'";
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    error = "cannot write '" + file.string() + "': " + ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace App
