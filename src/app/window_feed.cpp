/*
 * Plays a checked script into SDL's event queue, a step at a time. Load accepts only the kinds of
 * line that Push can play, and Push is then called once a frame with the window's running time. A
 * call goes through lines until one posts input or a wait holds it back, and the members carry the
 * position, the pending lifts and the pointer to the next call. Without SDL only Load is built.
 */
#include "app/window_feed.h"

#ifdef SLICEMINT_HAS_SDL
#include <cmath>

#include "platform/backends/headless/scripted_input.h"
#include "platform/backends/sdl/input_bridge.h"
#include "platform/core/engine.h"
#include "platform/input/key_code.h"
#endif

namespace App {

bool WindowFeed::Load(const std::string& path, std::string& error) {
  ParseResult parsed = LoadScript(path);
  if (!parsed.script) {
    error = "--feed: " + parsed.error;
    return false;
  }
  using K = ScriptLine::Kind;
  // Checked before anything plays, and script_ is replaced only after every line passes, so a
  // failed Load keeps the script it had.
  for (const ScriptLine& line : parsed.script->lines)
    if (line.kind != K::Wait && line.kind != K::Tap && line.kind != K::Press && line.kind != K::Release &&
        line.kind != K::Click && line.kind != K::Key && line.kind != K::Quit) {
      error = "--feed: line " + std::to_string(line.lineNumber) +
              ": a window feed plays wait, tap, press, release, click, key and quit lines only";
      return false;
    }
  script_ = std::move(*parsed.script);
  return true;
}

#ifdef SLICEMINT_HAS_SDL

namespace {

// The SDL key of a letter or digit, or 0.
SDL_Keycode SdlKey(std::string_view name) {
  const auto key = Platform::KeyCodeFromName(name);
  if (!key) return 0;
  // Maps by distance from the first of each run: C is A + 2 and becomes SDLK_a + 2, which is
  // SDLK_c. The 0 for other keys also means "no key due" in keyUpDue_.
  const int k = static_cast<int>(*key);
  if (k >= static_cast<int>(Platform::KeyCode::A) && k <= static_cast<int>(Platform::KeyCode::Z))
    return SDLK_a + (k - static_cast<int>(Platform::KeyCode::A));
  if (k >= static_cast<int>(Platform::KeyCode::Alpha0) && k <= static_cast<int>(Platform::KeyCode::Alpha9))
    return SDLK_0 + (k - static_cast<int>(Platform::KeyCode::Alpha0));
  return 0;
}

void PushKey(Uint32 type, Uint32 windowId, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = windowId;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  // SDL copies the event into its queue, so a local one is enough.
  SDL_PushEvent(&e);
}

void PushMouse(Uint32 type, Uint32 windowId, int x, int y) {
  SDL_Event e{};
  e.type = type;
  // Motion and button events are different members of the SDL_Event union, so only the one
  // matching the type may be filled.
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = windowId;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = windowId;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

}  // namespace

bool WindowFeed::Push(double elapsed, const Platform::Sdl::InputBridge& bridge, Uint32 windowId, std::string& error) {
  using K = ScriptLine::Kind;
  // Lifts owed from the last call go first, whatever the time, and take the whole call. A key or
  // tap is therefore down in one frame and up in the next.
  if (keyUpDue_ != 0) {
    PushKey(SDL_KEYUP, windowId, keyUpDue_);
    keyUpDue_ = 0;
    return true;
  }
  if (releaseDue_) {
    releaseDue_ = false;
    down_ = false;
    PushMouse(SDL_MOUSEBUTTONUP, windowId, x_, y_);
    return true;  // the next line waits for the frame after the release
  }
  // Moves the pointer before any button event and remembers the rounded window point, which the
  // later press and release reuse.
  auto moveTo = [&](Platform::Vector2 screen) {
    const Platform::Vector2 w = bridge.ScreenToWindow(screen);
    x_ = static_cast<int>(std::lround(w.x));
    y_ = static_cast<int>(std::lround(w.y));
    PushMouse(SDL_MOUSEMOTION, windowId, x_, y_);
  };
  // The small slack absorbs rounding in summed frame times, so a wait due at 1.0 is not put off a
  // frame by 0.9999999999.
  while (next_ < script_.lines.size() && elapsed + 1e-9 >= resumeAt_) {
    const ScriptLine& line = script_.lines[next_++];
    const std::string where = "--feed line " + std::to_string(line.lineNumber) + ": ";
    switch (line.kind) {
      // Counts from the time the line is reached: `wait 0.5` read at 2.0 resumes at 2.5. The loop
      // condition then decides whether to go on, so `wait 0` costs no frame.
      case K::Wait: resumeAt_ = elapsed + line.seconds; continue;
      case K::Tap:
      case K::Click: {
        Platform::Vector2 screen;
        if (line.kind == K::Click) {
          if (auto r = Platform::Headless::ScriptedInput::Target(line.name, screen); !r) {
            error = where + r.message;
            return false;
          }
        } else if (line.x >= 0) {
          // A tap with a negative x has no place of its own and takes a point free of UI.
          screen = Platform::Headless::ScriptedInput::ToScreen({line.x, line.y});
        } else if (auto free = Platform::Engine::Current().Module<Platform::Headless::ScriptedInput>().FreePoint()) {
          screen = Platform::Headless::ScriptedInput::ToScreen(*free);
        } else {
          error = where + "no point of the screen is free of UI";
          return false;
        }
        moveTo(screen);
        PushMouse(SDL_MOUSEBUTTONDOWN, windowId, x_, y_);
        releaseDue_ = true;
        return true;
      }
      case K::Key:
        keyUpDue_ = SdlKey(line.name);
        if (keyUpDue_ == 0) {
          error = where + "a window feed presses letters and digits, not '" + line.name + "'";
          return false;
        }
        PushKey(SDL_KEYDOWN, windowId, keyUpDue_);
        return true;
      case K::Press:
        moveTo(Platform::Headless::ScriptedInput::ToScreen({line.x, line.y}));
        // A press while the button is already down only moves the pointer, so successive press
        // lines make a drag.
        if (!down_) PushMouse(SDL_MOUSEBUTTONDOWN, windowId, x_, y_);
        down_ = true;
        return true;
      case K::Release:
        // With no button held nothing is posted, but the line still uses up its frame.
        if (down_) PushMouse(SDL_MOUSEBUTTONUP, windowId, x_, y_);
        down_ = false;
        return true;
      // Jumping past the last line ends the loop, and the block below closes the window in this
      // same call.
      default: next_ = script_.lines.size(); break;  // quit
    }
  }
  // A closing wait is served out before the quit. After a final tap the calls run down, up, quit;
  // quitSent_ keeps later calls from posting it again.
  if (next_ >= script_.lines.size() && elapsed + 1e-9 >= resumeAt_ && !quitSent_) {
    quitSent_ = true;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
  return true;
}

#endif

}  // namespace App
