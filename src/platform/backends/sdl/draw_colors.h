#pragma once
// Engine colours (straight alpha, 0..1 floats) as the bytes SDL and Dear
// ImGui draw with.
#include <SDL.h>
#include <imgui.h>

#include <algorithm>

#include "platform/core/math.h"

namespace Platform::Sdl {

inline Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

inline ImU32 ToImColor(const Color& c) { return IM_COL32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }

}  // namespace Platform::Sdl
