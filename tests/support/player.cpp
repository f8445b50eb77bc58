/*
 * Runs the game frame by frame against a local server, feeds it pointer input and reads its scene
 * to find what can be touched. Waits, taps and drags all advance through `Step`, so the frame hook
 * and the waits for the network apply to them too. A path becomes nodes, a node becomes
 * rectangles, and a raycast picks the screen point to press. The log sink gathers lines and errors
 * across launches, and `Launch` must come before any stepping.
 */
#include "support/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "core/settings/deployment_settings.h"
#include "device/desktop.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/heap.h"
#include "engine/base/strings.h"
#include "engine/data/records.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/texture.h"
#include "engine/input/colliders.h"
#include "engine/input/pointer.h"
#include "engine/input/raycasters.h"
#include "engine/net/http.h"
#include "engine/tasks/aside.h"
#include "engine/tasks/clock.h"

using namespace engine;

namespace support {
namespace {

// `matched` counts the names that the node's ancestors have already supplied.
void Collect(Node& node, const std::vector<std::string>& names, std::size_t matched,
             std::vector<Ref<Node>>& found) {
  // An inactive node hides its whole subtree.
  if (!node.IsActiveSelf()) return;
  // For "Settings/Close", a node named Settings raises `matched` to 1 for its own subtree, and a
  // Close at any depth below it is found. `matched` is a copy, so siblings are unaffected. At the
  // last name it stays put, which keeps the index in range and also finds namesakes further down.
  if (node.Name() == names[matched]) {
    if (matched + 1 < names.size()) {
      ++matched;
    } else if (Camera::Main()->Sees(node.Layer())) {
      found.emplace_back(&node);
    }
  }
  for (const auto& child : node.Children()) Collect(*child, names, matched, found);
}

void CollectAreas(const Node& node, std::vector<Rect>& areas) {
  // The node's own areas come before its children's, and `TryPlaceOf` tries them in this order.
  if (const auto collider = node.GetComponent<Collider2D>()) areas.push_back(collider->Bounds());
  if (!node.LocalRect().IsEmpty()) areas.push_back(node.WorldRect());
  for (const auto& child : node.Children()) CollectAreas(*child, areas);
}

// The allocator's settings bind only threads that start later, and the server's thread starts before the
// game: in its own process the game makes them first of all.
std::unique_ptr<TestServer> StartServerAfterGameSettings() {
  engine::KeepFreedMemory();
  return std::make_unique<TestServer>();
}

}  // namespace

// Compares the whole text, so a line with anything added still counts as an error.
bool IsExpectedError(std::string_view text) {
  // By chance a pimple now and then finds no free spot on a face, and then shares one. Likewise the
  // interstitial and the rewarded request may both draw the same ad unit.
  return text == "Exceeded maximum attempts to find position" || text == "Уже загружен AppLovin interstitial";
}

// The port and the settings are read from the server, so `_server` must stay declared before both
// members.
Player::Player()
    : _server(StartServerAfterGameSettings()),
      _port(_server->Port()),
      _serverSettings(_server->SettingsOverrides()) {
  _previousSink = SetLogSink([this](LogLevel level, std::string_view text) {
    logLines.emplace_back(text);
    // Every line is in `logLines` by now; this only decides what counts as an error. `isExplained`
    // is asked last, about errors not already expected.
    if (level != LogLevel::Error || IsExpectedError(text) || (isExplained && isExplained(text))) return;
    _errors.emplace_back(text);
  });
}

Player::~Player() {
  // The game goes first, so that what it logs while closing still reaches this sink. The sink
  // holds `this` and must be replaced before the members are destroyed.
  Quit();
  SetLogSink(std::move(_previousSink));
}

void Player::Launch() {
  // Also brings `options.unixMillis` up to date, which is copied into the new game below.
  Quit();
  ribbon::GameOptions game{.device = device::DesktopOptions(DataFolder()),
                           .isTestScene = options.isTestScene};
  game.engine.screenSize = options.screenSize;
  game.engine.randomSeed = options.seed;
  game.engine.calendarUnixMillis = options.unixMillis;
  game.device.language = options.language;
  game.device.browser = [this](const std::string& url) { openedUrls.push_back(url); };
  _game = std::make_unique<ribbon::Game>(std::move(game));
  ReadJsonInto(ribbon::Deployment(), _serverSettings, "the server's settings");
  // Read after the server's settings, so that the player's value wins where both set the same one.
  ReadJsonInto(ribbon::Deployment(), options.settings, "the player's settings");
  // Connected before the scene loads, so that its first sounds are recorded too.
  AudioSource::ClipStarted().Connect(
      &_listener, [this](const auto&, const AudioClip& clip) { playedSounds.push_back(clip.Name()); });
  if (options.beforeScene) options.beforeScene();
  _game->LoadScene();
}

void Player::Quit() {
  if (!_game) return;
  // The calendar never runs back: if a test has set the option ahead of the game's clock, the
  // later time stays.
  options.unixMillis = std::max(options.unixMillis, Clock::UnixMillis());
  _game.reset();
}

TestServer& Player::Server() {
  if (!_server) throw PlayError("the server is stopped");
  return *_server;
}

void Player::StopServer() { _server.reset(); }

void Player::StartServer() {
  // Reuses the first server's port, because `_serverSettings` was read only once, from that
  // server.
  if (!_server) _server = std::make_unique<TestServer>(TestServer::PackedContent(), _port);
}

// Rounds, since a float frame of 0.1 s is slightly more than 0.1: 0.3 s gives 2.9999999 frames,
// which must become 3 and not 2.
int Player::FramesIn(double seconds) const { return static_cast<int>(std::lround(seconds / frameSeconds)); }

void Player::Step(int frames) {
  if (!_game) throw PlayError("the game has not been launched");
  const std::function<void()> step = [this] { _game->Engine().Step(frameSeconds, drawing); };
  for (int i = 0; i < frames; ++i) {
    aroundFrame ? aroundFrame(step) : step();
    // Real time passes here while the game's clock stands still, so answers can arrive before the
    // next frame.
    WaitForTransfers(options.networkMillisPerFrame);
    WaitForWorkAside(options.networkMillisPerFrame);
  }
}

void Player::Wait(double seconds) { Step(FramesIn(seconds)); }

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  // The condition is checked before the first step and once more after the last: 30 s at 60 frames
  // a second allow 1800 steps and 1801 checks. Frames that the condition steps itself are not
  // counted.
  for (int left = FramesIn(seconds); !condition(); Step()) {
    if (left-- > 0) continue;
    throw PlayError(fmt::format("waited {} s in vain for: {}{}", seconds, what,
                                _errors.empty() ? "" : "; the first error was: " + _errors.front()));
  }
}

