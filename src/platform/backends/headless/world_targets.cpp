/*
 * Maps a name to a game object and then to a screen position. Registered prefixes are consulted
 * first and the engine's own name lookup last; ScreenPosition then projects the object through the
 * main camera.
 */
#include "platform/backends/headless/world_targets.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"

namespace Platform::Headless::WorldTargets {

namespace {
struct Entry {
  std::string prefix;
  Resolver resolve;
};
std::vector<Entry>& Table() {
  static std::vector<Entry> table;
  return table;
}

Platform::GameObject* Resolve(std::string_view name) {
  // Entries are tried in order of registration and the first matching prefix decides, even if its
  // resolver returns null. An empty prefix would match every name.
  for (const Entry& e : Table())
    if (name.substr(0, e.prefix.size()) == e.prefix) return e.resolve(name);
  return Platform::Engine::Current().FindByName(name);
}
}  // namespace

void Register(std::string prefix, Resolver resolver) {
  // Registering a prefix again replaces its resolver but keeps its place in the order.
  for (Entry& e : Table())
    if (e.prefix == prefix) {
      e.resolve = std::move(resolver);
      return;
    }
  Table().push_back({std::move(prefix), std::move(resolver)});
}

bool ScreenPosition(std::string_view name, Platform::Vector2& screen, std::string& reason) {
  Platform::GameObject* go = Resolve(name);
  if (!go || !go->activeInHierarchy()) {
    reason = "no visible world object '" + std::string(name) + "'";
    return false;
  }
  Platform::Camera* camera = Platform::Camera::main();
  if (!camera) {
    reason = "no camera shows '" + std::string(name) + "'";
    return false;
  }
  const Platform::Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
  // Points exactly on the screen's edge pass; one without positive depth fails whatever its x and
  // y.
  if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > Platform::Screen::width() || p.y > Platform::Screen::height()) {
    reason = "world object '" + std::string(name) + "' is off screen";
    return false;
  }
  screen = {p.x, p.y};
  return true;
}

}  // namespace Platform::Headless::WorldTargets
