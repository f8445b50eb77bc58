// The real program, in a real window on a display of its own, clicked from outside.

#include <fmt/core.h>
#include <unistd.h>

#include "device/desktop.h"
#include "device/preferences.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "mainmenu/menu_playing.h"
#include "support/process.h"

namespace ribbon {
namespace {

using support::Eventually;
using support::Process;

// Shares files with two outside programs, an X server and the game, through a temporary folder.
// Their Process objects are locals of the test and the folder is a member, so the folder is
// destroyed after them.
class RealWindow : public MenuPlaying {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  std::string PathOf(std::string_view name) const { return _folder.Path() + "/" + std::string(name); }

  // Again and again, since nothing outside tells when a window has come up.
  bool ClickUntil(Vec2 place, const std::function<bool()>& condition) {
    return Eventually([&] {
      // Checked before each click, so nothing more is clicked once the condition holds.
      if (condition()) return true;
      // Places count y from the bottom and xdotool counts from the top: at height 640, y = 100
      // becomes 540.
      Process({"env", display, "xdotool", "mousemove", std::to_string(std::lround(place.x)),
               std::to_string(kHeight - std::lround(place.y)), "click", "1"},
              "/dev/null", STDOUT_FILENO)
          .Join();
      return false;
    });
  }

  Vec2 PlaceOnceShown(std::string_view path) {
    WaitFor(path);
    Wait(1);
    return PlaceOf(Find(path));
  }

  // A DISPLAY=:number assignment for env; empty until the X server has reported its number.
  std::string display;

 private:
  TempFolder _folder;
};

TEST_F(RealWindow, ClicksLeadThroughAFirstStartToADoll) {
  // A rehearsal without a window finds out where the buttons are.
  options.screenSize = {kWidth, kHeight};
  Launch();
  const Vec2 yes = PlaceOnceShown("age/Yes");
  TapAt(yes);
  const Vec2 accept = PlaceOnceShown("privacy/Accept");
  Quit();

  const std::string size = fmt::format("{}x{}", kWidth, kHeight);
  const Process xServer(
      {"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"},
      PathOf("display"), STDOUT_FILENO);
  // Xvfb picks a free display and writes its number to its output; the closing newline tells that
  // the number is complete.
  ASSERT_TRUE(Eventually([&] { return ReadFile(PathOf("display")).ends_with('\n'); }));
  display = fmt::format("DISPLAY=:{}", Trim(ReadFile(PathOf("display"))));

  const TestServer server;
  WriteFile(PathOf("settings.json"), server.SettingsOverrides());
  Process game({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                device::ProgramFolder() + "/ribbonroom", "--data-dir", PathOf("data"), "--config",
                PathOf("settings.json"), "--size", size},
               PathOf("log"), STDERR_FILENO);
  // Reads the file anew at each call, since the game writes it while the test waits.
  const auto isSaved = [&](const char* key) {
    return device::Preferences(PathOf("data/preferences.json")).HasKey(key);
  };
  const auto isReported = [&](const char* path) { return !server.Requests(path).empty(); };
  const auto log = [&] { return ReadFile(PathOf("log")); };

  ASSERT_TRUE(ClickUntil(yes, [&] { return isSaved("age_confirmation"); })) << log();
  ASSERT_TRUE(ClickUntil(accept, [&] { return isSaved("privacy_policy_accept"); })) << log();
  ASSERT_TRUE(Eventually([&] { return isReported("/controller/ApplicationStart"); })) << log();
  // The middle is where the centred doll stands once the row is at rest, and opening her sends
  // this report.
  ASSERT_TRUE(ClickUntil({kWidth / 2, kHeight / 2}, [&] { return isReported("/controller/UserAction"); }))
      << log();
  EXPECT_EQ(game.Stop(), 0) << log();
  std::vector<std::string> errors;
  for (const std::string& line : Split(log(), "\n")) {
    // The text behind the first colon is compared with the expected errors. A line without a colon
    // is compared whole, since npos + 1 is 0.
    if (line.starts_with("error") && !support::IsExpectedError(Trim(line.substr(line.find(':') + 1))))
      errors.push_back(line);
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace ribbon
