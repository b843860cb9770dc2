#pragma once
// Rasterises a frame's Dear ImGui draw data into the pixel buffer, on the
// CPU: shapes, glyphs from the font atlas (alpha, nearest texel), per-vertex
// colours and the commands' clip rects. With the scene's triangles already
// in the buffer the whole picture is then shown as one texture, which a
// software renderer draws far faster than thousands of blended triangles.
struct ImDrawData;

namespace Platform::Sdl {

class PixelBuffer;

// The font atlas as one alpha byte per texel.
struct AlphaAtlas {
  const unsigned char* pixels = nullptr;
  int width = 0, height = 0;
};

void RasteriseDrawData(const ImDrawData& data, const AlphaAtlas& atlas, PixelBuffer& target);

}  // namespace Platform::Sdl
