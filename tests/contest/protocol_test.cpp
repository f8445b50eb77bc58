#include <atomic>
#include <map>

#include "content/download_manager.h"
#include "contest/contest_controller.h"
#include "contest/recording_contest.h"
#include "contest/windows/vote_variant.h"
#include "core/saved/game_data_manager.h"
#include "core/settings/deployment_settings.h"
#include "core/utility/encoding_service.h"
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

  std::string Answer(const RecordingContest::Form& form) const {
    const std::string now = "week-number=1|contest-status=" + std::to_string(stage.load());
    const std::string type = ValueOf(form, "request_type");
    if (type == "0") return "server-time=1|" + now + "|time-next-status=900|time-next-status2=1800";
    if (type == "1") return now + "|time-until-next-status=900|winners=rival_a," + rivals[0] + ",5,1";
    if (type == "2") return "result=ok|saved_image=" + mine;
    if (type == "9") return now + "|contestants=1,rival_a," + rivals[0] + ",5^2,rival_b," + rivals[1] + ",3";
    return "ok";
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
