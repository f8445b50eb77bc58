#include "support/monkey_actions.h"

#include <fmt/core.h>

#include <cmath>

#include "device/lifecycle.h"
#include "engine/draw/camera.h"
#include "engine/input/pointer.h"

using namespace engine;

namespace support {
namespace {

// The longest frame that the window lets through.
constexpr float kSlowFrame = 0.1f;
constexpr std::int64_t kHourMillis = 3'600'000;

std::string NameOf(const Target& target) { return target.place + "/" + target.name; }

// Leaving is rarer than going on, or the later screens would hardly be seen. Pictures are slow, and links
// lead nowhere.
double Appeal(const Target& target) {
  static const std::map<std::string, double> kAppeals = {
      {"NextButton", 3},    {"PrevButton", 0.4},     {"HomeButton", 0.03},   {"ScreenShot/HomeButton", 0.3},
      {"PhotoButton", 0.1}, {"SendDollButton", 0.4}, {"ContestButton", 0.5}, {"SettingsButton", 0.3},
      {"PrivacyLink", 0.2}, {"TermsLink", 0.2},      {"Backdrop", 0.2}};
  for (const std::string& name : {NameOf(target), target.name}) {
    if (kAppeals.contains(name)) return kAppeals.at(name);
  }
  return 1;
}

}  // namespace

std::string MonkeyActions::Act() {
  struct Action {
    double share;
    std::string (MonkeyActions::*play)();
  };
  static constexpr Action kActions[] = {
      {0.0015, &MonkeyActions::Restart}, {0.002, &MonkeyActions::AdvanceContest},
      {0.005, &MonkeyActions::Minimize}, {0.02, &MonkeyActions::Idle},
      {0.1, &MonkeyActions::DoubleTap},  {0.22, &MonkeyActions::Drag},
      {1, &MonkeyActions::Tap}};
  _player.frameSeconds = Chance(0.25) ? Player::kFrame : kSlowFrame;
  double roll = Between(0, 1);
  const Action* action = kActions;
  while ((roll -= action->share) > 0) ++action;
  const std::string what = (this->*action->play)();
  _player.Step(OneOf({0, 0, 1, 2, 4}));
  return what;
}

// Twenty thumbnails are together as likely as one button, and what has been tried often gets less likely.
MonkeyActions::Aim MonkeyActions::AimAt(bool Target::* kind) {
  std::vector<Target> targets;
  if (!Chance(0.08)) targets = TargetsOnScreen();
  if (!Chance(0.1)) std::erase_if(targets, [&](const Target& target) { return !(target.*kind); });
  if (targets.empty()) return {"anywhere", PointIn(Camera::Main()->WorldRect())};

  std::map<std::string, int> namesakes;
  for (const Target& target : targets) ++namesakes[NameOf(target)];
  std::vector<double> weights;
  for (const Target& target : targets) {
    const auto tries = _aims.find(NameOf(target));
    weights.push_back(Appeal(target) / namesakes[NameOf(target)] /
                      std::sqrt(4 + (tries != _aims.end() ? tries->second : 0)));
  }
  const Target& target = targets[std::discrete_distribution(weights.begin(), weights.end())(_random)];
  ++_aims[NameOf(target)];
  return {NameOf(target), PointIn(target.area)};
}

// More often near the middle.
Vec2 MonkeyActions::PointIn(const Rect& worldArea) {
  const auto share = [this] { return Between(0, 0.5f) + Between(0, 0.5f); };
  return _player.ToScreen(worldArea.min + worldArea.Size() * Vec2{share(), share()});
}

// Within one frame, so that the next action can begin before anything has answered this one.
std::string MonkeyActions::Tap() {
  const Aim aim = AimAt(&Target::isTappable);
  Pointer::Press(aim.point);
  Pointer::Release(aim.point);
  if (Chance(0.9)) _player.Step();
  return "tap " + aim.name;
}

std::string MonkeyActions::DoubleTap() {
  const Aim aim = AimAt(&Target::isTappable);
  for (int tap = 0; tap < 2; ++tap) _player.TapAt(aim.point, 0);
  return "double tap " + aim.name;
}

std::string MonkeyActions::Drag() {
  const Aim aim = AimAt(&Target::isDraggable);
  // Nothing here can be dragged, so a short slip of the finger says all there is to say.
  const int strokes = aim.name == "anywhere" ? 1 : OneOf({1, 1, 1, 2, 3, 12});
  _player.Press(aim.point);
  for (int stroke = 0; stroke < strokes; ++stroke) {
    // The mouse can leave the window.
    const Rect reach = Chance(0.05) ? Rect{{-30, -30}, {30, 30}} : Camera::Main()->WorldRect();
    const Vec2 point = PointIn(reach);
    _player.MoveTo(point, _player.frameSeconds * OneOf({1, 2}));
  }
  const bool isLost = Chance(0.05);
  isLost ? Pointer::Cancel() : _player.Release();
  return fmt::format("drag {}{}", aim.name, isLost ? ", and lose the pointer" : "");
}

std::string MonkeyActions::Idle() {
  const float seconds = OneOf({0.5f, 1.f, 1.f, 2.f, 6.f});
  _player.frameSeconds = kSlowFrame;
  _player.Wait(seconds);
  return fmt::format("wait {} s", seconds);
}

std::string MonkeyActions::Minimize() {
  for (const bool isPaused : {true, false}) device::Lifecycle::Current().SetPaused(isPaused);
  return "minimise and restore";
}

std::string MonkeyActions::AdvanceContest() {
  ++_contestStages;
  const int week = 1 + _contestStages / 2;
  const bool isVoting = _contestStages % 2 == 1;
  _player.Server().SetContest(week, isVoting ? server::Stage::Vote : server::Stage::Send);
  return fmt::format("the server begins week {}'s {}", week, isVoting ? "voting" : "sending");
}

std::string MonkeyActions::Restart() {
  const int hours = OneOf({0, 84, 84});
  _player.Quit();
  _player.options.unixMillis += hours * kHourMillis;
  if (hours > 0) AdvanceContest();
  _player.Launch();
  return fmt::format("start again {} hours later", hours);
}

}  // namespace support
