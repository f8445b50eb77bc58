#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/draw/gpu.h"
#include "engine/draw/screen.h"
#include "engine/draw/sdl_surface.h"
#include "engine/draw/sprite.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr double kLongestFrame = 0.1;

double Seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

void StartVideo() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL falls back to drivers that show nothing. The SDL_VIDEODRIVER variable still overrides
  // this.
  const std::string_view drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.data());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
  }
}

// 9:16, with room for a title bar.
Vec2i SizeForDisplay() {
  SDL_Rect usable{0, 0, 1280, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int unit = std::clamp(std::min(usable.h * 9 / 10 / 16, usable.w / 9), 16, 120);
  return {9 * unit, 16 * unit};
}

void SetIcon(SDL_Window* window, const std::string& name) {
  const std::shared_ptr<Sprite> sprite = name.empty() ? nullptr : Resources().Load<Sprite>(name);
  if (!sprite) return;
  const std::shared_ptr<Texture> picture = sprite->CopyPicture();
  Pixmap pixels(picture->Size());
  pixels.pixels = picture->GetPixels();
  SDL_SetWindowIcon(window, ToSurface(pixels).get());
}

double FramePeriod(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  // The rate is rounded down, and the display should set the pace when it can.
  return 1.0 / (mode.refresh_rate >= 30 ? mode.refresh_rate + 1 : 60);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  if (options.size) Screen::SetSize(*options.size);
  StartVideo();
  const Vec2i size = options.size ? *options.size : SizeForDisplay();
  const Uint32 flags = Gpu::PrepareWindow() | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _gpu = std::make_shared<Gpu>(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                               true);
  Gpu::SetCurrent(_gpu);
  // The shape that was asked for, even where a tiling desktop hands out another.
  Vec2i given;
  SDL_GetWindowSize(_gpu->SdlWindow(), &given.x, &given.y);
  const float density = static_cast<float>(_gpu->OutputSize().y) / std::max(given.y, 1);
  Screen::SetSize(
      Vec2i(Vec2(size) * std::min(density, static_cast<float>(Pixmap::kMaxSide) / std::max(size.x, size.y))));
  SDL_SetWindowMinimumSize(_gpu->SdlWindow(), std::min(size.x, 144), std::min(size.y, 256));
  RunLogged([&] { SetIcon(_gpu->SdlWindow(), options.icon); });
  SDL_StopTextInput();
  _frameStart = _nextFrameDue = Seconds();
}

Window::~Window() = default;

std::vector<WindowEvent> Window::TakeEvents() {
  if (_isMinimized) SDL_WaitEvent(nullptr);
  std::vector<WindowEvent> events;
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    const std::optional<WindowEvent> event = Translate(raw);
    if (!event) continue;
    // A mouse reports many times a frame, and only its latest place matters.
    if (event->kind == Kind::PointerMove && !events.empty() && events.back().kind == Kind::PointerMove)
      events.pop_back();
    events.push_back(*event);
  }
  return events;
}

// SDL reports the first finger as a mouse too, and goes on reporting a drag that leaves the window.
std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return WindowEvent{Kind::Quit};
    case SDL_MOUSEMOTION: return PointerEvent(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return PointerEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                          event.button.x, event.button.y);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetMinimized(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetMinimized(false);
      }
  }
  return std::nullopt;
}

std::optional<WindowEvent> Window::SetMinimized(bool isMinimized) {
  if (std::exchange(_isMinimized, isMinimized) == isMinimized) return std::nullopt;
  return WindowEvent{isMinimized ? Kind::Paused : Kind::Resumed};
}

std::optional<WindowEvent> Window::PointerEvent(Kind kind, int x, int y) const {
  Vec2i size;
  SDL_GetWindowSize(_gpu->SdlWindow(), &size.x, &size.y);
  const Vec2 pixel = Vec2(x + 0.5f, size.y - y - 0.5f) * Vec2(_gpu->OutputSize()) / Vec2(size);
  const PixelRect area = _gpu->ScreenArea();
  const Vec2 fraction = (pixel - Vec2(area.min)) / Vec2(area.Size());
  // What lies behind the bars can't be pressed.
  if (kind == Kind::PointerDown && !Rect{{0, 0}, {1, 1}}.Contains(fraction)) return std::nullopt;
  return WindowEvent{kind, fraction * Vec2(Screen::Size())};
}

// Where showing a frame waits for the display, nothing is left to sleep.
float Window::AwaitNextFrame() {
  _nextFrameDue = std::max(_nextFrameDue + FramePeriod(_gpu->SdlWindow()), Seconds());
  std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameDue - Seconds()));
  const double now = Seconds();
  return std::min(now - std::exchange(_frameStart, now), kLongestFrame);
}

}  // namespace engine
