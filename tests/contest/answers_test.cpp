/*
 * Tests how the contest server's text answers are read, and how the vote stage follows from the
 * time left. In an answer "|" parts the fields, "=" a name from its value, "^" the entries of a
 * list and "," the columns of an entry. Which columns an entry has depends on the list and on the
 * kind of answer.
 */
#include "contest/contest_answers.h"

#include <gmock/gmock.h>

#include "contest/contest_controller.h"
#include "engine/base/errors.h"
#include "support/engine_test.h"

using namespace ribbon;
using namespace ::testing;

namespace {

using Answers = support::EngineTest;
using enum ContestData::Kind;

// Puts a whole list into one string, so that a single comparison checks its values and their
// order.
std::string Describe(const std::vector<Contestant>& list) {
  std::string text;
  for (const Contestant& one : list) {
    text += std::to_string(one.Uid) + " " + one.HardwareId + " " + one.PictureURL + " " +
            std::to_string(one.Score) + " #" + std::to_string(one.Place) + ";";
  }
  return text;
}

TEST_F(Answers, TheThreeListsHaveTheirOwnFieldOrders) {
  // Winners come without a Uid, which stays 0: "a,u,7,2" is the hardware id, the picture, the
  // score 7 and the place 2.
  EXPECT_EQ(Describe(*ContestData::Parse("winners=a,u,7,2^b,v,9,1", Short).winners),
            "0 a u 7 #2;0 b v 9 #1;");
  EXPECT_EQ(Describe(*ContestData::Parse("contestants=5,a,u,7,3", Short).winners), "5 a u 7 #3;");
  // In the full answer the entries have no place, so it follows from their position: the first
  // gets 1, although its score of 7 is below the 9 of the second.
  EXPECT_EQ(Describe(*ContestData::Parse("contestants=5,a,u,7^6,b,v,9", Full).voteList),
            "5 a u 7 #1;6 b v 9 #2;");

  const auto data =
      ContestData::Parse("my-picture-url=u?a=b|my-last-contestant=v,4|likes=a,0^b,x|banned=1", Full);
  // The name ends at the first "=", so an address keeps those of its own.
  EXPECT_EQ(data.myPictureUrl, "u?a=b");
  EXPECT_EQ(data.myLastContestant->Score, 4);
  // "0" is read as false, while "x", which is no number, is read as true.
  EXPECT_THAT(*data.likes, ElementsAre(testing::Field(&ContestantLike::Like, false),
                                       testing::Field(&ContestantLike::Like, true)));
}

TEST_F(Answers, ABadEntryCostsOnlyItself) {
  // Each text holds one good winner, which must survive, and `errors` is how many errors are
  // logged beside it. A missing, unreadable, too large or empty number costs one error, whereas
  // empty entries and "lonely", which has no comma, are passed over silently.
  const struct {
    const char* text;
    int errors;
  } kCases[] = {
      {"winners=x,u,7^a,u,7,1", 1},
      {"winners=x,u,many,2^a,u,7,1", 1},
      {"winners=x,u,99999999999,2^a,u,7,1^y,u,7,", 2},
      {"winners=^^lonely^a,u,7,1^", 0},
      {"week-number=soon|winners=a,u,7,1", 1},
      {"my-last-contestant=u|winners=a,u,7,1", 1},
      {"my-last-contestant=|unknown=1|winners=a,u,7,1|", 0},
  };
  for (const auto& [text, errors] : kCases) {
    SCOPED_TRACE(text);
    const ContestData data = ContestData::Parse(text, Short);
    EXPECT_EQ(Describe(data.winners.value()), "0 a u 7 #1;");
    EXPECT_FALSE(data.myLastContestant);
    EXPECT_THAT(TakeErrors(), SizeIs(errors));
  }
}

TEST_F(Answers, OtherTextIsNoAnswer) {
  for (const char* text : {"", "|", "<html lang=en>Please log in</html>", "error=database"}) {
    EXPECT_THROW(ContestData::Parse(text, Short), FormatError) << text;
    // The status answer does not throw on these texts but leaves the time at 0. It does throw when
    // a field that it knows holds something other than a whole number, as below.
    EXPECT_EQ(ParseStatusAnswer(text).timeNextStatus, 0) << text;
  }
  EXPECT_THROW(ParseStatusAnswer("week-number=3|time-next-status=1.5"), FormatError);
}

TEST_F(Answers, TheVoteStageRisesEverySixteenHours) {
  // A limit belongs to the earlier stage: exactly 48 hours left is still stage 1, and one second
  // less is stage 2. After the end, at minus one hour, the stage stays at 4.
  constexpr float kHour = 3600;
  for (const auto& [left, stage] : {std::pair{100 * kHour, 1},
                                    {48 * kHour, 1},
                                    {48 * kHour - 1, 2},
                                    {32 * kHour, 2},
                                    {32 * kHour - 1, 3},
                                    {16 * kHour, 3},
                                    {16 * kHour - 1, 4},
                                    {-kHour, 4}}) {
    EXPECT_EQ(ContestController::VoteStageFor(left), stage) << left;
  }
}

}  // namespace
