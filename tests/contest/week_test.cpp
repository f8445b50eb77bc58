/*
 * Plays the weekly contest through the game's own screens against the test's server: sending a
 * doll, voting, the leader board and the reward, and then the ways in which each can fail. A test
 * sets the week and the stage on the server before it starts the game, then judges by what is
 * shown, by the requests that arrived and by the saved data. Where the server's own answers will
 * not do, Script() or Publish() replaces them. Tests of picture lifetime register holders directly
 * and watch the textures through weak pointers, so that the test itself does not keep them alive.
 */
#include <set>

#include "contest/contest_controller.h"
#include "contest/windows/vote_panel.h"
#include "core/events/contest_events.h"
#include "core/saved/game_data_manager.h"
#include "core/saved/local_path_storage.h"
#include "device/preferences.h"
#include "dressup/pets/pets_controller.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "support/contest_moves.h"
#include "support/dressup_moves.h"
#include "support/hanging_up_server.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"
#include "support/services_moves.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;
using server::Stage;

namespace {

struct Week : Playing {
  // The server is set first, so that the first status the game asks for already names this week
  // and stage.
  void StartIn(int week, Stage stage) {
    Server().SetContest(week, stage);
    QuickStart(*this);
  }
  std::vector<server::Request> RequestsOfType(const std::string& type) {
    std::vector<server::Request> requests = Server().Requests(kContestEndpoint);
    // at() throws for a request without a type, so this also insists that each contest request has
    // one.
    std::erase_if(requests, [&](const server::Request& one) { return one.form.at("request_type") != type; });
    return requests;
  }
  // Has the server answer the status request truly, and every other with this.
  void Script(int week, Stage stage, const std::string& data) {
    // Captures copies, because the route goes on answering after this call has returned. Votes and
    // uploads get the same data as the lists do, so one text has to serve all the requests that a
    // test will cause.
    Server().Route(kContestEndpoint, [=](const server::Request& request) {
      const std::string now = "week-number=" + std::to_string(week) +
                              "|contest-status=" + std::to_string(static_cast<int>(stage));
      const bool isStatus = request.form.at("request_type") == "0";
      return server::Response{.body = now + "|" +
                                      (isStatus ? "time-next-status=900|time-next-status2=1800" : data)};
    });
  }
  std::string Picture(const std::string& name) { return Server().Url("/contest/pictures/" + name); }
  std::string TextOf(std::string_view path) { return Find(path).GetComponent<Text>()->GetText(); }
  // Whether either card shows its heart in that time.
  bool HeartWithin(double seconds) {
    // Looks at every frame, as a heart may come and go in between, and runs for the full time even
    // after one was seen.
    bool isShown = false;
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      Step();
      isShown = isShown || IsShown("VotePanel/Left/Heart") || IsShown("VotePanel/Right/Heart");
    }
    return isShown;
  }
  VoteVariant& Card(const std::string& side) {
    return *Find("VotePanel/" + side).GetComponent<VoteVariant>();
  }
};

