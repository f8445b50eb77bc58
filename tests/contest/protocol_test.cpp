/*
 * Runs the game against a contest server whose answers are scripted here, and checks the requests
 * it sends: which fields, in which order, with which contents. The fixture writes the server's
 * address into the settings before the game starts, and the answers are then built from the stage
 * and the signing flag that the test has set. A second part gives the same pictures a new address
 * in every answer and checks that the pictures kept on disk stay within their limit, the oldest
 * going first, without touching the player's other files.
 */
#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "content/download_manager.h"
#include "contest/contest_controller.h"
#include "contest/contest_picture_files.h"
#include "contest/recording_contest.h"
#include "contest/windows/vote_variant.h"
#include "core/saved/game_data_manager.h"
#include "core/saved/local_path_storage.h"
#include "core/settings/deployment_settings.h"
#include "core/utility/encoding_service.h"
#include "engine/base/files.h"
#include "engine/draw/image.h"
#include "support/contest_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;

namespace {

// The fields of each request, in the order that the server may read them in.
const std::map<std::string, std::vector<std::string>> kFields = {
    {"0", {"request_type", "user_id"}},
    {"1", {"request_type", "user_id", "package_name"}},
    {"2", {"request_type", "user_id", "image_data", "code"}},
    {"3", {"request_type", "user_id", "candidate_id"}},
    {"9", {"request_type", "user_id", "package_name"}},
};

// The game against a contest server that is not the local one, and that looks at every field it is sent.
struct ContestProtocol : Playing {
  // The body of the constructor runs after the members are initialised, so the contest server
  // already has its port when its address goes into the settings.
  ContestProtocol() { options.settings = R"({"contestServerUrl": ")" + contest.BaseUrl() + "\"}"; }

  // Runs on the server's threads. The answer is a row of fields parted by bars; within a list,
  // contestants are parted by carets and their values by commas. A vote gets a plain "ok", and an
  // upload gets the address that the game must then remember as hers.
  std::string Answer(const RecordingContest::Form& form) {
    const std::string now = "week-number=1|contest-status=" + std::to_string(stage.load());
    const std::string type = ValueOf(form, "request_type");
    if (type == "0") return "server-time=1|" + now + "|time-next-status=900|time-next-status2=1800";
    if (type == "1") return now + "|time-until-next-status=900|winners=rival_a," + Rival(0) + ",5,1";
    if (type == "2") return "result=ok|saved_image=" + mine;
    if (type == "9") return now + "|contestants=1,rival_a," + Rival(0) + ",5^2,rival_b," + Rival(1) + ",3";
    return "ok";
  }
  // Signed anew in every answer, as many picture hosts do, when the test asks for it.
  std::string Rival(int index) {
    // With signing on, the counter goes up by one for each address given out, so it also tells how
    // many different addresses the game has been handed.
    const std::string rival = picturesFolder + (index == 0 ? "a.png" : "b.png");
    return isSigning ? rival + "?signature=" + std::to_string(++signatures) : rival;
  }

  // Each request sent so far, of the type, with its fields just as the table has them.
  std::vector<RecordingContest::Form> Sent(const std::string& type) {
    // Checks every form received so far and not only those of the type asked for, so one call vets
    // all the traffic. A type that the table lacks makes at() throw, which fails the test.
    std::vector<RecordingContest::Form> sent;
    for (const RecordingContest::Form& form : contest.Forms()) {
      const std::string sentType = ValueOf(form, "request_type");
      EXPECT_THAT(NamesOf(form), ElementsAreArray(kFields.at(sentType))) << "request " << sentType;
      EXPECT_EQ(ValueOf(form, "user_id"), DownloadManager::HardWareID());
      if (sentType == type) sent.push_back(form);
    }
    return sent;
  }

