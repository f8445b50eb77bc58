#include "support/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <thread>

#include "engine/net/http.h"
#include "mainmenu/startup/g_manager.h"
#include "navigation/screens/shown_screen.h"
#include "support/contest_moves.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "support/monkey_actions.h"

using namespace ribbon;

namespace support {
namespace {

// Long enough for any answer that comes at all, so that a seed plays the same way each time.
constexpr int kAnswerMillis = 10'000;

// Asked as the error is logged: a window that the same frame closes afterwards must not count.
bool IsExplained(std::string_view error, const Player& player, std::thread::id gameThread) {
  // The list of dolls to vote on has not come. Only the game's thread may look at the scene.
  if (error == "ArgumentError: ")
    return std::this_thread::get_id() == gameThread && player.IsShown("VotePanel");
  constexpr std::string_view kSigns[] = {"FormatError", "load cross promo config", "no local file for",
                                         "Ex in Put Request", "Ex in Post Request",
                                         // The consent service refuses the second tap of a double tap.
                                         "the consent form is already shown"};
  return std::ranges::any_of(kSigns, [&](std::string_view sign) { return error.find(sign) != error.npos; });
}

void ChooseDevice(Player& player, MonkeyActions& monkey) {
  using enum device::SystemLanguage;
  player.options.screenSize =
      monkey.OneOf<Vec2i>({{384, 512}, {300, 480}, {270, 480}, {270, 540}, {270, 600}});
  player.options.language = monkey.OneOf({English, Russian, Japanese, Unknown});
  player.options.settings =
      fmt::format(R"({{"consentStandIn": {{"status": "{}"}}}})", monkey.OneOf({"Required", "NotRequired"}));
}

// Taps a button that leads towards the main menu. False when nothing is in the way.
bool TapWayOut(Player& player) {
  constexpr std::string_view kWaysOut[] = {"Yes",   "Agree",   "Accept",    "Claim",
                                           "Close", "Blocker", "HomeButton"};
  const std::vector<Target> targets = TargetsOnScreen();
  for (const std::string_view way : kWaysOut) {
    const auto button = std::ranges::find(targets, way, &Target::name);
    if (button == targets.end()) continue;
    player.TapAt(player.ToScreen(button->area.Center()), 0.5);
    return true;
  }
  // The notice about the connection blocks nothing.
  return std::ranges::any_of(
      targets, [](const Target& target) { return target.isInWindow && target.place != "FailConnection"; });
}

void FindWayHome(Player& player) {
  // A doll may still be opening, or a prize on its way.
  constexpr double kCalmSeconds = 4;
  double calm = 0;
  player.WaitUntil(
      "the main menu, with nothing in front of it",
      [&] {
        const bool isHome = !TapWayOut(player) && ShownScreen() == SceneNames::MainMenu &&
                            player.The<GManager>().AllWasLoaded();
        calm = isHome ? calm + player.frameSeconds : 0;
        return calm >= kCalmSeconds;
      },
      90);
}

void PlayToAPhoto(Player& player, std::string_view dollName) {
  player.frameSeconds = 0.05f;
  FindWayHome(player);
  OpenDoll(player, dollName);
  SkipToPhoto(player);
  const auto photos = Photos(player).size();
  player.Tap("PhotoButton");
  player.WaitUntil("the photo", [&] { return Photos(player).size() > photos; });
}

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
  MonkeyReport report;
  Player player;
  MonkeyActions monkey(player, options.seed);
  int action = 0;
  std::set<std::string> seen;
  const auto readLog = [&] {
    for (const std::string& line : std::exchange(player.logLines, {})) {
      if (options.isVerbose) fmt::print("    {}\n", line);
    }
    for (const std::string& error : player.TakeErrors()) {
      if (!seen.insert(error).second) continue;
      report.failures.push_back(fmt::format("action {}: {}", action, error));
    }
  };
  player.isExplained = [&player, gameThread = std::this_thread::get_id()](std::string_view error) {
    return IsExplained(error, player, gameThread);
  };

  ChooseDevice(player, monkey);
  player.options.seed = options.seed;
  player.options.networkMillisPerFrame = 0;
  player.aroundFrame = [&](const std::function<void()>& step) {
    const int stalledBefore = player.Server().StallCount();
    step();
    readLog();
    WaitForNewTransfers(kAnswerMillis, [&] { return player.Server().StallCount() - stalledBefore; });
  };
  player.Server().SetRandomFaults(options.seed, monkey.OneOf({0.02, 0.1, 0.1, 0.25, 0.5}));
  const std::string_view lastDoll = monkey.OneOf({"mira", "zuri", "hana", "poppy"});
  try {
    player.Launch();
    while (++action <= options.actions) {
      const std::string what = monkey.Act();
      if (options.isVerbose) fmt::print("action {} was: {}\n", action, what);
    }
    player.Server().ClearFaults();
    player.options.networkMillisPerFrame = kAnswerMillis;
    PlayToAPhoto(player, lastDoll);
  } catch (const std::exception& error) {
    readLog();
    report.failures.push_back("dead end: " + Describe(error));
    if (!options.pictureFile.empty()) RunLogged([&] { player.SaveScreenshot(options.pictureFile); });
  }
  // What the end of the game logs counts whatever it is.
  player.isExplained = nullptr;
  player.Quit();
  for (const std::string& error : player.TakeErrors()) report.failures.push_back("on quitting: " + error);
  report.aims = monkey.Aims();
  return report;
}

}  // namespace support