TEST_F(Week, SheIsSentVotedOnAndRewarded) {
  StartUp(*this);
  PoseForPhoto(*this);
  TakePhoto(*this);
  EXPECT_THAT(Photos(*this), SizeIs(1));
  SendDoll(*this);
  const std::string myPicture = GameDataManager::GetPictureURL();
  EXPECT_THAT(myPicture, StartsWith(Picture("week1/")));
  Tap("contest/Close");

  // The game learns of the next stage by itself.
  Server().SetContest(1, Stage::Vote);
  WaitUntil("the vote", [&] { return The<ContestController>().ContestStatus() == 1; }, 70);
  OpenContest(*this);
  // No gate may show before any of the ten votes. After the tenth it covers the pair until the ad
  // has been watched.
  for (int vote = 0; vote < 10; ++vote) {
    EXPECT_FALSE(IsShown("Gate"));
    Vote(*this, vote % 2 ? "Left" : "Right");
  }
  EXPECT_THAT(RequestsOfType("3"), SizeIs(10));
  EXPECT_FALSE(TryPlaceOf(Find("VotePanel/Left"))) << "the gate covers the pair";
  Tap("Gate/Watch");
  CloseAd(*this);
  EXPECT_FALSE(IsShown("Gate"));

  Tap("LeadersTab");
  WaitFor("Leader");
  const std::vector<Contestant> leaders = The<ContestController>().Winners();
  EXPECT_THAT(leaders, AllOf(SizeIs(13), Contains(testing::Field(&Contestant::PictureURL, myPicture))));
  Wait(1);
  Tap("Leader");
  // The first row on the board has to belong to the first of the winners, so tapping it shows that
  // one's score.
  EXPECT_EQ(TextOf("Viewer/Likes"), std::to_string(leaders[0].Score));

  // The next week begins. The prize stays locked until it is claimed; after that a restart must
  // not offer it again, and the pet must be there to choose while dressing up.
  StartIn(2, Stage::Send);
  EXPECT_FALSE(GameDataManager::IsUnlockContestItem(kRabbit));
  Tap("give_reward/Claim");
  WaitFor("contest/InvitationPanel");

  QuickStart(*this);
  Wait(3);
  EXPECT_FALSE(IsShown("give_reward"));
  OpenDoll(*this);
  SkipToDressUp(*this);
  GoToCategory(*this, Category::None);
  TapThumbnail(*this, kRabbit);
  Wait(0.5);
  EXPECT_EQ(The<Pet>().Id, kRabbit);
}

TEST_F(Week, TheContestIdIsMadeOnceAndKept) {
  // Clears the requests after reading them, so each call tells only of the ids sent since the last
  // one. A set, because one start sends several requests that should all carry the same id.
  const auto ids = [&] {
    std::set<std::string> sent;
    for (const server::Request& request : Server().Requests(kContestEndpoint))
      sent.insert(request.form.at("user_id"));
    Server().ClearRequests();
    return sent;
  };
  QuickStart(*this);
  const std::set<std::string> first = ids();
  ASSERT_THAT(first, ElementsAre(MatchesRegex("org\\.example\\.ribbonroom_[0-9a-f]{32}")));
  // What is stored is the whole id, with the package name in front, which is why a later change of
  // that name does not alter it.
  EXPECT_EQ(device::Preferences::Current().GetString("hardwareId"), *first.begin());

  options.settings = R"({"packageNameCrossPlatform": ""})";
  QuickStart(*this);
  EXPECT_EQ(ids(), first) << "a new package name keeps her id";

  options.beforeScene = [] { device::Preferences::Current().DeleteKey("hardwareId"); };
  QuickStart(*this);
  // Offset 23 skips the 22 characters of the package name and the underscore. With the stored id
  // deleted it is made anew: the same 32 digits come back, now behind the empty package name that
  // the settings still hold.
  EXPECT_THAT(ids(), ElementsAre(AllOf(MatchesRegex("_[0-9a-f]{32}"), EndsWith(first.begin()->substr(23)))));
}

TEST_F(Week, HerOwnPictureIsShownWithoutADownload) {
  QuickStart(*this);
  PoseForPhoto(*this);
  // Forgets what was fetched before, so the check below sees only what sending her caused.
  Server().ClearRequests();
  SendDoll(*this);
  Wait(1);
  const std::string mine = GameDataManager::GetPictureURL();
  EXPECT_TRUE(Find("SentPanel/Doll").GetComponent<Image>()->GetSprite());
  // Other pictures may be fetched meanwhile; only a request for her own would mean that the copy
  // on hand was not used.
  for (const server::Request& request : Server().Requests("/contest/pictures/"))
    EXPECT_NE(Server().Url(request.path), mine);
}

