#include <fmt/core.h>

#include <glm/geometric.hpp>

#include "content/download_manager.h"
#include "contest/contest_controller_config.h"
#include "contest/windows/give_reward.h"
#include "contest/windows/time_panel.h"
#include "core/events/localization_events.h"
#include "core/events/navigation_events.h"
#include "core/saved/game_data_manager.h"
#include "dressup/pets/pet.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "support/contest_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;
using server::Stage;

namespace {

struct ContestWindows : Playing {
  // The status request is answered truly, and every other with this.
  void Script(int week, Stage stage, const std::string& data, int secondsLeft = 900) {
    Server().Route(kContestEndpoint, [=](const server::Request& request) {
      const std::string now = "week-number=" + std::to_string(week) +
                              "|contest-status=" + std::to_string(static_cast<int>(stage)) + "|";
      if (request.form.at("request_type") == "0")
        return server::Response{.body = now + "time-next-status=" + std::to_string(secondsLeft)};
      return server::Response{.body = now + data};
    });
  }
  std::string Picture(const std::string& name) { return Server().Url("/contest/pictures/" + name); }
  // Entries of the leader list by their ids, likes and places, all with one picture.
  std::string Leaders(const std::vector<std::tuple<std::string, int, int>>& entries,
                      const std::string& picture = "rivals/1.png") {
    std::string list = "contestants=";
    for (int uid = 1; const auto& [id, score, place] : entries) {
      list += fmt::format("{}{},{},{},{},{}", uid > 1 ? "^" : "", uid, id, Picture(picture), score, place);
      ++uid;
    }
    return list;
  }
  std::string TextOf(std::string_view path) { return Find(path).GetComponent<Text>()->GetText(); }
  std::vector<engine::Ref<engine::Node>> Rows() { return FindAll("Rows/Leader"); }
  int ShortRequests() {
    return static_cast<int>(
        std::ranges::count(Server().Requests(kContestEndpoint), "1",
                           [](const server::Request& one) { return one.form.at("request_type"); }));
  }
};

TEST_F(ContestWindows, TheTimeLabelShowsTheWholeUnitsThatAreNotZero) {
  QuickStart(*this);
  OpenContest(*this);
  Wait(0.5);
  const TimePanel& timer = *Find("contest/SendTimer").GetComponent<TimePanelWithRotatingClock>();
  constexpr float kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  const std::pair<float, std::string> cases[] = {
      {59, ""},
      {-kHour, ""},
      {kHour, "1h "},
      {kDay + kHour + kMinute + 1, "1d 1h 1 min "},
      {2 * kDay + 5 * kMinute, "2d 5 min "},
  };
  for (const auto& [seconds, label] : cases) EXPECT_EQ(timer.LabelFor(seconds), label) << seconds;
  EXPECT_EQ(TextOf("SendTimer/Time"),
            timer.LabelFor(EventBus::Query(&IContestController::TimeToReRequestCurrentStatus)));
}

// German once read "3T 11Std 59 Min" where the others read "3d 11h 59 min".
TEST_F(ContestWindows, TheCountdownFollowsOnePatternInEveryLanguage) {
  Script(1, Stage::Send, "", ((3 * 24 + 11) * 60 + 59) * 60 + 30);
  QuickStart(*this);
  OpenContest(*this);
  const std::string labels[] = {"3d 11h 59 min ", "3d 11h 59 min ", "3T 11h 59 min ",
                                "3d 11h 59 min ", "3д 11ч 59 мин ", "3日 11時間 59 分 "};
  for (int language = 0; language < std::ssize(labels); ++language) {
    EventBus::Send(&ILocalizationManager::OnSwapLanguage, language);
    // The signs show at the label's next pass.
    Wait(10);
    EXPECT_EQ(TextOf("SendTimer/Time"), labels[language]) << "language " << language;
  }
}

TEST_F(ContestWindows, WhileDollsAreSentTheLeaderTabShowsLastWeekAtOnce) {
  Server().SetContest(2, Stage::Send);
  QuickStart(*this);
  // Until then the window cannot tell the stage, and asks the server as for any other.
  WaitUntil("the stage", [] {
    return EventBus::Query(&IContestController::ContestStatus) != ContestControllerConfig::kNoStatus;
  });
  OpenContest(*this);
  EXPECT_TRUE(IsShown("contest/InvitationPanel"));
  EXPECT_FALSE(IsShown("contest/SentPanel"));

  const int asked = ShortRequests();
  Tap("LeadersTab");
  EXPECT_TRUE(IsShown("contest/LeaderBoard"));
  // The window's own: a row's may still wait for its picture.
  EXPECT_FALSE(Find("contest").Find("Panel/Spinner/Circle")->IsActiveInHierarchy());
  EXPECT_EQ(ShortRequests(), asked);
  EXPECT_EQ(TextOf("LeaderBoard/Timer/Caption"), "Voting starts in");
  EXPECT_EQ(TextOf("LeaderBoard/Heading"), "Last week's winners");
  EXPECT_THAT(Rows(), Not(IsEmpty()));
}

TEST_F(ContestWindows, DuringTheVoteTheBoardFollowsTheListAndMarksThePlayersRow) {
  Script(
      1, Stage::Vote,
      Leaders({{"a", 9, 1}, {"b", 8, 2}, {"c", 7, 3}, {"d", 6, 4}, {"e", 5, 5}, {"f", 4, 6}, {"g", 3, 7}}));
  QuickStart(*this);
  OpenContest(*this);
  Tap("LeadersTab");
  WaitFor("Rows/Leader");
  EXPECT_EQ(TextOf("LeaderBoard/Timer/Caption"), "Voting ends in");
  EXPECT_EQ(TextOf("LeaderBoard/Heading"), "Standings so far");
  EXPECT_THAT(Rows(), SizeIs(7));

  // Fewer entries, out of the order of their places, and one of them the player's.
  const std::string me = DownloadManager::HardWareID();
  Script(1, Stage::Vote, Leaders({{"b", 9, 2}, {me, 8, 1}, {"c", 7, 3}, {"d", 6, 4}, {"e", 5, 5}}));
  Tap("ContestTab");
  Tap("LeadersTab");
  WaitUntil("the shorter list", [&] { return Rows().size() == 5; });
  std::vector<std::string> places;
  for (const auto& row : Rows()) places.push_back(row->Find("Medal/Place")->GetComponent<Text>()->GetText());
  EXPECT_THAT(places, ElementsAre("2", "1", "3", "4", "5"));
  const auto background = [&](int row) { return Rows()[row]->GetComponent<Image>()->GetColor(); };
  EXPECT_NE(background(1), background(0));
  EXPECT_EQ(background(0), background(2));

  const auto turns = [&](int row) { return Rows()[row]->Find("Spinner/Circle")->IsActiveInHierarchy(); };
  WaitUntil("the pictures", [&] { return !turns(0) && !turns(4); });

  // A row without its picture opens nothing. Only a row made now turns its spinner: one that is filled
  // again keeps what it decided when it was made.
  Server().SetFault("/contest/pictures/", Fault::Stall);
  Script(1, Stage::Vote,
         Leaders({{"t", 6, 1}, {"u", 5, 2}, {"v", 4, 3}, {"w", 3, 4}, {"y", 2, 5}, {"z", 1, 6}},
                 "rivals/2.png"));
  Tap("ContestTab");
  Tap("LeadersTab");
  WaitUntil("the longer list", [&] { return Rows().size() == 6; });
  Step(2);
  EXPECT_FALSE(turns(0));
  EXPECT_TRUE(turns(5));
  Tap(*Rows()[0]);
  EXPECT_FALSE(IsShown("Viewer"));
}

TEST_F(ContestWindows, TheRewardsCloseButtonClaimsThePrizeAndHerCopyGoesAtOnce) {
  Script(2, Stage::Send,
         "winners=a," + Picture("a.png") + ",5,1|my-last-contestant=" + Picture("b.png") + ",4");
  QuickStart(*this);
  WaitUntil("the prize", [&] {
    return IsShown("give_reward/Pet") && Find("give_reward/Pet").GetComponentInChildren<PetInUI>();
  });
  // Until it has slid in.
  Wait(0.5);
  engine::Node& window = Find("give_reward");
  const engine::Ref<PetInUI> pet = window.GetComponentInChildren<PetInUI>();
  TapAt(PlaceOf(Find("give_reward/Close")), 0);
  WaitUntil("her copy to go", [&] { return !pet; });
  EXPECT_TRUE(window.IsActiveSelf()) << "she goes before the window has slid out";
  EXPECT_TRUE(GameDataManager::IsUnlockContestItem(kRabbit));
  EXPECT_EQ(GameDataManager::GetLastWeekGetReward(), 1);
  WaitFor("contest/ContestTab");
}

TEST_F(ContestWindows, TheRulesSlideInAndComeToRestWhereTheyWereLaidOut) {
  QuickStart(*this);
  OpenContest(*this);
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::ContestInfo);
  const engine::Node& panel = Find("contest_info/Panel");
  const Vec3 rest = panel.LocalPosition();
  float furthest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    furthest = std::max(furthest, glm::length(panel.LocalPosition() - rest));
  }
  EXPECT_GT(furthest, 10);
  EXPECT_EQ(panel.LocalPosition(), rest);
}