  // Atomic because the test changes it while the server's threads may be reading it for an answer.
  std::atomic<int> stage = 0;
  // Set it before the game starts: the server's threads read it without a lock.
  bool isSigning = false;
  std::atomic<int> signatures = 0;
  RecordingContest contest{[this](const RecordingContest::Form& form) { return Answer(form); }};
  // The rivals' pictures, "a.png" and "b.png": on the content server unless the test moves them.
  std::string picturesFolder = Server().Url("/contest/pictures/");
  // Built from the contest server's address, so it has to be declared after that member.
  const std::string mine = contest.BaseUrl() + "contest/pictures/week1/mine.png";
};

TEST_F(ContestProtocol, TheStatusTheShortDataAndAnUploadSendTheirFieldsInOrder) {
  QuickStart(*this);
  EXPECT_THAT(Sent("0"), Not(IsEmpty()));
  const auto shortData = Sent("1");
  ASSERT_THAT(shortData, Not(IsEmpty()));
  EXPECT_EQ(ValueOf(shortData[0], "package_name"), Deployment().packageNameCrossPlatform);

  PoseForPhoto(*this);
  SendDoll(*this);
  const auto uploads = Sent("2");
  ASSERT_THAT(uploads, SizeIs(1));
  const std::string png = ValueOf(uploads[0], "image_data");
  ASSERT_THAT(png, StartsWith("\x89PNG"));
  // The expected code is the MD5 of the salt followed by the ten bytes at offsets 100 to 109, each
  // written in decimal with no padding or separator. Bytes 7 and 200, for example, add "7200".
  std::string signedText = TestServer::UploadSalt();
  for (std::size_t i = 100; i < 110; ++i) signedText += std::to_string(static_cast<unsigned char>(png.at(i)));
  EXPECT_EQ(ValueOf(uploads[0], "code"), EncodingService::GetMD5Hash(signedText));
  EXPECT_EQ(GameDataManager::GetPictureURL(), mine);
}

TEST_F(ContestProtocol, TheFullListAndAVoteSendTheirFieldsInOrder) {
  stage = 1;
  QuickStart(*this);
  const auto fullList = Sent("9");
  ASSERT_THAT(fullList, Not(IsEmpty()));
  EXPECT_EQ(ValueOf(fullList[0], "package_name"), Deployment().packageNameCrossPlatform);

  // The two widths tell the rivals apart on screen: a card showing a picture 3 wide is rival_a,
  // and one 5 wide is rival_b.
  Server().Publish("/contest/pictures/a.png", Texture::Blank({3, 3})->EncodePng());
  Server().Publish("/contest/pictures/b.png", Texture::Blank({5, 5})->EncodePng());
  OpenContest(*this);
  WaitForPair(*this);
  // Read before the vote, since voting can change what the card shows.
  const int width = Find("Left/Doll").GetComponent<Image>()->GetSprite()->GetTexture()->Width();
  Vote(*this, "Left");
  const auto votes = Sent("3");
  ASSERT_THAT(votes, SizeIs(1));
  EXPECT_EQ(ValueOf(votes[0], "candidate_id"), width == 3 ? "rival_a" : "rival_b");
}

}  // namespace

