#include "contest/contest_controller.h"
#include "core/saved/game_data_manager.h"
#include "support/contest_moves.h"
#include "support/front_server.h"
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

}  // namespace
