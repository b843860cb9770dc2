#pragma once
// The idle module's demo: a yard with a lumberjack hut, two place slots
// (a sawmill and a workshop to buy by carrying items into them), coins to
// pick up, and the player, walked with the on-screen joystick (drag
// anywhere) or the keys. `slicemint play|sim --scene idle-demo` loads it.
//
// The economy is assets/settings/IdleDemoCatalogue.json; the layout is
// idle_demo_layout.h. The UI names: "idle.totals", "idle.coins",
// "idle.hint", "idle.joystick", "idle.notice".
namespace Platform {
class Scene;
}

namespace Content::IdleDemo {

void BuildScene(Platform::Scene& scene);

}  // namespace Content::IdleDemo