TEST_F(ContestWindows, OfStackedWindowsOnlyTheTopOneShowsATitleAndACloseButton) {
  Script(1, Stage::Vote, Leaders({{"a", 9, 1}, {"b", 8, 2}}));
  QuickStart(*this);
  OpenContest(*this);
  // A path would also find the title of a window within this one.
  const auto showsItsOwn = [](engine::Node& window) {
    return window.IsActiveInHierarchy() && window.Find("Panel/Title")->IsActiveSelf() &&
           window.Find("Panel/Close")->IsActiveSelf();
  };
  engine::Node& contest = Find("contest");
  EXPECT_TRUE(showsItsOwn(contest));

  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::ContestInfo);
  Step();
  EXPECT_TRUE(showsItsOwn(Find("contest_info")));
  EXPECT_FALSE(contest.Find("Panel/Title")->IsActiveSelf() || contest.Find("Panel/Close")->IsActiveSelf());
  Tap("contest_info/Panel/Close");
  WaitUntil("the rules to close", [&] { return !IsShown("contest_info"); });
  EXPECT_TRUE(showsItsOwn(contest));

  // The picture of a leader is a window within the contest's.
  Tap("LeadersTab");
  WaitFor("Rows/Leader");
  WaitUntil("her picture", [&] { return !Rows()[0]->Find("Spinner/Circle")->IsActiveInHierarchy(); }, 90);
  Tap(*Rows()[0]);
  WaitFor("Viewer");
  EXPECT_TRUE(showsItsOwn(Find("Viewer")));
  EXPECT_FALSE(contest.Find("Panel/Title")->IsActiveSelf() || contest.Find("Panel/Close")->IsActiveSelf());
  Tap("Viewer/Panel/Close");
  WaitUntil("the picture to close", [&] { return !IsShown("Viewer"); });
  EXPECT_TRUE(showsItsOwn(contest));
  Tap(*contest.Find("Panel/Close"));
  WaitUntil("the contest to close", [&] { return !contest.IsActiveInHierarchy(); });
}

