#pragma once
// SDL key codes as the engine's keys; keys the game never reads map to None.
#include <SDL.h>

#include "platform/input/key_code.h"

namespace Platform::Sdl {

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace Platform::Sdl