TEST_F(Week, AHolderThatMovesOnLetsItsOldPictureGo) {
  QuickStart(*this);
  struct Holder : IHaveContestDollImage {
  } holder;
  // Gives back a weak pointer and lets the task go on return, so that afterwards only the holder
  // can keep the texture alive.
  const auto take = [&](const std::string& name) -> std::weak_ptr<Texture> {
    const auto picture = holder.Register(Picture(name));
    WaitUntil("the picture", [&] { return !picture.IsRunning(); });
    return picture.Result();
  };
  const std::weak_ptr<Texture> first = take("rivals/1.png");
  const std::weak_ptr<Texture> second = take("rivals/2.png");
  // A frame passes before the check, since the release need not be immediate.
  Step();
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(second.expired());

  std::weak_ptr<Texture> overtaken;
  {
    // Not yet come when the holder moves on.
    const auto early = holder.Register(Picture("rivals/3.png"));
    // Registered while the third picture is still on its way, so the holder has moved on by the
    // time that one arrives. The task keeps the overtaken texture alive until the block ends;
    // after that nothing may.
    const std::weak_ptr<Texture> last = take("rivals/4.png");
    WaitUntil("the first picture", [&] { return !early.IsRunning(); });
    overtaken = early.Result();
    ASSERT_FALSE(overtaken.expired());
  }
  Step();
  EXPECT_TRUE(overtaken.expired()) << "it is still counted as used";
  holder.Unregister();
}

// Earlier versions kept them among the player's other files, where a trim may not look.
TEST_F(Week, APictureKeptWhereEarlierVersionsKeptItMovesToThePictures) {
  QuickStart(*this);
  struct Case {
    std::string name, formerFile;
    bool isPicture;
  };
  const Case cases[] = {
      {"rivals/1.png", Texture::Blank({7, 7})->EncodePng(), true},
      {"rivals/2.png", "PK\x03\x04 a file of another download", false},
  };
  // Five pixels wide where the former file has seven, so the width tells whether the picture came
  // from the server or from the disk.
  Server().Publish("/contest/pictures/rivals/", Texture::Blank({5, 5})->EncodePng());
  struct Holder : IHaveContestDollImage {
  } holder;
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const std::string former = JoinPath(DataFolder(), one.name);
    WriteFile(former, one.formerFile);
    Server().ClearRequests();
    const auto picture = holder.Register(Picture(one.name));
    WaitUntil("the picture", [&] { return !picture.IsRunning(); });
    ASSERT_TRUE(picture.Result());
    EXPECT_EQ(picture.Result()->Width(), one.isPicture ? 7 : 5);
    // A former file that is a picture saves the download and is moved. One that is not costs
    // exactly one request and stays where it is, as it belongs to something else. Either way the
    // picture ends up in the place for contest pictures.
    EXPECT_THAT(Server().Requests("/contest/pictures/"), SizeIs(one.isPicture ? 0 : 1));
    EXPECT_EQ(FileExists(former), !one.isPicture);
    if (!one.isPicture && FileExists(former)) EXPECT_EQ(ReadFile(former), one.formerFile) << "left as it was";
    EXPECT_TRUE(FileExists(LocalPathStorage::GetContestImageCashLocationFromUrl(Picture(one.name))));
  }
  holder.Unregister();
}

TEST_F(Week, AnUploadCountsOnlyWithAWebAddressForItsPicture) {
  QuickStart(*this);
  PoseForPhoto(*this);
  Tap("SendDollButton");
  // In turn: an empty answer, one without an address, a path without a host, a scheme that is not
  // the web's, and an address that climbs out of its folder. Each must log one error and leave no
  // address saved.
  const std::string refused[] = {"", "result=ok", "saved_image=/contest/pictures/a.png",
                                 "saved_image=ftp://example.org/a.png",
                                 "saved_image=" + Picture("../../a.png")};
  for (const std::string& answer : refused) {
    Server().Publish(kContestEndpoint, answer);
    Tap("choose_doll/Send");
    Wait(0.5);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << answer;
    EXPECT_EQ(GameDataManager::GetPictureURL(), "");
    // A failed send is tried again only from a new window.
    Tap("choose_doll/Close");
    Tap("SendDollButton");
  }
  // The part without an equals sign is passed over and does not spoil the address after it.
  Server().Publish(kContestEndpoint, "a|saved_image=" + Picture("mine.png"));
  Tap("choose_doll/Send");
  // A send that succeeds leads home by itself, with no further tap.
  WaitForHome(*this);
  EXPECT_EQ(GameDataManager::GetPictureURL(), Picture("mine.png"));
}

