#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct EngineOptions {
  // The folder of the assets that are always at hand; none when empty.
  std::string resourcesFolder;
  // Set these two to make a run repeatable.
  std::optional<std::uint64_t> randomSeed;
  std::optional<std::int64_t> calendarUnixMillis;
};

// One run of the game: the frame loop, and the lifetime of the world and of all run state. One exists at a
// time.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // One frame of the given length.
  void Step(float seconds);
};

}  // namespace engine
