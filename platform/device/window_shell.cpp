#include "platform/device/window_shell.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/device/activation.hpp"
#include "platform/device/controller_input.hpp"
#include "platform/device/display_check.hpp"
#include "platform/device/exact_fit.hpp"
#include "platform/device/frame_presenter.hpp"
#include "platform/device/sdl_handles.hpp"
#include "platform/render/renderer.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey {
namespace {

constexpr int kNoDisplay = 2;

// Keeps the video subsystem up for the life of the window, whoever else uses SDL.
struct VideoSubsystem {
  bool ok = start();
  ~VideoSubsystem() {
    std::lock_guard hold(sdlSubsystemLock());
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  static bool start() {
    std::lock_guard hold(sdlSubsystemLock());
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
};

class WindowLoop {
 public:
  WindowLoop(Stage& stage, Scheduler& scheduler, Renderer& renderer, const WindowOptions& options,
             SDL_Window* window, SDL_Renderer* target)
      : stage_(stage),
        scheduler_(scheduler),
        renderer_(renderer),
        options_(options),
        window_(window),
        presenter_(target),
        arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
        hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

  int run();

 private:
  ExactFit fit() const;
  bool handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void toggleFullscreen();
  void applyFront(FrontSignal signal);
  void updateCursor();
  Micros elapsed() const;
  int waitMillis() const;

  Stage& stage_;
  Scheduler& scheduler_;
  Renderer& renderer_;
  const WindowOptions& options_;
  SDL_Window* window_;
  FramePresenter presenter_;
  CursorHandle arrow_;
  CursorHandle hand_;
  bool handShown_ = false;
  std::optional<std::uint64_t> cursorRevision_;
  Point cursorPoint_;
  bool cursorInside_ = false;
  ActivationTracker front_;
  ControllerInput controllers_;
  std::optional<SDL_FingerID> finger_;
  bool needsDraw_ = true;
  std::uint64_t drawnRevision_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  Micros clockBase_ = scheduler_.now();
};

ExactFit WindowLoop::fit() const {
  PixelSize window, pixels;
  SDL_GetWindowSize(window_, &window.width, &window.height);
  SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pixels.width, &pixels.height);
  return ExactFit(window, pixels);
}

Micros WindowLoop::elapsed() const {
  auto since = std::chrono::steady_clock::now() - start_;
  return clockBase_ + std::chrono::duration_cast<std::chrono::microseconds>(since).count();
}

int WindowLoop::waitMillis() const {
  // Frames that would find nothing to do are slept through; they run, at no cost, when the
  // loop next wakes.
  Micros due = scheduler_.frameWanted() ? scheduler_.nextDue() : scheduler_.nextTimerDue();
  Micros wait = due - elapsed();
  // Rounded up: waking a little early would only spin until the work is due.
  return int(std::clamp<Micros>((wait + 999) / 1000, 0, 1000));
}

void WindowLoop::applyFront(FrontSignal signal) {
  std::optional<FrontChange> change = front_.apply(signal);
  if (!change) return;
  if (*change == FrontChange::Activated) {
    SDL_DisableScreenSaver();
    if (options_.onActivate) options_.onActivate();
  } else {
    SDL_EnableScreenSaver();
    if (options_.onDeactivate) options_.onDeactivate();
  }
}

void WindowLoop::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  needsDraw_ = true;
}

void WindowLoop::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      needsDraw_ = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      stage_.pointerLeave();
      break;
    default:
      break;
  }
}

