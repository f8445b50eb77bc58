#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

union SDL_Event;

namespace engine {

class Gpu;

struct WindowOptions {
  std::string title;
  // A sprite of the resources; none when there is no such sprite.
  std::string icon;
  // In the desktop's units. By default a 9:16 window that fits the display.
  std::optional<Vec2i> size;
};

struct WindowEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, FocusLost, Paused, Resumed, Quit };

  Kind kind;
  Vec2 position;  // of the pointer, in screen pixels
};

// The game's window on the desktop. It sets the screen's size, and frames are drawn into it while it exists.
class Window {
 public:
  // Throws `Error`, with one line for the player, when there is no display or no way to draw.
  explicit Window(const WindowOptions& options);
  ~Window();

  // What has happened since the last call. While the window is minimised, this sleeps until something does.
  std::vector<WindowEvent> TakeEvents();
  bool IsMinimized() const { return _isMinimized; }

  // Sleeps for what is left of this frame's time, and returns how long the frame took in seconds.
  float AwaitNextFrame();

 private:
  std::optional<WindowEvent> Translate(const SDL_Event& event);
  std::optional<WindowEvent> SetMinimized(bool isMinimized);
  std::optional<WindowEvent> PointerEvent(WindowEvent::Kind kind, int x, int y) const;

  std::shared_ptr<Gpu> _gpu;
  bool _isMinimized = false;
  double _frameStart = 0;
  double _nextFrameDue = 0;
};

}  // namespace engine