TEST_F(Week, EveryFailedSendEndsTheSendAndTheButtonWaitsForTheWindowToClose) {
  // Too small a picture to be signed: the upload throws a standard exception, not one of ours.
  struct TinyCamera : Subscribed<>, IScreenShotButton {
    engine::Ref<IScreenShotButton> ScreenShotButtonObj() override { return this; }
    Task<std::shared_ptr<Texture>> ScreenShotDollWithoutBackground() override {
      // Signing reads the bytes at 100 to 109 of the encoded picture, and the test relies on a
      // single pixel encoding to fewer than that.
      co_return Texture::Blank({1, 1});
    }
  };
  // Counts only forms that carry a picture, as the game also asks for the status in the meantime.
  const auto uploads = [&] {
    return std::ranges::count_if(Server().Requests(kContestEndpoint), [](const server::Request& request) {
      return request.form.contains("image_data");
    });
  };
  QuickStart(*this);
  PoseForPhoto(*this);
  for (const bool isRefused : {true, false}) {
    SCOPED_TRACE(isRefused ? "refused by the server" : "a picture too small");
    Server().ClearRequests();
    Server().Publish(kContestEndpoint, "result=ok");
    // Only the second round has this camera. Its node is destroyed at the end of the round, so
    // that the last send uses the real one again.
    const engine::Ref<TinyCamera> camera =
        isRefused ? nullptr : &Node::Create("TinyCamera").AddComponent<TinyCamera>();
    Tap("SendDollButton");
    Tap("choose_doll/Send");
    Wait(0.5);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_FALSE(IsShown("choose_doll/Spinner/Circle"));
    EXPECT_EQ(TextOf("Toast/Plate/Message"), "Your doll could not be sent. Try again later.");
    // Taken away by hand, so that a toast seen after the next tap can only be a new one.
    Find("Toast").Destroy();
    // A second tap in the same window must do nothing: no upload, no error, no toast. That leaves
    // one upload in the refused round and none in the other, where signing fails before anything
    // is sent.
    Tap("choose_doll/Send");
    Wait(0.5);
    EXPECT_EQ(uploads(), isRefused ? 1 : 0) << "no second upload";
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsShown("Toast"));
    if (camera) camera->node().Destroy();
    Tap("choose_doll/Close");
  }
  Server().Publish(kContestEndpoint, "a|saved_image=" + Picture("mine.png"));
  // After two failures a normal send still has to work, so neither may leave the game believing
  // that a send is under way.
  SendDoll(*this);
  EXPECT_EQ(GameDataManager::GetPictureURL(), Picture("mine.png"));
}

TEST_F(Week, PicturesOnAnotherHostAreShownAndSheIsEnteredUnderOne) {
  // The same server under its other name: the host differs from the contest's, yet the pictures
  // can still be fetched.
  const auto elsewhere = [&](const std::string& name) {
    return ReplaceAll(Picture(name), "127.0.0.1", "localhost");
  };
  // One text answers both requests: the board reads the winners from it, and the upload reads the
  // saved address.
  Script(1, Stage::Send,
         "winners=a," + elsewhere("rivals/1.png") + ",5,1^b," + elsewhere("rivals/2.png") +
             ",4,2|saved_image=" + elsewhere("week1/mine.png"));
  QuickStart(*this);
  PoseForPhoto(*this);
  SendDoll(*this);
  EXPECT_EQ(GameDataManager::GetPictureURL(), elsewhere("week1/mine.png"));
  // The server has no such picture: hers is the copy kept when she was sent.
  WaitUntil("her picture",
            [&] { return Find("SentPanel/Doll").GetComponent<Image>()->GetSprite() != nullptr; });

  Tap("LeadersTab");
  WaitUntil("the board's pictures", [&] {
    const auto rows = FindAll("Rows/Leader");
    // The count comes first because all_of is true of no rows at all, which would end the wait
    // before the board had filled.
    return rows.size() == 2 && std::ranges::all_of(rows, [](const engine::Ref<engine::Node>& row) {
             return row->Find("Photo/Doll")->GetComponent<Image>()->GetSprite() != nullptr;
           });
  });

  // The same pictures again, now in the form that the voting list has, to check the two cards as
  // well.
  Script(1, Stage::Vote,
         "contestants=1,a," + elsewhere("rivals/1.png") + ",5,1^2,b," + elsewhere("rivals/2.png") + ",4,2");
  QuickStart(*this);
  OpenContest(*this);
  WaitForPair(*this);
}

