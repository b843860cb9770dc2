#include "app/play_command.h"

#include <iostream>

#ifdef SLICEMINT_HAS_SDL
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/play_recording.h"
#include "app/state_snapshot.h"
#include "app/store_digest.h"
#include "app/window_feed.h"
#include "content/sound_bank.h"
#include "platform/audio/audio_system.h"
#include "platform/backends/sdl/ad_card.h"
#include "platform/backends/sdl/frame_limiter.h"
#include "platform/backends/sdl/input_bridge.h"
#include "platform/backends/sdl/sdl_audio_output.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/backends/sdl/video_start.h"
#include "platform/backends/sdl/window_geometry.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/input/input_module.h"
#include "platform/render/render_module.h"
#include "platform/services/ad_network.h"
#include "platform/services/data_directory.h"
#endif

namespace App {

#ifndef SLICEMINT_HAS_SDL
int RunPlay(PlayArgs) {
  std::cerr << "slicemint play: this build has no SDL window backend\n";
  return 2;
}
#else

namespace {

// Without a target frame rate set by the game, a window still should not
// spin a core: it keeps to the display rate of a phone.
constexpr int kDefaultFps = 60;
constexpr const char* kLogFileName = "log.txt";
// A frame longer than this (a dragged window, a breakpoint) counts as this.
constexpr float kMaxFrameSeconds = 0.1f;

// The one line a player sees where no window can be shown.
constexpr const char* kNoDisplay =
    "no display to open a window on; `slicemint shot` and `slicemint sim` run without one";

class SdlSubsystems {
 public:
  // False with the line to print.
  bool Init(std::string& error) {
    // Touch screens drive fingers, not a second, synthetic mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::string reason;
    switch (Platform::Sdl::StartVideo(reason)) {
      case Platform::Sdl::VideoStart::Ready: initialised_ = true; return true;
      case Platform::Sdl::VideoStart::NoDisplay: error = kNoDisplay; return false;
      case Platform::Sdl::VideoStart::Failed: error = "slicemint play: cannot open a window: " + reason; return false;
    }
    return false;
  }
  ~SdlSubsystems() {
    if (initialised_) SDL_Quit();
  }

 private:
  bool initialised_ = false;
};

// What the loop does with one window event; false when the game should end.
struct Loop {
  GameSession& session;
  Platform::Sdl::Window& window;
  Platform::Sdl::SdlRenderer& renderer;
  Platform::Sdl::InputBridge& input;
  std::filesystem::path geometryFile;
  PlayRecording& recording;
  bool paused = false;

  // Where the window is goes to the data directory, for the next run.
  void SaveGeometry() const {
    std::string why;
    if (!Platform::Sdl::SaveWindowGeometry(geometryFile, window.geometry(), why))
      Platform::Log::Warning("the window's place is not remembered: " + why);
  }

  void Relayout() {
    window.UpdateLayout();
    const SDL_Rect g = window.gameRect();
    // A minimised window has no surface; the game keeps its last size.
    if (g.w <= 0 || g.h <= 0) return;
    renderer.SetGameRect(g);
    Platform::Screen::SetSize(g.w, g.h);
    if (recording.open()) recording.NoteScreen(g.w, g.h);
    input.SetLayout(renderer.gameOutputRect(), window.outputSize(), window.outputPerWindow(),
                    {static_cast<float>(g.w), static_cast<float>(g.h)});
  }

  void SetPaused(bool on) {
    if (paused == on) return;
    paused = on;
    if (on) session.engine().Module<Platform::InputModule>().ReleaseAll();
    if (recording.open()) recording.Note({on ? RecordEvent::Kind::Pause : RecordEvent::Kind::Resume, {}, {}, 0, 0});
    session.Pause(on);
  }

  bool HandleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        window.NoteWindowed();
        Relayout();
        break;
      case SDL_WINDOWEVENT_MOVED: window.NoteWindowed(); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true);
        SaveGeometry();  // a player who leaves may never come back to close it
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
      case SDL_WINDOWEVENT_CLOSE: return false;
      default: break;
    }
    return true;
  }

  bool Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type == SDL_WINDOWEVENT) {
        if (!HandleWindow(e.window)) return false;
        continue;
      }
      // F11 is the window's, not the game's: full screen and back.
      if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_F11) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat) window.ToggleFullscreen();
        continue;
      }
      input.Handle(e);
    }
    return true;
  }
};

// The press goes to the advertisement card while one shows, then to an
// open dropdown's list; otherwise to the game. What they do changes the
// game between frames, so a recording notes it.
bool InterceptPress(Platform::Sdl::SdlRenderer& renderer, PlayRecording& recording, Platform::Vector2 point) {
  using Platform::Sdl::AdCard;
  if (auto* ads = Platform::Engine::Current().FindModule<Platform::AdNetwork>()) {
    const AdCard::Control control = AdCard::ControlAt(*ads, renderer.gameOutputRect(), point);
    if (AdCard::Click(*ads, renderer.gameOutputRect(), point)) {
      if (recording.open() && control != AdCard::Control::None)
        recording.Note({control == AdCard::Control::Skip ? RecordEvent::Kind::AdSkip : RecordEvent::Kind::AdClose,
                        {}, {}, 0, 0});
      return true;
    }
  }
  RecordEvent pick{RecordEvent::Kind::Pick, {}, {}, 0, 0};
  if (!renderer.PickDropdownOption(point, &pick.name, &pick.a)) return false;
  if (recording.open()) recording.Note(pick);
  return true;
}