void WindowLoop::handleFinger(const SDL_TouchFingerEvent& event) {
  // One finger drives the pointer; others touching meanwhile are not a second pointer.
  if (finger_ && *finger_ != event.fingerId) return;
  Point p = ExactFit::normalisedToStage({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    finger_ = event.fingerId;
    stage_.pointerMove(p);
    stage_.pointerDown(p);
  } else if (event.type == SDL_FINGERMOTION) {
    if (finger_) stage_.pointerMove(p);
  } else if (finger_) {
    finger_.reset();
    stage_.pointerMove(p);
    stage_.pointerUp(p);
  }
}

// The key's name as the app knows it, or nothing for a key play does not use.
const char* keyName(const SDL_Keysym& key) {
  bool shift = key.mod & KMOD_SHIFT;
  switch (key.sym) {
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_TAB:
      return shift ? "Shift+Tab" : "Tab";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "Return";
    case SDLK_SPACE:
      return "Space";
    case SDLK_ESCAPE:
      return "Escape";
    case SDLK_h:
      return "H";
    case SDLK_QUESTION:
      return "?";
    case SDLK_SLASH:
      return shift ? "?" : nullptr;
    default:
      return nullptr;
  }
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& event) {
  bool down = event.type == SDL_KEYDOWN;
  if (down && event.keysym.sym == SDLK_F11 && !event.repeat) return toggleFullscreen();
  const char* name = keyName(event.keysym);
  if (!name || !options_.onKey) return;
  // Held keys repeat only where a repeat means something: moving the focus on.
  bool moves = event.keysym.sym == SDLK_UP || event.keysym.sym == SDLK_DOWN ||
               event.keysym.sym == SDLK_LEFT || event.keysym.sym == SDLK_RIGHT ||
               event.keysym.sym == SDLK_TAB;
  if (event.repeat && !moves) return;
  options_.onKey(name, down);
}

// Returns false when the app is to close.
bool WindowLoop::handle(const SDL_Event& event) {
  if (std::optional<FrontSignal> signal = frontSignalOf(event)) applyFront(*signal);
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        stage_.pointerMove(fit().windowToStage({double(event.motion.x), double(event.motion.y)}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        Point p = fit().windowToStage({double(event.button.x), double(event.button.y)});
        stage_.pointerMove(p);
        if (event.type == SDL_MOUSEBUTTONDOWN)
          stage_.pointerDown(p);
        else
          stage_.pointerUp(p);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger);
      break;
    default:
      controllers_.handle(event, options_.onButton);
      break;
  }
  return true;
}

void WindowLoop::updateCursor() {
  // What is under the pointer changes only when the pointer or the display does.
  if (cursorRevision_ == Clip::displayRevision() && cursorPoint_ == stage_.pointer() &&
      cursorInside_ == stage_.pointerInside())
    return;
  cursorRevision_ = Clip::displayRevision();
  cursorPoint_ = stage_.pointer();
  cursorInside_ = stage_.pointerInside();
  bool hand = stage_.handCursorAtPointer();
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_Cursor* cursor = hand ? hand_.get() : arrow_.get();
  if (cursor) SDL_SetCursor(cursor);
}

int WindowLoop::run() {
  SDL_DisableScreenSaver();
  if (arrow_) SDL_SetCursor(arrow_.get());
  for (;;) {
    SDL_Event event;
    // A frame owed (the first, or after an expose) is drawn before waiting for anything.
    if (SDL_WaitEventTimeout(&event, needsDraw_ ? 0 : waitMillis())) {
      if (!handle(event)) return 0;
      while (SDL_PollEvent(&event))
        if (!handle(event)) return 0;
    }
    scheduler_.advanceTo(elapsed());
    renderer_.prefetchLoaded();
    updateCursor();
    if (needsDraw_ || Clip::displayRevision() != drawnRevision_) {
      drawnRevision_ = Clip::displayRevision();
      FramePresenter::Outcome outcome =
          presenter_.present(stage_.root(), renderer_, fit().drawSize(), needsDraw_);
      needsDraw_ = false;
      if (outcome == FramePresenter::Outcome::Failed) {
        std::cerr << "latchkey: cannot draw the window: " << SDL_GetError() << '\n';
        return 1;
      }
      if (outcome == FramePresenter::Outcome::Presented && options_.onFramePresented)
        options_.onFramePresented();
    }
  }
}

}  // namespace

int runWindow(Stage& stage, Scheduler& scheduler, Renderer& renderer,
              const WindowOptions& options) {
  // The first frame's drawings are rasterised while the window opens.
  renderer.prefetch(stage.root(), int(Stage::kWidth), int(Stage::kHeight));
  VideoSubsystem video;
  if (!video.ok || !isRealDisplay(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
    std::cerr << "latchkey: no display available (set DISPLAY, or use --headless)\n";
    return kNoDisplay;
  }
  // Cairo draws every frame on the CPU, so the window only needs its changed pixels copied
  // in: SDL's own software renderer into the display's native framebuffer does that. A GL
  // renderer would add a texture upload and a full-window redraw to every frame, several
  // times the cost of the whole idle frame where GL itself runs on the CPU. The environment
  // may still choose otherwise (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowHandle window(SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, int(Stage::kWidth),
                                       int(Stage::kHeight), flags));
  if (!window) {
    std::cerr << "latchkey: cannot open a window: " << SDL_GetError() << '\n';
    return kNoDisplay;
  }
  RendererHandle target(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!target) {
    std::cerr << "latchkey: cannot draw to the window: " << SDL_GetError() << '\n';
    return kNoDisplay;
  }
  return WindowLoop(stage, scheduler, renderer, options, window.get(), target.get()).run();
}

}  // namespace latchkey
