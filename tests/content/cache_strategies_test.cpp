/*
 * Runs one web request under each caching strategy against a cache file and a server in various
 * states, and compares the answer, the file left behind and the HTTP methods sent. A table row
 * describes one such meeting: Arrange sets up the file and the server, Request builds the request,
 * and the test runs it to its end. Two further tests cover a file that cannot be written and the
 * routines that run after a success.
 */
#include <utime.h>

#include <ctime>

#include "content/web_test.h"
#include "engine/base/enum_names.h"

namespace ribbon {
namespace {

enum class Cache { Absent, Older, Newer, Damaged };
enum class Server { Up, Undated, Fails, Stalls, Garbles };

struct Row {
  CachingStrategy strategy;
  Cache cache;
  Server server;
  // What the caller gets and what the file holds afterwards; empty for a failure and for no file.
  std::string result;
  // When a fetch fails, a damaged file stays as it was, so this can be kBad while the result is
  // empty.
  std::string file;
  std::vector<std::string> methods;
};

using enum CachingStrategy;
using enum Cache;
using enum Server;

const std::string kNew = "doc new", kOld = "doc old", kBad = "<html>";

// With NewerFirst and an Older file, HEAD reports a later date than the file's and GET follows.
// With a Newer file HEAD alone settles it and the old text is returned. With no file there is
// nothing to compare, so GET goes out at once.
const Row kRows[] = {
    {None, Absent, Up, kNew, "", {"GET"}},
    {None, Older, Fails, "", kOld, {"GET"}},

    {LocalFirst, Older, Up, kOld, kOld, {}},
    {LocalFirst, Absent, Up, kNew, kNew, {"GET"}},
    {LocalFirst, Damaged, Up, kNew, kNew, {"GET"}},
    {LocalFirst, Absent, Fails, "", "", {"GET"}},
    {LocalFirst, Absent, Stalls, "", "", {"GET"}},
    {LocalFirst, Absent, Garbles, "", "", {"GET"}},

    {RemoteFirst, Absent, Up, kNew, kNew, {"GET"}},
    {RemoteFirst, Newer, Up, kNew, kNew, {"GET"}},
    {RemoteFirst, Older, Fails, kOld, kOld, {"GET"}},
    {RemoteFirst, Older, Stalls, kOld, kOld, {"GET"}},
    {RemoteFirst, Older, Garbles, kOld, kOld, {"GET"}},
    {RemoteFirst, Absent, Fails, "", "", {"GET"}},
    {RemoteFirst, Damaged, Fails, "", kBad, {"GET"}},

    {NewerFirst, Absent, Up, kNew, kNew, {"GET"}},
    {NewerFirst, Older, Up, kNew, kNew, {"HEAD", "GET"}},
    {NewerFirst, Newer, Up, kOld, kOld, {"HEAD"}},
    {NewerFirst, Damaged, Up, kNew, kNew, {"HEAD", "GET"}},
    {NewerFirst, Older, Undated, kOld, kOld, {"HEAD"}},
    {NewerFirst, Older, Fails, kOld, kOld, {"HEAD"}},
    {NewerFirst, Older, Stalls, kOld, kOld, {"HEAD"}},
    {NewerFirst, Absent, Fails, "", "", {"GET"}},
};

class CacheStrategies : public WebTest {
 protected:
  CacheStrategies() { Serve("/doc", kNew); }

  std::shared_ptr<WebAssetRequest> Request(CachingStrategy strategy) {
    const auto request = WebAssetLoader::Get(server.Url("/doc"));
    // The time-out of 1 lies below the limit of 2 for a whole run in CacheTable, so a stalled
    // answer ends as a failure in time.
    request->Caching(strategy, [this](const std::string&) { return file; }).Timeout(1);
    // Both good texts begin with "doc" and kBad does not, which is how a damaged file is told from
    // a usable one.
    request->Expecting([](const std::string& body) {
      if (!body.starts_with("doc")) throw FormatError("no document");
    });
    return request;
  }

  void Arrange(const Row& row) {
    if (row.cache != Absent) WriteFile(file, row.cache == Damaged ? kBad : kOld);
    // A Damaged file gets the later time too. Under NewerFirst its date then speaks for keeping
    // it, and only its contents make the GET necessary. For Absent there is no file, and utime
    // changes nothing.
    const std::time_t written = std::time(nullptr) + (row.cache == Older ? -3600 : 3600);
    const utimbuf times{written, written};
    utime(file.c_str(), &times);

    if (row.server == Undated) server.Publish("/doc", kNew);
    if (row.server == Fails) server.SetFault("/", Fault::Fail);
    if (row.server == Stalls) server.SetFault("/", Fault::Stall);
    if (row.server == Garbles) server.SetFault("/", Fault::Garbage);
  }

  std::string file = dataFolder.PathOf("deep/down/doc");
};

class CacheTable : public CacheStrategies, public ::testing::WithParamInterface<Row> {};

TEST_P(CacheTable, Holds) {
  const Row& row = GetParam();
  Arrange(row);
  std::vector<std::string> calls;
  const auto run = Request(row.strategy)
                       ->OnTextReceived(&owner, [&](const std::string& text) { calls.push_back(text); })
                       .OnError(&owner, [&](const WebResponse&) { calls.push_back(""); })
                       .OnCompleted(&owner, [&] { calls.push_back("completed"); })
                       .Run();
  ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 2)) << "every attempt has its owner's time-out";

  // An error is recorded as an empty text to match a row's empty result. Exactly one of the two
  // callbacks must come, and completion last.
  EXPECT_THAT(calls, ElementsAre(row.result, "completed"));
  EXPECT_EQ(run.Result().Failed(), row.result.empty());
  EXPECT_EQ(FileExists(file) ? ReadFile(file) : "", row.file);
  std::vector<std::string> methods;
  for (const server::Request& request : server.Requests()) methods.push_back(request.method);
  EXPECT_EQ(methods, row.methods);
}

// GoogleTest finds this by the namespace of Row and uses it to name the tests, as in
// NewerFirst_Older_Undated. Two rows with the same three values would clash.
void PrintTo(const Row& row, std::ostream* out) {
  *out << EnumName(row.strategy) << '_' << EnumName(row.cache) << '_' << EnumName(row.server);
}

INSTANTIATE_TEST_SUITE_P(StrategyCacheServer, CacheTable, ::testing::ValuesIn(kRows),
                         ::testing::PrintToStringParamName());

TEST_F(CacheStrategies, AFileThatCannotBeWrittenIsLoggedAndTheRequestSucceeds) {
  // As no file ever comes to exist, LocalFirst has to go to the server just like RemoteFirst.
  SetWriteFault([](const std::string&) { return true; });
  for (const CachingStrategy strategy : {LocalFirst, RemoteFirst}) {
    const WebResponse response = Await(Request(strategy)->Run());
    EXPECT_EQ(response.body, kNew);
    EXPECT_FALSE(response.wasSavedToCache);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
  }
}

TEST_F(CacheStrategies, AfterRoutinesRunUnlessTheFileStandsInForTheServer) {
  int runs = 0;
  const auto count = [&](WebResponse) {
    ++runs;
    return Task<>();
  };
  Await(Request(RemoteFirst)->AfterSuccess(count).Run());
  // Served from the file that the request before it saved, and still counted, because the file is
  // this strategy's first choice and not a substitute.
  Await(Request(LocalFirst)->AfterSuccess(count).Run());
  EXPECT_EQ(runs, 2);
  server.SetFault("/", Fault::Fail);
  EXPECT_EQ(Await(Request(RemoteFirst)->AfterSuccess(count).Run()).body, kNew);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace ribbon