void InstallSound(Platform::AudioSystem& audio) {
  Content::RegisterGameSounds(audio.clips());
  std::string why;
  if (auto out = Platform::Sdl::SdlAudioOutput::Open(why)) audio.SetOutput(std::move(out));
  else Platform::Log::Info("sound off: " + why);
}

// A player has no terminal to read: the window's log also goes to log.txt
// in the data directory, where a bug report can find it.
void OpenLogFile(const std::filesystem::path& dataDir) {
  const Platform::DataDirectory dir = Platform::DataDirectory::At(dataDir);
  std::string error;
  if (!dir.EnsureExists(&error) || !Platform::Log::OpenFile(dir.File(kLogFileName), &error))
    Platform::Log::Warning(error + "; the log goes to standard error only");
}

}  // namespace

int RunPlay(PlayArgs args) {
  SdlSubsystems sdl;
  std::string error;
  if (!sdl.Init(error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // Nothing to play: said before a window flashes up.
  if (!GameSession::FindAssets(error)) {
    std::cerr << "slicemint play: " << error << "\n";
    return 2;
  }
  WindowFeed feed;
  if (args.feedPath && !feed.Load(*args.feedPath, error)) {
    std::cerr << "slicemint play: " << error << "\n";
    return 2;
  }
  PlayRecording recording;
  if (args.recordPath) {
    PlayRecording::FixSeedAndClock(args.session);
    if (!recording.Open(*args.recordPath, error)) {
      std::cerr << "slicemint play: " << error << "\n";
      return 2;
    }
  }
  OpenLogFile(args.session.dataDir);
  // The window opens where it was last; a place that cannot be read is
  // forgotten with a warning.
  const std::filesystem::path geometryFile = args.session.dataDir / Platform::Sdl::WindowGeometry::kFileName;
  std::string warning;
  const auto remembered = Platform::Sdl::LoadWindowGeometry(geometryFile, warning);
  if (!warning.empty()) Platform::Log::Warning(warning);
  auto window = Platform::Sdl::Window::Open("slicemint", args.width, args.height, remembered, error);
  if (!window) {
    std::cerr << "slicemint play: " << error << "\n";
    return 1;
  }
  args.session.headless = false;
  args.session.screenWidth = window->gameRect().w;
  args.session.screenHeight = window->gameRect().h;
  if (recording.open())
    recording.Begin(args.session, SDL_GetNumTouchDevices() > 0, StoreDigest(args.session.dataDir));
  GameSession session(args.session);
  if (!session.Start(error)) {
    std::cerr << "slicemint play: " << error << "\n";
    return 2;
  }
  Platform::Engine& engine = session.engine();
  Platform::Sdl::SdlRenderer renderer(window->renderer(), true);
  engine.Module<Platform::RenderModule>().SetRenderer(&renderer);
  auto& inputModule = engine.Module<Platform::InputModule>();
  inputModule.SetMouseAsTouch(true);
  inputModule.SetTouchSupported(SDL_GetNumTouchDevices() > 0);
  engine.Module<Platform::AdNetwork>().SetInteractive(true);
  InstallSound(engine.Module<Platform::AudioSystem>());

  if (recording.open()) recording.Install(inputModule);

  Platform::Sdl::InputBridge input(inputModule);
  input.SetInterceptor([&renderer, &recording](Platform::Vector2 p) { return InterceptPress(renderer, recording, p); });
  Loop loop{session, *window, renderer, input, geometryFile, recording};
  loop.Relayout();

  Platform::Sdl::FrameLimiter limiter;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double elapsed = 0;
  int status = 0;
  const Uint32 windowId = SDL_GetWindowID(window->window());
  while (true) {
    if (args.feedPath && !feed.Push(elapsed, input, windowId, error)) {
      std::cerr << "slicemint play: " << error << "\n";
      status = 1;
      break;
    }
    if (!loop.Pump()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = std::min(kMaxFrameSeconds, static_cast<float>(static_cast<double>(now - last) / frequency));
    last = now;
    engine.Tick(dt);
    if (recording.open()) recording.AfterFrame(session, dt);
    elapsed += dt;
    if (args.seconds > 0 && elapsed >= args.seconds) break;
    const int fps = engine.time().targetFrameRate;
    limiter.Wait(fps > 0 ? fps : kDefaultFps);
  }
  if (args.dumpPath && !WriteSnapshot(session, *args.dumpPath, error)) {
    std::cerr << "slicemint play: " << error << "\n";
    status = 1;
  }
  engine.Module<Platform::RenderModule>().SetRenderer(nullptr);
  session.Quit();
  if (recording.open() && !recording.Finish(error)) {
    std::cerr << "slicemint play: " << error << "\n";
    status = 1;
  }
  loop.SaveGeometry();
  // The audio device stops before the clips it reads go away with the engine.
  engine.Module<Platform::AudioSystem>().SetOutput(nullptr);
  Platform::Log::CloseFile();
  return status;
}

#endif

}  // namespace App
