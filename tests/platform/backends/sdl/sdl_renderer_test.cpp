/*
 * Draws into an offscreen target and reads pixels back to check what a player would see:
 * triangles, letterbox bars, UI images, text and the advertisement card. Triangles go through the
 * shared render list, while UI elements need a Frame first and then appear in Draw with nothing
 * added to the list. Pixels count from the top left of a 540 x 960 picture, and UI units are half
 * a pixel with y pointing up.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>

#include "platform/backends/sdl/ad_card.h"
#include "platform/backends/sdl/draw_colors.h"
#include "platform/backends/sdl/offscreen_target.h"
#include "platform/services/ad_network.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace Platform::Sdl {
namespace {

using UI::Testing::UIFixture;

// Blending and rounding may shift a channel by a few levels, hence the tolerance. Alpha is not
// compared.
void ExpectColour(SDL_Color got, int r, int g, int b, const char* what, int tolerance = 3) {
  EXPECT_NEAR(got.r, r, tolerance) << what;
  EXPECT_NEAR(got.g, g, tolerance) << what;
  EXPECT_NEAR(got.b, b, tolerance) << what;
}

class SdlRendererTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    std::string error;
    target = OffscreenTarget::Create(540, 960, error);
    ASSERT_TRUE(target) << error;
    list.width = 540;
    list.height = 960;
    // Blue is the clear colour throughout, so a pixel where nothing was drawn is easy to tell.
    list.clearColor = {0, 0, 1, 1};
  }
  // Vertices are in list pixels. Each call adds to the same list, so later triangles paint over
  // earlier ones.
  void Triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) {
    for (Vector2 p : {a, b, c}) list.vertices.push_back({p, colour});
  }
  void Draw() { target->renderer().Draw(list); }
  SDL_Color At(int x, int y) { return target->PixelAt(x, y); }

  std::unique_ptr<OffscreenTarget> target;
  RenderList list;
};

TEST_F(SdlRendererTest, TrianglesDrawInPainterOrderWithStraightAlphaOverTheClearColour) {
  Triangle({0, 0}, {540, 0}, {0, 960}, {1, 0, 0, 1});      // top-left half, red
  Triangle({0, 0}, {270, 0}, {0, 480}, {0, 1, 0, 0.5f});   // half-transparent green over it
  Draw();
  ExpectColour(At(500, 900), 0, 0, 255, "clear colour where nothing is drawn");
  ExpectColour(At(300, 100), 255, 0, 0, "opaque triangle, top-left origin");
  // Half of green over red leaves half of each: 0.5 * 255 is about 128.
  ExpectColour(At(20, 20), 128, 128, 0, "half green over red", 4);
}

TEST_F(SdlRendererTest, TheGameRectIsLetterboxedAndScaled) {
  std::string error;
  auto wide = OffscreenTarget::Create(1080, 960, error);
  ASSERT_TRUE(wide) << error;
  // The game takes x 270 to 810 of the 1080 wide output. The samples at 100 and 1000 fall on the
  // bars, which get their own colour and not the list's blue.
  wide->renderer().SetGameRect({270, 0, 540, 960});
  Triangle({0, 0}, {540, 0}, {540, 960}, {1, 0, 0, 1});
  Triangle({0, 0}, {540, 960}, {0, 960}, {1, 0, 0, 1});
  wide->renderer().Draw(list);
  const SDL_Color bar = ToSdlColor(SdlRenderer::kBarColor);
  ExpectColour(wide->PixelAt(100, 500), bar.r, bar.g, bar.b, "left bar");
  ExpectColour(wide->PixelAt(1000, 500), bar.r, bar.g, bar.b, "right bar");
  ExpectColour(wide->PixelAt(540, 500), 255, 0, 0, "the game in the middle");
}

TEST_F(SdlRendererTest, ImagesFillsAndButtonStatesShowAsAPlayerSeesThem) {
  GameObject* canvas = MakeCanvas();
  UI::Image* plain = MakeImage(canvas, "plain", {-300, 600}, {200, 200});
  plain->color = {1, 0, 0, 1};
  UI::Image* bar = MakeImage(canvas, "bar", {0, 0}, {400, 100});
  bar->color = {0, 1, 0, 1};
  bar->type = UI::Image::Type::Filled;
  bar->fillMethod = UI::Image::FillMethod::Horizontal;
  // The bar is 200 pixels wide, from x 170 to 370, and half full up to 270. The samples at 220 and
  // 320 lie on either side of that edge.
  bar->SetFillAmount(0.5f);
  UI::Button* pressed = MakeButton(canvas, "pressed", {0, -400}, {300, 200});
  UI::Button* disabled = MakeButton(canvas, "disabled", {0, -700}, {300, 200});
  disabled->interactable = false;
  GameObject* faded = MakeRect(canvas, "faded", {300, 600}, {200, 200})->gameObject();
  faded->AddComponent<UI::CanvasGroup>()->alpha = 0;
  MakeImage(faded, "hidden", {0, 0}, {200, 200})->color = {1, 1, 0, 1};
  // The first frame lays out the canvas before the button's centre is asked for. The second lets
  // the button see the touch, which stays down while the picture is drawn.
  Frame();
  TouchDown(CentrePx(pressed));
  Frame();

  Draw();
  // Reference units are half pixels on this 540 x 960 screen; y is flipped.
  ExpectColour(At(270 - 150, 480 - 300), 255, 0, 0, "plain image");
  ExpectColour(At(270 - 50, 480), 0, 255, 0, "filled part of the bar");
  ExpectColour(At(270 + 50, 480), 0, 0, 255, "unfilled part shows what is behind");
  ExpectColour(At(270 + 150, 480 - 300), 0, 0, 255, "a group at alpha 0 hides its branch");
  ExpectColour(At(270, 480 + 200), 199, 199, 199, "pressed tint");
  // Half-transparent grey face over its darker edge, over the blue behind.
  ExpectColour(At(270, 480 + 350), 126, 126, 190, "disabled: grey at half alpha", 4);
}

TEST_F(SdlRendererTest, TextsDrawWithTheirColourInsideTheirRect) {
  GameObject* canvas = MakeCanvas();
  GameObject* label = MakeRect(canvas, "label", {0, 0}, {800, 200})->gameObject();
  auto* text = label->AddComponent<UI::Text>();
  text->text = "MMMM";
  text->fontSize = 120;
  text->color = {1, 1, 1, 1};
  Frame();
  Draw();
  int white = 0, outside = 0;
  for (int y = 0; y < 960; y += 2)
    for (int x = 0; x < 540; x += 2) {
      const SDL_Color c = At(x, y);
      // Testing green as well as red keeps the blue background out of the count. The conditional
      // picks which counter is raised. The 800 x 200 unit rect is x 70 to 470 and y 430 to 530 in
      // pixels.
      if (c.r > 200 && c.g > 200) (x > 70 && x < 470 && y > 430 && y < 530 ? white : outside)++;
    }
  EXPECT_GT(white, 200) << "glyphs drawn in the rect";
  EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTest, LongTextsWrapAtTheirRectAndKeepLineBreaks) {
  ImFont* font = target->renderer().imgui().FontFor(20, false);
  // The lines are views and own no text, so the text laid out has to outlive them; literals do.
  std::vector<std::string_view> lines;
  LayoutLines(font, 20, "one two three four five six", 80, lines);
  EXPECT_GT(lines.size(), 2u);
  for (auto l : lines) EXPECT_LE(font->CalcTextSizeA(20, FLT_MAX, 0, l.data(), l.data() + l.size()).x, 80.5f) << l;
  // Width 0 turns wrapping off, so only the line breaks split the text, and the empty line between
  // them is kept. The lines of the earlier call are replaced.
  LayoutLines(font, 20, "a\n\nb", 0, lines);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "", "b"}));
  LayoutLines(font, 20, "Supercalifragilistic", 5, lines);
  EXPECT_FALSE(lines.empty()) << "a word wider than the box still shows";
}

TEST_F(SdlRendererTest, TheAdvertisementCardTakesClicksAndOffersSkipThenClose) {
  AdNetwork& ads = engine.Module<AdNetwork>();
  ads.SetInteractive(true);
  ads.Init("key", false);
  // The advertisement loads over time, so frames must pass before one is available.
  for (int i = 0; i < 80; ++i) Frame();
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo();
  Frame();
  ASSERT_TRUE(ads.IsShowing());

  const OutputRect game{{0, 0}, {540, 960}};
  const AdCard::Layout l = AdCard::LayoutFor(game);
  // Click points come from the card's own layout, so they follow it if the card is rearranged.
  const Vector2 skip = (l.skip.min + l.skip.max) * 0.5f;
  const Vector2 close = (l.close.min + l.close.max) * 0.5f;
  EXPECT_EQ(AdCard::ControlAt(ads, game, skip), AdCard::Control::Skip);
  EXPECT_EQ(AdCard::ControlAt(ads, game, close), AdCard::Control::None) << "no Close before the time is over";
  // This point is on neither control: the click is taken, yet the advertisement goes on.
  EXPECT_TRUE(AdCard::Click(ads, game, {5, 500})) << "a click anywhere belongs to the card";
  EXPECT_TRUE(ads.IsShowing());

  Draw();
  int bright = 0;
  // Looks along one row that crosses the title, so the row has to move if the title does.
  for (int x = 0; x < 540; x += 3) bright += At(x, 173).r > 200;
  EXPECT_GT(bright, 0) << "the card's title shows";

  EXPECT_TRUE(AdCard::Click(ads, game, skip));
  // Skip is acted on by the next frame, not necessarily inside Click.
  Frame();
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_FALSE(AdCard::Click(ads, game, skip)) << "no card, the click is the game's";
}

TEST_F(SdlRendererTest, SavesThePictureAsAPng) {
  Draw();
  // The process id keeps test runs side by side from writing the same picture.
  const auto path = std::filesystem::temp_directory_path() /
                    ("slicemint_sdl_renderer_test-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(target->SavePng(path.string(), error)) << error;
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
  EXPECT_FALSE(target->SavePng("/nonexistent-dir/x.png", error));
  // The error must name the path that could not be written.
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace Platform::Sdl
