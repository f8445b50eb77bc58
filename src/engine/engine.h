#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/window/window.h"

namespace engine {

struct EngineOptions {
  // The folder of the assets that are always at hand; none when empty.
  std::string resourcesFolder;
  // Set these two to make a run repeatable.
  std::optional<std::uint64_t> randomSeed;
  std::optional<std::int64_t> calendarUnixMillis;
  // Without a window, the screen has `screenSize` and what is drawn stays off screen.
  std::optional<WindowOptions> window;
  Vec2i screenSize{540, 960};
};

enum class Drawing { Off, On };

// One run of the game: the frame loop, and the lifetime of the world and of all run state. One exists at a
// time.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // One frame of the given length.
  void Step(float seconds, Drawing drawing = Drawing::Off);

  // Plays in the window until the player closes it. The game is paused while the window is minimised.
  void Run(const std::function<void(bool isPaused)>& onPauseChanged = {});

 private:
  std::unique_ptr<Window> _window;
};

}  // namespace engine
