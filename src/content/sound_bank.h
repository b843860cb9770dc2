#pragma once
// The game's sounds, synthesised at start so the game ships no audio
// files: the names the game plays ("click", "cut", "down", "downCoin",
// "tapbutton", "payment") and the shop's ambience loop.
namespace Platform {
class AudioClipRegistry;
}

namespace Content {

inline constexpr const char* kShopAmbience = "ambience";

// Registers (or refreshes) every clip in the registry.
void RegisterGameSounds(Platform::AudioClipRegistry& clips);

}  // namespace Content
