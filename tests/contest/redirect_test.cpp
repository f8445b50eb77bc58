#include "contest/contest_controller.h"
#include "contest/windows/vote_panel.h"
#include "core/saved/game_data_manager.h"
#include "engine/draw/text.h"
#include "engine/net/http.h"
#include "support/contest_moves.h"
#include "support/front_server.h"
#include "support/hanging_up_server.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;

namespace {

using Redirected = Playing;

// "POST /contest/weekly_event.php request_type=0", or "PUT /controller/ApplicationStart" and its body.
std::vector<std::string> Arrived(const std::vector<server::Request>& requests) {
  std::vector<std::string> lines;
  for (const server::Request& request : requests) {
    std::string line = request.method + " " + request.path + " " + request.body;
    if (request.form.contains("request_type")) line += "request_type=" + request.form.at("request_type");
    lines.push_back(line);
  }
  return lines;
}

// The contest and the analytics behind a server that sends every request on to ours, on another port, as a
// move to https or a load balancer does.
TEST_F(Redirected, TheContestAndTheAnalyticsGetThroughAnOrdinaryRedirect) {
  for (const int status : {301, 302, 307, 308}) {
    SCOPED_TRACE(status);
    FrontServer front(Server().BaseUrl(), status);
    options.settings = R"({"contestServerUrl": ")" + front.BaseUrl() + R"(", "analyticsServerUrl": ")" +
                       front.BaseUrl() + R"(controller/"})";
    Server().ClearRequests();
    QuickStart(*this);
    Wait(1);
    EXPECT_NE(The<ContestController>().ContestStatus(), -1);
    EXPECT_THAT(Arrived(Server().Requests(kContestEndpoint)),
                AllOf(Contains("POST /contest/weekly_event.php request_type=0"),
                      Each(StartsWith("POST /contest/weekly_event.php request_type="))));
    EXPECT_THAT(Arrived(Server().Requests("/controller/")),
                IsSupersetOf({StartsWith("PUT /controller/ApplicationStart {\"userId\":"),
                              StartsWith("POST /controller/GetConfigByAppName {\"PackageName\":")}));
    EXPECT_THAT(front.Received(), SizeIs(Server().Requests(kContestEndpoint).size() +
                                         Server().Requests("/controller/").size()));
    if (status != 302) continue;

    // Once is enough for the upload, the largest form.
    PoseForPhoto(*this);
    TakePhoto(*this);
    SendDoll(*this);
    EXPECT_THAT(GameDataManager::GetPictureURL(), StartsWith(Server().Url("/contest/pictures/week1/")));
  }
}

// A contest server behind a front of its own, which stores a vote or an upload and then hangs up without an
// answer, and which answers everything else as one in that stage would.
struct LostBehindARedirect : Playing {
  static bool IsOfType(const HangingUpServer::Request& request, std::string_view type) {
    return request.body.find("name=\"request_type\"\r\n\r\n" + std::string(type) + "\r\n") !=
           std::string::npos;
  }
  std::optional<std::string> Answer(const HangingUpServer::Request& request) const {
    if (request.method == "GET") return "kept";
    if (IsOfType(request, "2") || IsOfType(request, "3")) return std::nullopt;
    const std::string now = "week-number=1|contest-status=" + std::string(isVoting ? "1" : "0") + "|";
    if (IsOfType(request, "0")) return now + "time-next-status=900|time-next-status2=1800";
    return now + "time-until-next-status=900" + (isVoting ? "|contestants=" + rivals : "");
  }
  // Starts the game with the contest behind a front that answers with this status, and leaves the game two
  // connections to the server behind it, kept from two GETs, for what comes next.
  void StartBehind(int status) {
    if (rivals.empty())
      rivals = "1,a," + Server().Url("/contest/pictures/rivals/1.png") + ",5^2,b," +
               Server().Url("/contest/pictures/rivals/2.png") + ",4";
    front.emplace(contest.Address() + "/", status);
    options.settings = R"({"contestServerUrl": ")" + front->BaseUrl() + "\"}";
    QuickStart(*this);
    const engine::HttpTransfer first = engine::SendHttp({.url = contest.Address() + "/kept"}),
                               second = engine::SendHttp({.url = contest.Address() + "/kept"});
    WaitUntil("the kept GETs", [&] { return first.IsDone() && second.IsDone(); });
    ASSERT_EQ(second.Response().body, "kept");
  }
  std::ptrdiff_t Arrived(std::string_view type) const {
    return std::ranges::count_if(contest.Received(),
                                 [&](const auto& request) { return IsOfType(request, type); });
  }

  // Set before the first start, and read on the server's threads.
  bool isVoting = true;
  std::string rivals;
  const HangingUpServer contest{[this](const HangingUpServer::Request& request) { return Answer(request); }};
  std::optional<FrontServer> front;
};

// One tap is one like, and one entry, also when the server has moved: the game shows the failure as it shows
// any other.
TEST_F(LostBehindARedirect, AVoteIsSentOnceAndShowsNoHeart) {
  for (const int status : {307, 301, 302}) {
    SCOPED_TRACE(status);
    StartBehind(status);
    OpenContest(*this);
    WaitForPair(*this);
    const std::ptrdiff_t before = Arrived("3");
    Tap("VotePanel/Left");
    bool isHeartShown = false;
    for (int frame = 0; frame < 2 / kFrame; ++frame) {
      Step();
      isHeartShown = isHeartShown || IsShown("VotePanel/Left/Heart") || IsShown("VotePanel/Right/Heart");
    }
    EXPECT_FALSE(isHeartShown);
    EXPECT_EQ(Arrived("3") - before, 1);
    EXPECT_EQ(The<VotePanel>().countOfVoute, 0);
  }
}

TEST_F(LostBehindARedirect, AnUploadIsSentOnceAndTheSendWindowSaysSo) {
  isVoting = false;
  for (const int status : {307, 301, 302}) {
    SCOPED_TRACE(status);
    StartBehind(status);
    PoseForPhoto(*this);
    const std::ptrdiff_t before = Arrived("2");
    Tap("SendDollButton");
    Tap("choose_doll/Send");
    WaitFor("Toast/Plate/Message");
    EXPECT_EQ(Find("Toast/Plate/Message").GetComponent<engine::Text>()->GetText(),
              "Your doll could not be sent. Try again later.");
    EXPECT_EQ(Arrived("2") - before, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("did not take the picture")));
  }
}

}  // namespace