// The board once showed a sliver of its fifth row above the timer, the contest window's edge cut the main
// menu's name plate in two, and the tabs' words peeked out beside a leader's picture.
TEST_F(ContestWindows, ALeadersPictureCoversTheContestWindowWithNothingCutInTwoOnEveryShape) {
  Script(1, Stage::Vote,
         Leaders({{"a", 9, 1}, {"b", 8, 2}, {"c", 7, 3}, {"d", 6, 4}, {"e", 5, 5}, {"f", 4, 6}}));
  const auto isWhole = [](const Rect& part, Rect view) {
    view.min -= 0.01f;
    view.max += 0.01f;
    return part.Intersection(view).IsEmpty() || (view.Contains(part.min) && view.Contains(part.max));
  };
  for (const engine::Vec2i& size : {engine::Vec2i(540, 960), {720, 960}, {540, 1200}}) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
    options.screenSize = size;
    QuickStart(*this);
    OpenContest(*this);
    engine::Node& contest = Find("contest");
    EXPECT_TRUE(isWhole(Find("NamePlate").WorldRect(), contest.Find("Panel")->WorldRect()));

    Tap("LeadersTab");
    WaitFor("Rows/Leader");
    const Rect list = Find("LeaderBoard/List").WorldRect();
    ASSERT_THAT(Rows(), SizeIs(6));
    for (const auto& row : Rows()) EXPECT_TRUE(isWhole(row->WorldRect(), list)) << row->WorldRect().max.y;

    WaitUntil("her picture", [&] { return !Rows()[0]->Find("Spinner/Circle")->IsActiveInHierarchy(); }, 90);
    Tap(*Rows()[0]);
    WaitFor("Viewer");
    Wait(1);
    // Within the rim of the window's picture, which is drawn a little inside its rectangle.
    Rect viewer = Find("Viewer/Panel").WorldRect();
    viewer.min += 0.25f;
    viewer.max -= 0.25f;
    for (const char* part : {"Panel/Tabs/ContestTab", "Panel/Tabs/LeadersTab", "Panel/LeaderBoard/List"}) {
      const Rect under = contest.Find(part)->WorldRect();
      EXPECT_TRUE(viewer.Contains(under.min) && viewer.Contains(under.max)) << part;
    }
  }
}

TEST_F(ContestWindows, AWindowParkedOutOfViewLeavesTheNextOneItsCloseButton) {
  QuickStart(*this);
  PoseForPhoto(*this);
  // Made before the question, the send window is drawn beneath it.
  Tap("SendDollButton");
  Tap("choose_doll/Panel/Close");
  WaitUntil("the send window to close", [&] { return !IsShown("choose_doll"); });
  // Her picture for the contest counts as a photo.
  GoHome(*this);
  PoseForPhoto(*this, "zuri");
  // The question is parked aside once answered, and stays open.
  Tap("HomeButton");
  Tap("start_over/No");
  WaitUntil("the photo screen", [&] { return !!TryPlaceOf(Find("SendDollButton")); });
  Tap("SendDollButton");
  // A failed send takes no more taps, and leaves only the way out.
  Server().Publish(kContestEndpoint, "");
  Tap("choose_doll/Send");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_TRUE(Find("choose_doll").Find("Panel/Close")->IsActiveSelf());
  Tap("choose_doll/Panel/Close");
  WaitUntil("the send window to close", [&] { return !IsShown("choose_doll"); });
}

TEST_F(ContestWindows, AwayFromThePhotoScreenTheSendWindowTakesNoPicture) {
  QuickStart(*this);
  PoseForPhoto(*this);
  EventBus::Query(&ISceneController::EnableStartScreen).Forget();
  WaitForHome(*this);
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::ChooseDoll);
  WaitFor("choose_doll/Doll");
  EXPECT_FALSE(Find("choose_doll/Doll").GetComponent<Image>()->GetSprite());
}

}  // namespace