TEST_F(Week, APictureThatFailsInAnyWayIsNoneAndIsAskedForAgain) {
  // Addresses that are not absolute cannot even be asked for.
  Script(1, Stage::Send, "winners=a,/contest/pictures/rivals/1.png,9,1^b,/contest/pictures/rivals/2.png,8,2");
  QuickStart(*this);
  struct Holder : IHaveContestDollImage {
  } holder;
  // Goes round twice because a failure must not be remembered: the second attempt has to finish
  // with no picture as well, and not hang or throw.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto picture = holder.Register("rivals/3.png");
    WaitUntil("no picture", [&] { return !picture.IsRunning(); });
    EXPECT_EQ(picture.Result(), nullptr);
  }
  holder.Unregister();

  const auto failures = [&] {
    // Counts log lines and not requests, since an address that is not absolute never reaches the
    // server.
    return std::ranges::count_if(logLines, [](const std::string& line) {
      return line.starts_with("/contest/pictures/rivals/1.png load fail");
    });
  };
  OpenContest(*this);
  Tap("LeadersTab");
  WaitFor("Rows/Leader");
  EXPECT_EQ(failures(), 1);
  // The board fills itself again each minute, and each time asks once more.
  Wait(125);
  // One failure from opening the board and two more from the refills, a minute apart, that fall
  // within the 125 seconds.
  EXPECT_EQ(failures(), 3);
  EXPECT_FALSE(Find("Rows/Leader").Find("Photo/Doll")->GetComponent<Image>()->GetSprite());
}

