// The real program, started as a shell would start it.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "device/desktop.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "support/process.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

using namespace engine;
using namespace ::testing;
using support::Process;

namespace {

using Words = std::vector<std::string>;

// Each test gets two temporary folders of its own: one for the program's output, settings and
// data, and one that stands for the user's home. Keeping them apart is what makes a stray write
// visible, since the second should stay empty.
class Program : public Test {
 protected:
  // Its home, temporary and working folder is `home`, and it has no display but the given driver's. Its data
  // folder is `folder`'s "data" unless `hasDataFolder` is false.
  Process Start(const Words& arguments, const std::string& videoDriver,
                int outputDescriptor = STDERR_FILENO) {
    // The order is that of env: its options, then the NAME=value pairs, then the program and its
    // arguments. Without "-i" a variable of the developer's shell, such as DISPLAY or
    // XDG_DATA_HOME, would reach the program and change the outcome.
    Words command = {"env",
                     "-i",
                     "-C",
                     home.Path(),
                     "HOME=" + home.Path(),
                     "TMPDIR=" + home.Path(),
                     "SDL_AUDIODRIVER=dummy"};
    // The graphics driver's own cache is not the game's doing.
    command.push_back("MESA_SHADER_CACHE_DISABLE=true");
    // With an empty driver the variable is left out altogether, so SDL looks for a real display,
    // and the cleared environment names none.
    if (!videoDriver.empty()) command.push_back("SDL_VIDEODRIVER=" + videoDriver);
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(device::ProgramFolder() + "/ribbonroom");
    // The folder is only named here, not made, so a test can tell whether the program made it.
    if (hasDataFolder) command.insert(command.end(), {"--data-dir", folder.PathOf("data")});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command, folder.PathOf("output"), outputDescriptor);
  }

  // Holds the one stream that Start was told to capture, and is complete only after Join or Stop.
  std::string Output() const { return ReadFile(folder.PathOf("output")); }

  std::string SettingsFile(std::string_view name, std::string_view text) const {
    WriteFile(folder.PathOf(name), text);
    return folder.PathOf(name);
  }

  // Folders are listed as well as files, so even an empty folder left behind counts.
  Words LeftAtHome() const {
    Words paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(home.Path()))
      paths.push_back(file.path());
    return paths;
  }

  support::TempFolder folder;
  support::TempFolder home;
  // Such as "NAME=value".
  Words environment;
  bool hasDataFolder = true;
};

TEST_F(Program, WhatKeepsItFromStartingIsSaidInOneLine) {
  // The settings files are written while this table is built, before the first start.
  // "missing.json" is a relative name and so is looked for in the home folder, which is empty.
  const struct {
    Words arguments;
    std::string videoDriver;
    std::string complaint;
  } cases[] = {
      {{"--fullscreen"}, "offscreen", "--fullscreen"},
      {{"--size"}, "offscreen", "--size"},
      {{"--size", "540by960"}, "offscreen", "540by960"},
      {{"--size", "0x960"}, "offscreen", "0x960"},
      {{"--config", "missing.json"}, "offscreen", "missing.json"},
      {{"--config", SettingsFile("cut.json", R"({"enableContest": )")}, "offscreen", "cut.json"},
      {{"--config", SettingsFile("type.json", R"({"enableContest": "no"})")}, "offscreen", "enableContest"},
      {{"--config", SettingsFile("store.json", R"({"currentBuildPlatform": "Shop"})")}, "offscreen", "Shop"},
      {{}, "", "no display"},
  };
  for (const auto& [arguments, videoDriver, complaint] : cases) {
    const int status = Start(arguments, videoDriver).Join();
    // A crash ends the program by a signal, which WIFEXITED rules out, so only a deliberate exit
    // with an error passes.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << complaint;
    EXPECT_THAT(Split(Output(), "\n"), ElementsAre(AllOf(StartsWith("ribbonroom: "), HasSubstr(complaint))));
  }
}

TEST_F(Program, HelpNeedsNoDisplayAndWritesNothing) {
  EXPECT_EQ(Start({"--help"}, "", STDOUT_FILENO).Join(), 0);
  EXPECT_THAT(Output(), AllOf(HasSubstr("--data-dir"), HasSubstr("--config"), HasSubstr("--size"),
                              HasSubstr("--test-scene")));
  EXPECT_FALSE(std::filesystem::exists(folder.PathOf("data")));
  EXPECT_THAT(LeftAtHome(), IsEmpty());
}

TEST_F(Program, WithADataFolderItWritesNowhereElse) {
  const support::TestServer server;
  Process game =
      Start({"--size", "180x320", "--config", SettingsFile("server.json", server.SettingsOverrides())},
            "offscreen");
  // The program is still running, so the file is polled for. The preferences are checked after the
  // stop, which lets a file written on the way out count too.
  ASSERT_TRUE(support::Eventually([&] { return FileExists(folder.PathOf("data/cashedItems.json")); }))
      << Output();
  EXPECT_EQ(game.Stop(), 0) << Output();
  EXPECT_TRUE(FileExists(folder.PathOf("data/preferences.json")));
  EXPECT_THAT(LeftAtHome(), IsEmpty());
}

TEST_F(Program, ADataHomeThatIsNotAnAbsolutePathIsIgnored) {
  const support::TestServer server;
  // The XDG rules ask for an absolute path. Taken literally, "share" would lie beneath the working
  // folder, which is the home folder here.
  environment = {"XDG_DATA_HOME=share"};
  hasDataFolder = false;
  Process game =
      Start({"--size", "180x320", "--config", SettingsFile("server.json", server.SettingsOverrides())},
            "offscreen");
  const std::string usersData = home.PathOf(".local/share/RibbonRoom");
  // Waiting for either place lets a wrong choice fail at the checks below instead of running into
  // the time limit.
  ASSERT_TRUE(support::Eventually([&] {
    return FileExists(usersData + "/cashedItems.json") ||
           FileExists(home.PathOf("share/RibbonRoom/cashedItems.json"));
  })) << Output();
  EXPECT_EQ(game.Stop(), 0) << Output();
  EXPECT_TRUE(FileExists(usersData + "/preferences.json"));
  EXPECT_FALSE(std::filesystem::exists(home.PathOf("share"))) << "beneath the working folder";
}

}  // namespace