void Player::WaitFor(std::string_view path) {
  WaitUntil(path, [&] { return IsShown(path); });
}

Node& Player::Find(std::string_view path) const {
  const std::vector<Ref<Node>> found = FindAll(path);
  if (found.empty()) throw PlayError(fmt::format("{} is not shown", path));
  return *found.front();
}

std::vector<Ref<Node>> Player::FindAll(std::string_view path) const {
  std::vector<Ref<Node>> found;
  // `Collect` needs at least one name, so an empty path finds nothing.
  if (!path.empty()) Collect(World::Current().Root(), Split(path, "/"), 0, found);
  return found;
}

std::optional<Vec2> Player::TryPlaceOf(const Node& node) const {
  std::vector<Rect> areas;
  CollectAreas(node, areas);
  for (const Rect& whole : areas) {
    // Clipped to the camera's view, so that the points tried lie on the screen.
    const Rect area = whole.Intersection(Camera::Main()->WorldRect());
    if (area.IsEmpty()) continue;
    // Starts at the centre and moves outwards, for nodes that are partly covered. In an area from
    // x = 1 to x = 3 the first tries are at 2, 1.6 and 2.4. A hit on a descendant counts as well.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
      for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        const Vec2 point = ToScreen(area.min + area.Size() * Vec2(x, y));
        if (const Node* hit = Raycast(point); hit && hit->IsWithin(node)) return point;
      }
    }
  }
  return std::nullopt;
}

Vec2 Player::PlaceOf(const Node& node) const {
  if (const auto place = TryPlaceOf(node)) return *place;
  const Node* cover = Raycast(ToScreen(Vec2(node.Position())));
  throw PlayError(node.Path() + " is out of reach" + (cover ? ", behind " + cover->Path() : ""));
}

Vec2 Player::ToScreen(Vec2 worldPoint) const { return Camera::Main()->WorldToScreenPoint(worldPoint); }

void Player::Tap(std::string_view path) {
  constexpr double kPatience = 5;
  WaitFor(path);
  // A window may still be sliding in, so the place must hold for two frames.
  std::optional<Vec2> place;
  for (int left = FramesIn(kPatience); left > 0; --left, Step()) {
    // `before` is the place one frame earlier, empty on the first pass, so at least one frame goes
    // by. A shift from 300 to 302 pixels counts as still. If the object never settles, the tap
    // below is tried anyway and throws when it is out of reach.
    const auto before = std::exchange(place, TryPlaceOf(Find(path)));
    if (before && place && std::hypot(place->x - before->x, place->y - before->y) < 3) break;
  }
  Tap(Find(path));
}

void Player::TapAt(Vec2 screenPoint, double waitSeconds) {
  // Press and release take a frame each, so even a wait of 0 makes a tap two frames long.
  Press(screenPoint);
  Release();
  Wait(waitSeconds);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Player::Press(Vec2 screenPoint) {
  // `_pointer` is remembered, as `MoveTo` and `Release` go on from it.
  Pointer::Press(_pointer = screenPoint);
  Step();
}

void Player::MoveTo(Vec2 screenPoint, double seconds) {
  for (int left = std::max(FramesIn(seconds), 1); left > 0; --left) {
    // Covers an equal part of the remaining way each frame: from 0 to 9 in three frames it adds
    // 9/3, 6/2 and 3/1, and so ends on the target. Even a duration of 0 takes one frame.
    Pointer::Move(_pointer += (screenPoint - _pointer) / static_cast<float>(left));
    Step();
  }
}

void Player::Release() {
  Pointer::Release(_pointer);
  Step();
}

void Player::SaveScreenshot(const std::string& pngPath) const {
  WriteFile(pngPath, Screen::Capture()->EncodePng());
}

}  // namespace support