TEST_F(Week, APrizeThatTheDocumentLacksIsNeitherOfferedNorMarkedAsClaimed) {
  // A week that has no prize, with a place for her among last week's contestants, so that the game
  // has a reason to offer one.
  Script(9000, Stage::Send,
         "winners=a," + Picture("a.png") + ",5,1|my-last-contestant=" + Picture("b.png") + ",4");
  QuickStart(*this);
  Wait(4);
  EXPECT_FALSE(IsShown("give_reward"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not prized item for 9000")));
  EXPECT_THROW(The<ContestController>().OnGetReward(), ArgumentError);
  // 8999 is the week that the reward would have been for. Saving it as claimed would keep her from
  // ever getting that prize.
  EXPECT_NE(GameDataManager::GetLastWeekGetReward(), 8999);
}

TEST_F(Week, TheVoteListIsCachedAndADamagedCacheIsAMiss) {
  StartIn(1, Stage::Vote);
  QuickStart(*this);
  // Two starts but one request: the second start took the list from the cache.
  EXPECT_THAT(RequestsOfType("9"), SizeIs(1));
  // Broken JSON, saved under the week and stage the game will look for, so that it is found and
  // fails to parse. That costs one logged error and one new request, and voting still works.
  GameDataManager::SaveLastWeekAllContestants(1, "{\"contenstants\": [", GameDataManager::GetVoteStage());
  QuickStart(*this);
  EXPECT_THAT(RequestsOfType("9"), SizeIs(2));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  OpenContest(*this);
  WaitForPair(*this);
}

TEST_F(Week, TheNextGoodAnswerClosesTheConnectionWindow) {
  QuickStart(*this);
  Wait(2);
  // The fault is spent on one request, so the next status the game asks for by itself succeeds and
  // has to close the window.
  Server().SetFault(kContestEndpoint, Fault::Fail, 1);
  // Open means both shown and within reach of a tap.
  const auto isOpen = [&] { return IsShown("fail_connection") && TryPlaceOf(Find("fail_connection")); };
  WaitUntil("the window", isOpen, 70);
  WaitUntil("it to close", std::not_fn(isOpen), 70);
}

TEST_F(Week, WithOneContestantThereIsNothingToTap) {
  Script(1, Stage::Vote, "contestants=1,a," + Picture("rivals/1.png") + ",5");
  QuickStart(*this);
  OpenContest(*this);
  // A lone contestant has no rival to be chosen over, so this tap must not send a vote.
  Tap("VotePanel/Left");
  Wait(1);
  EXPECT_THAT(RequestsOfType("3"), IsEmpty());
  // Whatever was logged on the way is dropped here, as this test does not judge it.
  TakeErrors();
}

TEST_F(Week, ASlowPictureNeverCoversTheNextContestant) {
  StartIn(1, Stage::Vote);
  OpenContest(*this);
  WaitForPair(*this);
  Server().Publish("/contest/pictures/slow", Texture::Blank({3, 3})->EncodePng());
  Server().Publish("/contest/pictures/next", Texture::Blank({5, 5})->EncodePng());
  const auto show = [&](const char* name) {
    Card("Left").Init({.PictureURL = Picture(name)}, [](Contestant) {});
  };
  // 3 would be the slow picture and 5 the next one.
  const auto shownSide = [&] {
    return Find("Left/Doll").GetComponent<Image>()->GetSprite()->GetTexture()->Width();
  };

  // Loaded once beforehand. The right card then takes the same picture, which keeps it in use
  // while the left card moves on to the slow one.
  show("next.png");
  WaitForPair(*this);
  // The second is in memory by now, so it overtakes the first.
  Card("Right").Init({.PictureURL = Picture("next.png")}, [](Contestant) {});
  show("slow.png");
  show("next.png");
  // Leaves time for the slow picture to arrive after the other, which is when it could wrongly
  // take the card.
  Wait(2);
  EXPECT_EQ(shownSide(), 5);
}

TEST_F(Week, OnlyAVoteThatTheServerTookShowsTheHeartAndItIsNeverCastTwice) {
  StartIn(1, Stage::Vote);
  OpenContest(*this);
  WaitForPair(*this);
  const VotePanel& panel = The<VotePanel>();
  // The sprites' addresses serve only to tell one pair from another.
  const auto pair = [&] {
    return std::pair(Find("Left/Doll").GetComponent<Image>()->GetSprite().get(),
                     Find("Right/Doll").GetComponent<Image>()->GetSprite().get());
  };
  const auto before = pair();
  // Fails only the next request, which is the vote. It must show no heart, count nothing and leave
  // the same pair to vote on.
  Server().SetFault(kContestEndpoint, Fault::Fail, 1);
  Tap("VotePanel/Left");
  EXPECT_FALSE(HeartWithin(1));
  EXPECT_THAT(RequestsOfType("3"), SizeIs(1));
  EXPECT_EQ(panel.countOfVoute, 0);
  EXPECT_EQ(pair(), before) << "the pair to vote on again";

  Vote(*this, "Left");
  EXPECT_EQ(panel.countOfVoute, 1);
  EXPECT_NE(pair(), before);

  // Taken by the server, and then the heart fails.
  Find("VotePanel/Left").Find("Card/Heart")->Destroy();
  // The server takes this vote and only then does the missing heart throw. The vote has to count
  // all the same, and the pair must not open for another: the tap on the other card sends nothing.
  Tap("VotePanel/Left");
  Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NullReferenceError")));
  Tap("VotePanel/Right");
  EXPECT_FALSE(HeartWithin(1));
  // Three sent: the failed one, the good one and the one whose heart was missing. Two of them
  // counted.
  EXPECT_THAT(RequestsOfType("3"), SizeIs(3));
  EXPECT_EQ(panel.countOfVoute, 2);
}

// A server that stores a vote and then hangs up: one tap is one vote, and the heart waits for one that
// counts.
TEST_F(Week, AVoteWhoseAnswerIsLostIsSentOnceAndShowsNoHeart) {
  const auto isOfType = [](const HangingUpServer::Request& request, const std::string& type) {
    // This server keeps the raw body, so the type is found by the text of its multipart field: the
    // name, an empty line, the value. The line break after the value keeps "3" from matching a
    // longer one.
    return request.body.find("name=\"request_type\"\r\n\r\n" + type + "\r\n") != std::string::npos;
  };
  const std::string now = "week-number=1|contest-status=1|";
  const std::string contestants =
      "contestants=1,a," + Picture("rivals/1.png") + ",5^2,b," + Picture("rivals/2.png") + ",4";
  const HangingUpServer contest([&](const HangingUpServer::Request& request) -> std::optional<std::string> {
    // No answer at all makes the server hang up, and only on votes, so the rest of the game runs
    // as usual.
    if (isOfType(request, "3")) return std::nullopt;
    return now + (isOfType(request, "0") ? "time-next-status=900|time-next-status2=1800" : contestants);
  });
  options.settings = R"({"contestServerUrl": ")" + contest.Address() + "/\"}";
  QuickStart(*this);
  OpenContest(*this);
  WaitForPair(*this);
  Tap("VotePanel/Left");
  EXPECT_FALSE(HeartWithin(2));
  // The connection broke after the vote had been stored, so sending the request again would make
  // two likes of one tap.
  EXPECT_EQ(
      std::ranges::count_if(contest.Received(), [&](const auto& request) { return isOfType(request, "3"); }),
      1);
  EXPECT_EQ(The<VotePanel>().countOfVoute, 0);
}

TEST_F(Week, ACardStillLoadingKeepsItsSpinnerThroughATabSwitch) {
  StartIn(1, Stage::Vote);
  Server().SetFault("/contest/pictures/", Fault::Stall);
  // True only when the circle is visible and has moved within one frame, so a spinner that is
  // shown but stands still counts as a failure.
  const auto turn = [&](const std::string& side) {
    const engine::Node& circle = Find("VotePanel/" + side + "/Spinner/Circle");
    const float before = circle.LocalRotation().z;
    Step();
    return circle.IsActiveInHierarchy() && circle.LocalRotation().z != before;
  };
  OpenContest(*this);
  Wait(0.5);
  EXPECT_TRUE(turn("Left"));
  Tap("LeadersTab");
  // Waits until the cards are really hidden, or coming back would not test that the spinners start
  // again.
  WaitUntil("the leader board", [&] { return !IsShown("VotePanel"); });
  Tap("ContestTab");
  Wait(0.5);
  EXPECT_TRUE(turn("Left"));
  EXPECT_TRUE(turn("Right"));

  // A picture that never comes leaves its card turning; one that comes stops it.
  Server().ClearFaults();
  Wait(1);
  EXPECT_TRUE(turn("Left"));
  // The stalled requests do not recover. Closing and opening the contest makes the cards ask
  // again, now without the fault.
  Tap("contest/Close");
  OpenContest(*this);
  WaitForPair(*this);
  EXPECT_FALSE(IsShown("VotePanel/Left/Spinner/Circle"));
}

TEST_F(Week, APictureThatCannotBeHadGivesEveryWaiterNoneAndIsAskedForAgain) {
  QuickStart(*this);
  struct Holder : IHaveContestDollImage {
  } first, second;
  const auto take = [&](const std::string& url) {
    // Both register before either is done, so they wait for the same picture and must get the same
    // result, whether that is a texture or none.
    const auto a = first.Register(url), b = second.Register(url);
    WaitUntil("the picture", [&] { return !a.IsRunning() && !b.IsRunning(); });
    EXPECT_EQ(a.Result(), b.Result());
    return a.Result();
  };
  // The address climbs out of the pictures' folder, so it gives none although it is a web address.
  EXPECT_FALSE(take(Picture("../../main.json")));
  Server().SetFault("/contest/pictures/", Fault::Fail);
  EXPECT_FALSE(take(Picture("rivals/1.png")));
  Server().ClearFaults();
  Server().ClearRequests();
  const std::weak_ptr<Texture> picture = take(Picture("rivals/1.png"));
  // One request serves both holders, and there is one at all only because the earlier failure was
  // not kept as the answer.
  EXPECT_THAT(Server().Requests("/contest/pictures/"), SizeIs(1));

  // The picture is shared: it must outlive the first holder's leaving and go only when the last
  // one has let go.
  first.Unregister();
  Step();
  EXPECT_FALSE(picture.expired());
  second.Unregister();
  Step();
  EXPECT_TRUE(picture.expired());
}

}  // namespace
