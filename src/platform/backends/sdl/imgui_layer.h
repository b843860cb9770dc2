#pragma once
// One Dear ImGui context used only as a 2D drawing kit: a draw list per
// frame and the DejaVu Sans fonts. No ImGui windows or widgets are made;
// the game's retained UI is painted straight into the draw list, and the
// frame's draw data is rasterised into a pixel buffer on the CPU.
//
// Owns: the ImGui context and its font atlas (regular and bold, baked at a
// few pixel sizes so small and large texts both stay crisp).
#include <array>

struct ImDrawList;
struct ImFont;
struct ImGuiContext;

#include "platform/backends/sdl/imgui_raster.h"

namespace Platform::Sdl {

class PixelBuffer;

class ImGuiLayer {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr std::array<float, 5> kBakedSizes{16, 24, 36, 54, 80};

  ImGuiLayer();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Starts a frame over an output of this many pixels; the returned list
  // is drawn into `target` by EndFrame.
  ImDrawList* BeginFrame(int outputWidth, int outputHeight, float dt);
  void EndFrame(PixelBuffer& target);

  // The baked font that draws `pixelSize` best (the smallest at least that
  // large, else the largest). Falls back to ImGui's own font when DejaVu is
  // missing, so a machine without it still shows its texts.
  ImFont* FontFor(float pixelSize, bool bold) const;
  bool hasDejaVu() const { return hasDejaVu_; }

 private:
  void LoadFonts();

  ImGuiContext* context_ = nullptr;
  ImGuiContext* previous_ = nullptr;
  std::array<ImFont*, kBakedSizes.size()> regular_{};
  std::array<ImFont*, kBakedSizes.size()> bold_{};
  bool hasDejaVu_ = false;
  AlphaAtlas atlas_;
};

}  // namespace Platform::Sdl
