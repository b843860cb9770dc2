/*
 * Composes a frame on the CPU and hands it to SDL as one texture. Draw fills the pixel buffer with
 * bars, background and triangles, then records labels, UI, card and notice in one ImGui draw list,
 * which EndFrame turns into pixels before Show uploads them. The mapping from game to output
 * pixels is kept after each Draw, so that a later press on a dropdown is tested against what was
 * last drawn.
 */
#include "platform/backends/sdl/sdl_renderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/ad_card.h"
#include "platform/backends/sdl/save_notice.h"
#include "platform/services/progress_stores.h"
#include "platform/backends/sdl/draw_colors.h"
#include "platform/backends/sdl/world_labels.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/services/ad_network.h"

namespace Platform::Sdl {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool presentToWindow)
    : renderer_(renderer), presentToWindow_(presentToWindow), painter_(imgui_) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The texture belongs to renderer_, so this has to run before that renderer is destroyed.
SdlRenderer::~SdlRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

// A rect with either side at zero or below counts as unset. The output size is then asked for on
// each call, so the result follows a resize by itself.
SDL_Rect SdlRenderer::gameRect() const {
  if (gameRect_.w > 0 && gameRect_.h > 0) return gameRect_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {0, 0, w, h};
}

OutputRect SdlRenderer::gameOutputRect() const {
  const SDL_Rect g = gameRect();
  return {{static_cast<float>(g.x), static_cast<float>(g.y)},
          {static_cast<float>(g.x + g.w), static_cast<float>(g.y + g.h)}};
}

