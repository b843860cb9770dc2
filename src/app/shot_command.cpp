#include "app/shot_command.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/script_runner.h"
#include <nlohmann/json.hpp>
#include "platform/render/render_module.h"

#ifdef SLICEMINT_HAS_SDL
#include <SDL.h>

#include "platform/backends/sdl/offscreen_target.h"
#endif

namespace App {

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

bool ParseDimension(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 16 && out <= 8192;
}

int Fail(const std::string& message, int code) {
  std::cerr << "slicemint shot: " << message << "\n";
  return code;
}

#ifdef SLICEMINT_HAS_SDL
// What the frame's world labels said and how large they were drawn: a test
// can tell that every coin carries its label without reading pixels.
bool WriteLabels(const Platform::Sdl::SdlRenderer& renderer, const std::string& path, std::string& error) {
  nlohmann::ordered_json labels = nlohmann::ordered_json::array();
  for (const auto& l : renderer.drawnLabels())
    labels.push_back({{"text", l.text->text}, {"x", l.centre.x}, {"y", l.centre.y}, {"size", l.pixelSize},
                      {"width", l.width}});
  std::ofstream out(path);
  out << labels.dump() << "\n";
  if (out) return true;
  error = "--labels: cannot write '" + path + "'";
  return false;
}
#endif

}  // namespace

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  return ParseDimension(std::string_view(text).substr(0, x), width) &&
         ParseDimension(std::string_view(text).substr(x + 1), height);
}

int RunShot(ShotArgs args) {
#ifndef SLICEMINT_HAS_SDL
  (void)args;
  return Fail("this build has no SDL renderer", 2);
#else
  int width = kDefaultWidth, height = kDefaultHeight;
  if (args.sizeText && !ParseSize(*args.sizeText, width, height))
    return Fail("--size: '" + *args.sizeText + "' is not WxH (each 16 to 8192 pixels)", 2);
  if (args.outPath.empty()) return Fail("--out: a PNG file to write", 2);
  // A picture that could not be saved is known before the game touches a store.
  const std::filesystem::path out(args.outPath);
  const std::filesystem::path folder = out.has_parent_path() ? out.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec) || std::filesystem::is_directory(out, ec))
    return Fail("--out: cannot write '" + args.outPath + "' (not a file in an existing folder)", 2);
  Script script;
  if (args.scriptPath) {
    ParseResult parsed = LoadScript(*args.scriptPath);
    if (!parsed.script) return Fail(parsed.error, 2);
    script = std::move(*parsed.script);
  }
  // A screenshot never opens a window, even where there is a display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  std::string error;
  auto target = Platform::Sdl::OffscreenTarget::Create(width, height, error);
  if (!target) return Fail(error, 1);

  args.session.screenWidth = width;
  args.session.screenHeight = height;
  GameSession session(args.session);
  if (!session.Start(error)) return Fail(error, 2);
  ScriptRunner runner(session);
  const ScriptRunner::Outcome outcome = runner.Run(script);
  if (outcome == ScriptRunner::Outcome::Failed) return Fail(runner.error(), 1);

  // The script ran without drawing (as fast as sim); the picture is the
  // frame after its last line, drawn once.
  auto& render = session.engine().Module<Platform::RenderModule>();
  render.SetRenderer(&target->renderer());
  session.Frame();
  render.SetRenderer(nullptr);
  bool saved = target->SavePng(args.outPath, error);
  if (saved && args.labelsPath) saved = WriteLabels(target->renderer(), *args.labelsPath, error);
  if (outcome == ScriptRunner::Outcome::Quit) session.Quit();
  if (!saved) return Fail(error, 1);
  return 0;
#endif
}

}  // namespace App
