/*
 * Keeps a private ImGui context whose fonts are baked in the constructor, hands out its background
 * draw list each frame, and rasterises what was drawn into a pixel buffer on the CPU. BeginFrame
 * must come before EndFrame, because ImGui needs NewFrame before Render. Both make this context
 * current and leave it so, while the constructor puts the earlier one back.
 */
#include "platform/backends/sdl/imgui_layer.h"

#include <imgui.h>

#include <filesystem>

#include "platform/backends/sdl/triangle_raster.h"
#include "platform/core/log.h"

namespace Platform::Sdl {

namespace {

// Latin text, the currency signs and the few symbols the game prints.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2013, 0x2026, 0x20AC, 0x20AC, 0x2190, 0x2193, 0};

}  // namespace

ImGuiLayer::ImGuiLayer() {
  previous_ = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own is ever saved
  io.LogFilename = nullptr;
  LoadFonts();
  // Baked now, not at the first frame, so text can be measured at once.
  unsigned char* pixels = nullptr;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &atlas_.width, &atlas_.height);
  // These pixels belong to the context's font atlas, so atlas_ is usable only while the context
  // lives.
  atlas_.pixels = pixels;
  ImGui::SetCurrentContext(previous_);
}

ImGuiLayer::~ImGuiLayer() {
  ImGui::DestroyContext(context_);
  ImGui::SetCurrentContext(previous_ == context_ ? nullptr : previous_);
}

void ImGuiLayer::LoadFonts() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  std::error_code ec;
  hasDejaVu_ = std::filesystem::exists(kRegularFont, ec) && std::filesystem::exists(kBoldFont, ec);
  if (!hasDejaVu_) {
    Log::Warning("DejaVu Sans not found; texts use the built-in font");
    ImFont* f = atlas->AddFontDefault();
    regular_.fill(f);
    bold_.fill(f);
    return;
  }
  ImFontConfig config;
  config.OversampleH = 2;
  config.OversampleV = 1;
  config.PixelSnapH = true;
  for (size_t i = 0; i < kBakedSizes.size(); ++i) {
    regular_[i] = atlas->AddFontFromFileTTF(kRegularFont, kBakedSizes[i], &config, kGlyphRanges);
    bold_[i] = atlas->AddFontFromFileTTF(kBoldFont, kBakedSizes[i], &config, kGlyphRanges);
  }
}

ImFont* ImGuiLayer::FontFor(float pixelSize, bool bold) const {
  const auto& fonts = bold ? bold_ : regular_;
  // The 0.9 lets a slightly smaller font be stretched: 26 needs 23.4 and gets 24, while 28 needs
  // 25.2 and gets 36. This relies on kBakedSizes being in ascending order.
  for (size_t i = 0; i < kBakedSizes.size(); ++i)
    if (kBakedSizes[i] >= pixelSize * 0.9f) return fonts[i];
  return fonts.back();
}

ImDrawList* ImGuiLayer::BeginFrame(int outputWidth, int outputHeight, float dt) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  // ImGui expects time to move forward between frames, so a zero or negative step counts as a
  // sixtieth of a second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  ImGui::NewFrame();
  return ImGui::GetBackgroundDrawList();
}

void ImGuiLayer::EndFrame(PixelBuffer& target) {
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  RasteriseDrawData(*ImGui::GetDrawData(), atlas_, target);
}

}  // namespace Platform::Sdl
