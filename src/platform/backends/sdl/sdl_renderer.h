#pragma once
// Draws a finished frame: the RenderList's triangles (already projected,
// lit and sorted), then, through one Dear ImGui draw list, the world
// labels, the UI of every loaded scene and, over all, the advertisement
// card while one shows. Everything is rasterised on the CPU into one pixel
// buffer that reaches the SDL_Renderer as a single texture: SDL's software
// path for geometry (the one a machine without a GPU, and every screenshot,
// takes) is several times slower for thousands of small blended triangles.
// The same code draws to a window and to an offscreen software surface.
//
// The game surface may sit inside a larger output (a window keeping the
// portrait aspect shows bars around it): SetGameRect says where; the
// surface's Screen pixels are scaled to fit that rect.
//
// Owns: the ImGui layer for its renderer, the UI painter, the scene's
// pixel buffer and the texture that shows it.
// Reads: the engine's UI tree and AdNetwork (when there is a current engine).
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/backends/sdl/imgui_layer.h"
#include "platform/backends/sdl/triangle_raster.h"
#include "platform/backends/sdl/ui_painter.h"
#include "platform/render/renderer.h"

namespace Platform::UI {
class TextMesh;
}

namespace Platform::Sdl {

class SdlRenderer : public IRenderer {
 public:
  static constexpr Color kBarColor{0.02f, 0.02f, 0.03f, 1};

  // `renderer` is not owned and must outlive this object.
  SdlRenderer(SDL_Renderer* renderer, bool presentToWindow);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // The rect of the output the game surface fills; empty: the whole output.
  void SetGameRect(const SDL_Rect& rect) { gameRect_ = rect; }
  // The game rect as the output sees it now.
  SDL_Rect gameRect() const;
  OutputRect gameOutputRect() const;

  void Present(const RenderList& list) override;
  // Draws without presenting (screenshots read the surface afterwards).
  void Draw(const RenderList& list);

  // A press at an output point on an option of an open dropdown's list
  // (drawn by this renderer) chooses it; true when it did, with the
  // dropdown's automation name and the option in `name` and `option`.
  bool PickDropdownOption(Vector2 outputPoint, std::string* name = nullptr, int* option = nullptr) const;

  SDL_Renderer* sdlRenderer() const { return renderer_; }

  // The world labels of the last frame as drawn, in output pixels: where
  // (centre), how high and how wide (after any narrowing). Valid until the
  // next frame.
  struct DrawnLabel {
    const ScreenText* text;
    Vector2 centre;
    float pixelSize;
    float width;
  };
  const std::vector<DrawnLabel>& drawnLabels() const { return drawn_; }
  const ImGuiLayer& imgui() const { return imgui_; }

 private:
  // Puts the composed frame on the renderer's output.
  void Show(int width, int height);
  void DrawWorldTexts(ImDrawList* dl, const RenderList& list, const SurfaceMap& map);

  SDL_Renderer* renderer_;
  bool presentToWindow_;
  SDL_Rect gameRect_{0, 0, 0, 0};
  ImGuiLayer imgui_;
  UiPainter painter_;
  PixelBuffer frame_;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  std::vector<ScreenText> labels_;
  std::vector<const ScreenText*> order_;
  std::vector<DrawnLabel> drawn_;
  std::vector<UI::TextMesh*> textMeshes_;
  Uint64 lastFrame_ = 0;
  SurfaceMap lastMap_;
};

}  // namespace Platform::Sdl