namespace {

struct PictureFile {
  std::filesystem::path path;
  std::uintmax_t size;
};

// In the folder and in its folders.
std::vector<PictureFile> FilesIn(const std::string& folder) {
  std::vector<PictureFile> files;
  // A folder not made yet counts as empty; the iterator below would throw for it.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back({entry.path(), entry.file_size()});
  return files;
}

std::uintmax_t SizeOf(const std::vector<PictureFile>& files) {
  std::uintmax_t size = 0;
  for (const PictureFile& file : files) size += file.size;
  return size;
}

// Whether the rivals' pictures are on another host than the contest, or in its own folder.
struct PicturesWhoseAddressesAreSignedAnew : ContestProtocol, WithParamInterface<bool> {
  bool IsInContestsOwnFolder() const { return GetParam(); }
};

TEST_P(PicturesWhoseAddressesAreSignedAnew, DoNotFillTheDisk) {
  isSigning = true;
  stage = 1;
  // Has to be decided before the start, because the addresses in the answers are built from this
  // folder.
  if (IsInContestsOwnFolder()) picturesFolder = contest.BaseUrl() + "contest/pictures/";
  for (const auto& [name, width] : {std::pair("a.png", 3), std::pair("b.png", 5)}) {
    const std::string picture = Texture::Blank({width, width})->EncodePng();
    IsInContestsOwnFolder() ? contest.Publish("/contest/pictures/" + std::string(name), picture)
                            : Server().Publish("/contest/pictures/" + std::string(name), picture);
  }
  // What a long week of such answers left, a minute apart, where the game keeps them. Some servers sign a
  // picture's folder rather than its name.
  constexpr std::uintmax_t kOldSize = 1 << 20;
  // Four files of 1 MiB more than the limit has room for, so the game is bound to delete some.
  constexpr int kOldOnes = ContestPictureFiles::kMostBytes / kOldSize + 4;
  // Each old file has its own folder and its own signature: number 3 comes from
  // "signed-03/old.png?signature=3". Asking the game's own path function puts it exactly where the
  // game would have.
  const auto OldOne = [&](int i) {
    return LocalPathStorage::GetContestImageCashLocationFromUrl(
        fmt::format("{}signed-{:02}/old.png?signature={}", picturesFolder, i, i));
  };
  // And a file of the player's, as old.
  const std::string players = JoinPath(DataFolder(), "promotion/old.png");
  const auto weekAgo = std::filesystem::file_time_type::clock::now() - std::chrono::days(7);
  options.beforeScene = [&] {
    // File 0 is the oldest and each later one is a minute younger, which fixes the order in which
    // they should go.
    for (int i = 0; i < kOldOnes; ++i) {
      WriteFile(OldOne(i), std::string(kOldSize, 'x'));
      std::filesystem::last_write_time(OldOne(i), weekAgo + std::chrono::minutes(i));
    }
    WriteFile(players, std::string(kOldSize, 'x'));
    std::filesystem::last_write_time(players, weekAgo);
  };
  QuickStart(*this);
  OpenContest(*this);
  WaitForPair(*this);
  for (int visit = 0; visit < 3; ++visit) {
    const int before = signatures;
    Tap("LeadersTab");
    WaitUntil("the leader's picture", [&] {
      // Both conditions are needed. The spinner can be at rest before the new answer has come, and
      // the counter rises before the picture has been fetched.
      return signatures > before && !Find("Rows/Leader").Find("Spinner/Circle")->IsActiveInHierarchy();
    });
    Tap("ContestTab");
  }

  const std::vector<PictureFile> files = FilesIn(LocalPathStorage::GetContestPicturesFolder());
  EXPECT_LE(SizeOf(files), ContestPictureFiles::kMostBytes);
  std::set<std::string> old;
  for (int i = 0; i < kOldOnes; ++i) old.insert(OldOne(i));
  // What is not an old file was fetched in this run. There must be one for each address signed, so
  // trimming may not have taken a new picture while older ones were left to take.
  EXPECT_EQ(std::ranges::count_if(files, [&](const PictureFile& file) { return !old.contains(file.path); }),
            signatures.load())
      << "each picture fetched is there";
  // The youngest of the old files outlives the trim and the oldest does not, so files go by age
  // and no more go than needed.
  EXPECT_TRUE(FileExists(OldOne(kOldOnes - 1)));
  EXPECT_FALSE(FileExists(OldOne(0)));
  if (IsInContestsOwnFolder()) {
    // Here the folder that held the deleted file must go too, or each signed folder would leave an
    // empty one behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(OldOne(0)).parent_path())) << "emptied";
  }
  // As old as the oldest picture but outside the pictures' folder, so age alone must not condemn a
  // file.
  EXPECT_TRUE(FileExists(players));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ContestProtocol, PicturesWhoseAddressesAreSignedAnew, Values(false, true),
                         [](const TestParamInfo<bool>& place) {
                           return place.param ? "InTheContestsOwnFolder" : "OnAnotherHost";
                         });

}  // namespace
