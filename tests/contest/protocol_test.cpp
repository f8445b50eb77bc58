#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>

#include "content/download_manager.h"
#include "contest/contest_controller.h"
#include "contest/contest_picture_files.h"
#include "contest/recording_contest.h"
#include "contest/windows/vote_variant.h"
#include "core/saved/game_data_manager.h"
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
  ContestProtocol() { options.settings = R"({"contestServerUrl": ")" + contest.BaseUrl() + "\"}"; }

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
    return isSigning ? rivals[index] + "?signature=" + std::to_string(++signatures) : rivals[index];
  }

  // Each request sent so far, of the type, with its fields just as the table has them.
  std::vector<RecordingContest::Form> Sent(const std::string& type) {
    std::vector<RecordingContest::Form> sent;
    for (const RecordingContest::Form& form : contest.Forms()) {
      const std::string sentType = ValueOf(form, "request_type");
      EXPECT_THAT(NamesOf(form), ElementsAreArray(kFields.at(sentType))) << "request " << sentType;
      EXPECT_EQ(ValueOf(form, "user_id"), DownloadManager::HardWareID());
      if (sentType == type) sent.push_back(form);
    }
    return sent;
  }

  std::atomic<int> stage = 0;
  bool isSigning = false;
  std::atomic<int> signatures = 0;
  RecordingContest contest{[this](const RecordingContest::Form& form) { return Answer(form); }};
  // On the content server, by the width of their pictures: 3 and 5.
  const std::string rivals[2] = {Server().Url("/contest/pictures/a.png"),
                                 Server().Url("/contest/pictures/b.png")};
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

  Server().Publish("/contest/pictures/a.png", Texture::Blank({3, 3})->EncodePng());
  Server().Publish("/contest/pictures/b.png", Texture::Blank({5, 5})->EncodePng());
  OpenContest(*this);
  WaitForPair(*this);
  const int width = Find("Left/Doll").GetComponent<Image>()->GetSprite()->GetTexture()->Width();
  Vote(*this, "Left");
  const auto votes = Sent("3");
  ASSERT_THAT(votes, SizeIs(1));
  EXPECT_EQ(ValueOf(votes[0], "candidate_id"), width == 3 ? "rival_a" : "rival_b");
}

}  // namespace

namespace {

struct PictureFile {
  std::string name;
  std::uintmax_t size;
};

std::vector<PictureFile> FilesIn(const std::string& folder) {
  std::vector<PictureFile> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back({entry.path().filename(), entry.file_size()});
  return files;
}

std::uintmax_t SizeOf(const std::vector<PictureFile>& files) {
  std::uintmax_t size = 0;
  for (const PictureFile& file : files) size += file.size;
  return size;
}

TEST_F(ContestProtocol, PicturesWhoseAddressesAreSignedAnewDoNotFillTheDisk) {
  isSigning = true;
  stage = 1;
  // What a long week of such answers left, a minute apart.
  const std::string folder = JoinPath(DataFolder(), "contest-pictures");
  constexpr std::uintmax_t kOldSize = 1 << 20;
  constexpr int kOldOnes = ContestPictureFiles::kMostBytes / kOldSize + 4;
  const auto OldOne = [&](int i) { return fmt::format("old-{:02}.png", i); };
  const auto weekAgo = std::filesystem::file_time_type::clock::now() - std::chrono::days(7);
  for (int i = 0; i < kOldOnes; ++i) {
    WriteFile(JoinPath(folder, OldOne(i)), std::string(kOldSize, 'x'));
    std::filesystem::last_write_time(JoinPath(folder, OldOne(i)), weekAgo + std::chrono::minutes(i));
  }
  Server().Publish("/contest/pictures/a.png", Texture::Blank({3, 3})->EncodePng());
  Server().Publish("/contest/pictures/b.png", Texture::Blank({5, 5})->EncodePng());
  QuickStart(*this);
  OpenContest(*this);
  WaitForPair(*this);
  for (int visit = 0; visit < 3; ++visit) {
    const int before = signatures;
    Tap("LeadersTab");
    WaitUntil("the leader's picture", [&] {
      return signatures > before && !Find("Rows/Leader").Find("Spinner/Circle")->IsActiveInHierarchy();
    });
    Tap("ContestTab");
  }

  const std::vector<PictureFile> files = FilesIn(folder);
  std::vector<std::string> names;
  for (const PictureFile& file : files) names.push_back(file.name);
  EXPECT_LE(SizeOf(files), ContestPictureFiles::kMostBytes);
  EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return !name.starts_with("old-"); }),
            signatures.load())
      << "each picture fetched is there";
  EXPECT_THAT(names, AllOf(Contains(OldOne(kOldOnes - 1)), Not(Contains(OldOne(0)))));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
