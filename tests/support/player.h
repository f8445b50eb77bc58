#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/system_language.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace ribbon {
class Game;
}

namespace support {

// The player could not do what was asked: an object is missing or covered, or a wait ran out.
struct PlayError : engine::Error {
  using Error::Error;
};

// The error lines that a sound game writes now and then by chance, and that no test counts against it.
bool IsExpectedError(std::string_view text);

struct PlayerOptions {
  engine::Vec2i screenSize{540, 960};
  device::SystemLanguage language = device::SystemLanguage::English;
  std::uint64_t seed = 1;
  // The calendar at the first launch, 2026-03-04 12:00 UTC. It runs on from one launch to the next.
  std::int64_t unixMillis = 1'772'625'600'000;
  // Overrides for config/local.json.
  std::string settings = "{}";
  bool isTestScene = false;
  // The real time that a frame may wait for transfers, so that game time does not outrun the server. Lower it
  // to sit out a stalled server quickly.
  int networkMillisPerFrame = 16;
  // Runs at each launch, just before the scene is made: the place to script stand-ins and plant preferences.
  std::function<void()> beforeScene;
};

// Plays the real game with its real content and a server of its own, without a window and on a simulated
// clock. Scenarios, the tour, the bench and the monkey all play through it.
class Player {
 public:
  static constexpr float kFrame = 1.f / 60;

  Player();
  ~Player();

  // Read at each launch.
  PlayerOptions options;
  engine::Drawing drawing = engine::Drawing::Off;
  // Longer frames get through game time sooner.
  float frameSeconds = kFrame;
  // Set it to time each frame; it must call the given step.
  std::function<void(const std::function<void()>& step)> aroundFrame;

  // Starts the game, quitting it first if it runs. The data folder stays from one launch to the next.
  void Launch();
  void Quit();
  const std::string& DataFolder() const { return _dataFolder.Path(); }

  TestServer& Server();
  // Going offline and back. The server keeps its address.
  void StopServer();
  void StartServer();

  void Step(int frames = 1);
  void Wait(double seconds);
  // Throws, saying `what` it waited for, when that much game time has passed.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
  void WaitFor(std::string_view path);

  // Objects are named by paths such as "Settings/Close": a node's name, after those of any of its ancestors.
  // Only active nodes on the screen now shown count; of several, the first in the tree.
  engine::Node& Find(std::string_view path) const;
  std::vector<engine::Ref<engine::Node>> FindAll(std::string_view path) const;
  bool IsShown(std::string_view path) const { return !FindAll(path).empty(); }

  // The first T on an active node, on whichever screen.
  template <class T>
  T& The() const {
    return *engine::FindObjectOfType<T>();
  }

  // A screen point at which the pointer reaches the node or something beneath it; none when it is covered.
  std::optional<engine::Vec2> TryPlaceOf(const engine::Node& node) const;
  engine::Vec2 PlaceOf(const engine::Node& node) const;
  engine::Vec2 ToScreen(engine::Vec2 worldPoint) const;

  // A tap waits for a button's press animation. By path, it first waits for the object to be within reach.
  void Tap(std::string_view path);
  void Tap(const engine::Node& node) { TapAt(PlaceOf(node)); }
  void TapAt(engine::Vec2 screenPoint, double waitSeconds = 0.25);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
  void Press(engine::Vec2 screenPoint);
  void MoveTo(engine::Vec2 screenPoint, double seconds = 0.3);
  void Release();

  void SaveScreenshot(const std::string& pngPath) const;

  // Asked as each error line is logged, while the game is in the state that logged it; true leaves the line
  // out of `TakeErrors`. It may be asked on a thread other than the game's.
  std::function<bool(std::string_view error)> isExplained;
  // All over every launch so far.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  std::vector<std::string> logLines;
  std::vector<std::string> playedSounds;
  std::vector<std::string> openedUrls;

 private:
  int FramesIn(double seconds) const;

  TempFolder _dataFolder;
  std::unique_ptr<TestServer> _server;
  int _port;
  std::string _serverSettings;
  std::vector<std::string> _errors;
  engine::LogSink _previousSink;
  engine::Object _listener;
  std::unique_ptr<ribbon::Game> _game;
  engine::Vec2 _pointer;
};

}  // namespace support
