/*
 * Calls the contest server's route directly, with no network between, and checks that an upload
 * needs the right signature and the right stage. Building the contest again on the same state
 * folder acts as a restart, after which the entry, its picture and the votes must still be there.
 */
#include <gmock/gmock.h>

#include "core/utility/encoding_service.h"
#include "server/contest_route.h"
#include "support/temp_folder.h"

using namespace ::testing;

namespace {

struct ContestServer : Test {
  // May be called again within a test: the new contest reads the folder that the last one wrote,
  // and the route is made anew to serve it.
  void Start(std::optional<server::Stage> stage = {}) {
    contest.emplace(server::ContestOptions{.salt = "salt", .stateFolder = state.Path(), .stage = stage});
    route = server::ContestRoute(*contest, state.Path(), [] { return "/"; });
  }
  server::Response Post(const char* type, std::map<std::string, std::string> form = {}) {
    // insert() leaves a field that is already there alone, so a test's own user_id would win over
    // this one.
    form.insert({{"request_type", type}, {"user_id", "me"}});
    return route({.method = "POST", .path = "/contest/weekly_event.php", .form = form});
  }
  server::Response Upload(const std::string& salt) {
    return Post("2",
                {{"image_data", png}, {"code", ribbon::EncodingService::GetMD5Hash(salt + "200777777777")}});
  }

  // 4 bytes and 96 more put 0xC8 at offset 100. The ten bytes signed are then 200 and nine sevens,
  // which gives the "200777777777" used above.
  const std::string png = "\x89PNG" + std::string(96, 'x') + "\xC8" + std::string(20, '\7');
  support::TempFolder state;
  std::optional<server::Contest> contest;
  server::Handler route;
};

TEST_F(ContestServer, ASignedEntryAndItsVotesSurviveARestart) {
  Start();
  EXPECT_EQ(Upload("pepper").status, 400);
  const std::string answer = Upload("salt").body;
  ASSERT_THAT(answer, HasSubstr("|saved_image=/contest/pictures/"));
  const std::string address = answer.substr(answer.rfind('=') + 1);

  Start(server::Stage::Vote);
  // The signature that was right before is refused now, because entries are closed while voting is
  // on.
  EXPECT_EQ(Upload("salt").status, 400);
  Post("3", {{"candidate_id", "me"}});
  Post("4", {{"candidate_id", "rival_1"}});
  Post("3", {{"candidate_id", "rival_2"}});
  Post("3", {{"candidate_id", "rival_2"}, {"cancel", "1"}});

  Start();
  // The like taken back leaves no trace of rival_2 in the list, and the expression accepts the
  // other two in either order.
  EXPECT_THAT(Post("9").body, AllOf(HasSubstr("contest-status=1"), HasSubstr(",me," + address + ",31"),
                                    ContainsRegex("likes=(me,1.rival_1,0|rival_1,0.me,1)\\|")));
  EXPECT_EQ(route({.method = "GET", .path = address}).body, png);
}

}  // namespace
