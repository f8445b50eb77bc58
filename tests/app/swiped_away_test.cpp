// A phone ends a game that is swiped away with a kill, and the game finds at its next start only what it had
// written by then.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/records/bundle_info.h"
#include "core/utility/json_files.h"
#include "device/desktop.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"
#include "support/process.h"

namespace ribbon {
namespace {

using namespace support;
using namespace ::testing;

class SwipedAway : public Playing {
 protected:
  // The real program on this player's data folder and server, which never gets to save on its way out.
  void PlayUntilKilled(const std::function<bool()>& killWhen) {
    WriteFile(_folder.PathOf("server.json"), Server().SettingsOverrides());
    Process game({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                  "MESA_SHADER_CACHE_DISABLE=true", device::ProgramFolder() + "/ribbonroom", "--data-dir",
                  DataFolder(), "--config", _folder.PathOf("server.json"), "--size", "180x320"},
                 _folder.PathOf("log"), STDERR_FILENO);
    ASSERT_TRUE(Eventually(killWhen)) << ReadFile(_folder.PathOf("log"));
    // The frame that did it is over well within this.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int status = game.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << ReadFile(_folder.PathOf("log"));
  }

  // Read as any other program would read it, since the game may be writing it.
  int Registered(std::string_view dollName) const {
    const std::string path = JoinPath(DataFolder(), "cashedItems.json");
    if (!FileExists(path)) return 0;
    return static_cast<int>(
        std::ranges::count_if(JSON::FromFile<BundleInfoList>(path).bundleInfos,
                              [&](const BundleInfo& entry) { return entry.name.starts_with(dollName); }));
  }

  bool IsInCarousel(std::string_view dollName) const {
    return !!CarouselNode(dollName).GetComponent<DollInMainMenu>();
  }

 private:
  TempFolder _folder;
};

TEST_F(SwipedAway, AKillOnceTheDollsAreDownloadedKeepsThem) {
  // Luna comes with her wings and their bubbles, which a busy machine may fetch well after her own three.
  PlayUntilKilled([&] {
    return Registered("anika") == 3 && Registered("luna") == 3 && Registered("wings") == 1 &&
           Registered("bubbles") == 1;
  });

  StopServer();
  StartUp(*this);
  EXPECT_TRUE(IsInCarousel("anika") && IsInCarousel("luna"));
  TakeErrors();
  Quit();

  StartServer();
  Launch();
  FinishStartUp(*this);
  Wait(10);
  EXPECT_TRUE(IsInCarousel("anika") && IsInCarousel("luna"));
  std::vector<std::string> downloads;
  for (const server::Request& request : Server().Requests("/bundles/")) downloads.push_back(request.path);
  EXPECT_THAT(downloads, IsEmpty());
}

}  // namespace
}  // namespace ribbon
