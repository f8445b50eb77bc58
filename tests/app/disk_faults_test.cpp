// A player who has something to lose, on a device that lets her down.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>

#include "core/saved/game_data_manager.h"
#include "engine/base/files.h"
#include "engine/draw/text.h"
#include "support/contest_moves.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

namespace ribbon {
namespace {

namespace fs = std::filesystem;
using namespace support;
using namespace ::testing;

constexpr int kPrizePet = 2;
constexpr int kStepsOfAWrite = 6;

// While it lives, nothing in the folder can be written, renamed or removed, not even by root.
class ReadOnly {
 public:
  explicit ReadOnly(std::string folder) : _folder(std::move(folder)) { SetWritable(false); }
  ~ReadOnly() { SetWritable(true); }

 private:
  void SetWritable(bool isWritable) const {
    const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(_folder, fs::perms::owner_write, change);
    for (const auto& file : fs::recursive_directory_iterator(_folder))
      fs::permissions(file, fs::perms::owner_write, change);

    __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &thisThread, rights);
    rights[0].effective = rights[0].permitted & ~(isWritable ? 0u : 1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &thisThread, rights);
  }

  std::string _folder;
};

class DiskFaults : public Playing {
 protected:
  // An earlier visit leaves settings, a prize and a photo, and the downloads are still to come.
  void SetUp() override {
    frameSeconds = 0.05f;
    options.screenSize = {270, 480};
    Server().SetFault("/bundles/", Fault::Fail);
    StartUp(*this);
    GameDataManager::SaveMusicState(false);
    GameDataManager::AddUnlockContestItem(kPrizePet);
    TakePhotoOf("mira");
    Quit();
    Server().ClearFaults();
    for (const auto& file : fs::recursive_directory_iterator(DataFolder())) {
      if (file.path().extension() == ".jpg") _photos[file.path()] = ReadFile(file.path());
    }
    ASSERT_EQ(_photos.size(), 2u) << "one in the data folder and one in the gallery";
  }

  void TakePhotoOf(std::string_view dollName) {
    OpenDoll(*this, dollName);
    SkipToPhoto(*this);
    TakePhoto(*this);
  }

  // Writes everything that the game can: documents, bundles, the registry, preferences and a photo.
  void Visit(std::string_view dollName) {
    Launch();
    FinishStartUp(*this);
    Wait(3);
    GameDataManager::SaveSoundsState(false);
    RunLogged([] { GameDataManager::AddUnlockContestItem(kPrizePet + 1); });
    TakePhotoOf(dollName);
    // A photo that the disk has lost does not count as taken.
    const bool isSaved = Find("Toast").GetComponentInChildren<Text>()->GetText() == "Image saved to Gallery!";
    GoHome(*this, isSaved ? StartOver::notAsked : StartOver::asked);
    Quit();
  }

  void ExpectNothingLostAtNextStart() {
    options.beforeScene = [] {
      EXPECT_EQ(GameDataManager::CheckAgeConfirmation(), AgeStatus::More16);
      EXPECT_TRUE(GameDataManager::CheckPrivacyPolicy());
      EXPECT_FALSE(GameDataManager::GetMusicState());
      EXPECT_TRUE(GameDataManager::IsUnlockContestItem(kPrizePet));
    };
    Launch();
    FinishStartUp(*this);
    WaitForDownloadOf(*this, "anika");
    OpenDoll(*this, "luna");
    Quit();
    for (const auto& [path, bytes] : _photos) EXPECT_TRUE(ReadFile(path) == bytes) << path;
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(Files(), Each(Not(AnyOf(EndsWith(".tmp"), HasSubstr(".damaged")))));
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> paths;
    for (const auto& file : fs::recursive_directory_iterator(DataFolder())) paths.push_back(file.path());
    return paths;
  }

  void ExpectOnlyWritesFailed() {
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("IoError"))));
  }

 private:
  std::map<std::string, std::string> _photos;
};

TEST_F(DiskFaults, AFullDiskLosesNothing) {
  // A file can still be made, but it takes no bytes.
  options.beforeScene = [] {
    // Downloads are written on a thread of their own.
    SetWriteFault(
        [steps = std::make_shared<std::atomic<int>>(0)](const std::string&) { return ++*steps % 2 == 0; });
  };
  Visit("mira");
  ExpectOnlyWritesFailed();
  ExpectNothingLostAtNextStart();
}

TEST_F(DiskFaults, AReadOnlyDataFolderLosesNothing) {
  {
    const ReadOnly readOnly(DataFolder());
    Visit("mira");
  }
  ExpectOnlyWritesFailed();
  ExpectNothingLostAtNextStart();
}

// Reading fails once, as a busy or failing card may let it. The game starts on defaults, and keeps the file.
TEST_F(DiskFaults, AFileThatCannotBeReadIsNotTakenForDamaged) {
  Launch();
  FinishStartUp(*this);
  WaitForDownloadOf(*this, "anika");
  Quit();
  for (const std::string name : {"/preferences.json", "/cashedItems.json"}) {
    SCOPED_TRACE(name);
    options.beforeScene = [name] {
      SetReadFault([name, hasFailed = false](const std::string& path) mutable {
        return path.ends_with(name) && !std::exchange(hasFailed, true);
      });
    };
    Launch();
    FinishStartUp(*this);
    WaitForDownloadOf(*this, "anika");
    Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr("cannot read"))));
    ExpectNothingLostAtNextStart();
  }
}

// A kill leaves the folder as it is at that moment, and only writes change it. So it is copied in the midst
// of each write, at a different step each time, and the game is then started from every copy. Downloads are
// written on a thread of their own: a write on the other thread waits at its next step while the folder is
// copied, as it would be stopped by the kill.
TEST_F(DiskFaults, AKillAtAnyMomentLosesNothing) {
  std::list<std::pair<std::string, TempFolder>> kills;
  std::mutex killing;
  options.beforeScene = [&] {
    SetWriteFault([&, steps = 0](const std::string& path) mutable {
      const std::lock_guard lock(killing);
      const auto [write, step] = std::div(steps++, kStepsOfAWrite);
      if (step == write % kStepsOfAWrite) {
        kills.emplace_back().first = path;
        fs::copy(DataFolder(), kills.back().second.Path(),
                 fs::copy_options::recursive | fs::copy_options::create_hard_links);
      }
      return false;
    });
  };
  Visit("luna");
  ASSERT_THAT(kills, Contains(Key(EndsWith(".bundle"))));

  for (const auto& [path, folder] : kills) {
    SCOPED_TRACE("killed while writing " + path);
    fs::remove_all(DataFolder());
    fs::rename(folder.Path(), DataFolder());
    ExpectNothingLostAtNextStart();
  }
}

}  // namespace
}  // namespace ribbon