void SdlRenderer::Present(const RenderList& list) {
  Draw(list);
  if (presentToWindow_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::Draw(const RenderList& list) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // Leaves before any state changes: drawn_ and lastMap_ still describe the last frame drawn, and
  // the next dt covers the whole gap.
  if (outW <= 0 || outH <= 0) return;
  const SDL_Rect game = gameRect();
  // One factor serves both axes and comes from the width alone: a list 1080 wide in a rect 540
  // wide gives 0.5. The rect is therefore expected to have the list's proportions.
  const float scale = list.width > 0 ? static_cast<float>(game.w) / static_cast<float>(list.width) : 1.0f;

  // The whole picture is composed in one pixel buffer: bars, the scene's
  // triangles in the game rect, then the labels, UI and card over them.
  frame_.Resize(outW, outH);
  frame_.Clear(kBarColor);
  frame_.FillRect(game.x, game.y, game.w, game.h, list.clearColor);
  const Vector2 origin{static_cast<float>(game.x), static_cast<float>(game.y)};
  frame_.FillTriangles(list.vertices.data(), list.triangleCount() * 3, origin, scale, game.x, game.y, game.w, game.h);

  const Uint64 now = SDL_GetPerformanceCounter();
  // The ticks are subtracted as integers before the conversion, since a float could not hold a
  // large counter exactly. The first frame has no predecessor and gets 0.
  const float dt = lastFrame_ ? static_cast<float>(now - lastFrame_) / static_cast<float>(SDL_GetPerformanceFrequency()) : 0;
  lastFrame_ = now;
  ImDrawList* dl = imgui_.BeginFrame(outW, outH, dt);
  const OutputRect g = gameOutputRect();
  dl->PushClipRect(ImVec2(g.min.x, g.min.y), ImVec2(g.max.x, g.max.y), true);
  const SurfaceMap map{{g.min.x, g.min.y}, static_cast<float>(list.height), scale};
  lastMap_ = map;
  DrawWorldTexts(dl, list, map);
  // Paint order is stacking order within the one draw list: UI over labels, then the card, then
  // the save notice.
  if (Engine::HasCurrent()) {
    painter_.Paint(dl, map);
    if (const AdNetwork* ads = Engine::Current().FindModule<AdNetwork>()) AdCard::Paint(dl, imgui_, *ads, g);
    if (const ProgressStores* stores = Engine::Current().FindModule<ProgressStores>())
      SaveNotice::Paint(dl, imgui_, stores->notice(), g);
  }
  dl->PopClipRect();
  imgui_.EndFrame(frame_);
  Show(outW, outH);
}

void SdlRenderer::Show(int w, int h) {
  if (!texture_ || textureW_ != w || textureH_ != h) {
    if (texture_) SDL_DestroyTexture(texture_);
    // The RGBA32 format matches the byte order PackRgba writes. If creation fails, the null
    // texture_ makes the next frame try again, even at the same size.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    textureW_ = w;
    textureH_ = h;
    if (!texture_) return;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  SDL_UpdateTexture(texture_, nullptr, frame_.data(), w * 4);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

// Const for the renderer only: a hit changes the dropdown's value and closes it. The first
// expanded, interactable dropdown with an option under the point wins, and on a miss `name` and
// `option` stay untouched. The boxes come from lastMap_, so a Draw must have come first.
bool SdlRenderer::PickDropdownOption(Vector2 outputPoint, std::string* name, int* option) const {
  if (!Engine::HasCurrent()) return false;
  for (UI::Dropdown* d : Engine::Current().FindAll<UI::Dropdown>()) {
    if (!d->isExpanded() || !d->IsInteractable()) continue;
    const auto* rt = d->gameObject()->GetComponent<UI::RectTransform>();
    if (!rt) continue;
    const OutputRect box = ToOutput(lastMap_, rt->screenRect());
    for (size_t i = 0; i < d->options.size(); ++i) {
      const OutputRect o = UiPainter::DropdownOption(box, static_cast<int>(i));
      if (outputPoint.x >= o.min.x && outputPoint.x < o.max.x && outputPoint.y >= o.min.y && outputPoint.y < o.max.y) {
        d->SetValue(static_cast<int>(i));
        d->Hide();
        if (name) *name = rt->automationName;
        if (option) *option = static_cast<int>(i);
        return true;
      }
    }
  }
  return false;
}

namespace {

// Narrower than this a label no longer reads; it overflows its width instead.
constexpr float kNarrowest = 0.62f;

// Squeezes the glyphs added since `firstVertex` towards x = centre: a label
// too wide for its coin keeps its height and is drawn condensed.
void Narrow(ImDrawList* dl, int firstVertex, float centre, float factor) {
  // With centre 100 and factor 0.8, a vertex at x = 110 moves to 108, while its y and texture
  // coordinates stay.
  for (int i = firstVertex; i < dl->VtxBuffer.Size; ++i) {
    ImDrawVert& v = dl->VtxBuffer[i];
    v.pos.x = centre + (v.pos.x - centre) * factor;
  }
}

}  // namespace

void SdlRenderer::DrawWorldTexts(ImDrawList* dl, const RenderList& list, const SurfaceMap& map) {
  // The list's own labels and the scene's text meshes, far to near.
  labels_.clear();
  labels_.insert(labels_.end(), list.texts.begin(), list.texts.end());
  if (const Camera* camera = Camera::main()) CollectWorldLabels(*camera, static_cast<float>(list.height), labels_, textMeshes_);
  order_.clear();
  // Pointers are taken only once labels_ is complete, because growing the vector could move its
  // elements. drawn_ keeps the same pointers, which is why it lasts only until labels_ is
  // refilled.
  for (const ScreenText& t : labels_) order_.push_back(&t);
  // Equal depths keep their order (the labels sit in one array); std::sort
  // takes no heap buffer, unlike a stable sort.
  std::sort(order_.begin(), order_.end(), [](const ScreenText* a, const ScreenText* b) {
    return a->depth != b->depth ? a->depth > b->depth : a < b;
  });
  drawn_.clear();
  for (const ScreenText* t : order_) {
    const float px = t->pixelSize * map.scale;
    // Labels skipped here are missing from drawn_ too.
    if (px < 2 || t->color.a <= 0.002f || t->text.empty()) continue;
    ImFont* font = imgui_.FontFor(px, true);
    const char* s = t->text.data();
    const char* e = s + t->text.size();
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0, s, e);
    const ImVec2 at(std::round(map.origin.x + t->position.x * map.scale - size.x * 0.5f),
                    std::round(map.origin.y + t->position.y * map.scale - size.y * 0.5f));
    const float drop = std::max(1.0f, px * 0.06f);
    // Taken before the shadow is added, so Narrow squeezes shadow and text together about the same
    // centre.
    const int firstVertex = dl->VtxBuffer.Size;
    dl->AddText(font, px, ImVec2(at.x + drop, at.y + drop), ToImColor({0, 0, 0, 0.45f * t->color.a}), s, e);
    dl->AddText(font, px, at, ToImColor(t->color), s, e);
    const float fit = t->maxWidth * map.scale;
    // A maxWidth of 0 means no limit. Text 100 pixels wide with room for 80 is scaled by 0.8; with
    // room for 50 it stops at 0.62 and stays 62 wide.
    const float narrow = fit > 0 && size.x > fit ? std::max(fit / size.x, kNarrowest) : 1.0f;
    if (narrow < 1) Narrow(dl, firstVertex, at.x + size.x * 0.5f, narrow);
    drawn_.push_back({t, {at.x + size.x * 0.5f, at.y + size.y * 0.5f}, px, size.x * narrow});
  }
}

}  // namespace Platform::Sdl
