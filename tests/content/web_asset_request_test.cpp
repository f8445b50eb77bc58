/*
 * Tests web requests from the callbacks of a single one up to batches and queues. The fixture
 * builds requests to the test server and notes which callbacks a run calls. On top of that the
 * tests check which requests share one transfer, which addresses are refused, when a kept bundle
 * is replaced, and how many requests or routines run at once. Callbacks are registered with an
 * owner object, whose end silences them.
 */
#include "content/web/kept_bundles.h"
#include "content/web/routine_queue.h"
#include "content/web/web_asset_request_batch.h"
#include "content/web_test.h"
#include "core/logging/debug_log.h"
#include "engine/assets/bundle.h"
#include "engine/draw/texture.h"
#include "engine/net/url.h"
#include "support/zip.h"

namespace ribbon {
namespace {

class WebRequests : public WebTest {
 protected:
  // The callbacks that one run calls, in their order.
  std::vector<std::string> CallsOf(WebAssetRequest& request) {
    std::vector<std::string> calls;
    const auto note = [&](const char* name) {
      // Takes the name by value, as the callback outlives this call of `note`. The list is taken
      // by reference, which holds because the run is awaited before CallsOf returns; do not run
      // the same request again afterwards.
      return [&calls, name](const auto&...) { calls.push_back(name); };
    };
    request.OnCompleted(&owner, note("completed")).OnError(&owner, note("error"));
    request.OnAssetBundleReceived(&owner, note("bundle")).OnTextureReceived(&owner, note("texture"));
    request.OnTextReceived(&owner, note("text")).OnBytesReceived(&owner, note("bytes"));
    request.OnSuccess(&owner, note("success")).OnStart(&owner, note("start"));
    Await(request.Run());
    return calls;
  }

  std::shared_ptr<WebAssetRequest> Get(const std::string& path, WebAssetContentType type = {}) {
    // The chained call gives a reference, and shared_from_this() makes an owning pointer of it
    // again before the temporary one from Get is gone.
    return WebAssetLoader::Get(server.Url(path))->AssetType(type).shared_from_this();
  }
};

TEST_F(WebRequests, EachKindOfContentCallsItsOwnCallbacks) {
  using enum WebAssetContentType;
  Serve("/text", "words");
  Serve("/picture", engine::Texture::Blank({2, 2})->EncodePng());
  Serve("/bundle", support::Zip({{"a.txt", "a"}}));

  EXPECT_THAT(CallsOf(*Get("/text")), ElementsAre("start", "success", "bytes", "text", "completed"));
  // A HEAD answer has no body, so no callback for content is called.
  EXPECT_THAT(CallsOf(*WebAssetLoader::Head(server.Url("/text"))),
              ElementsAre("start", "success", "completed"));
  EXPECT_THAT(CallsOf(*Get("/picture", Texture)),
              ElementsAre("start", "success", "bytes", "texture", "completed"));
  EXPECT_THAT(CallsOf(*Get("/bundle", AssetBundle)), ElementsAre("start", "success", "bundle", "completed"));
  // One address that is missing, and three whose contents do not fit the type asked for. All of
  // them leave out "success" and the content callbacks, yet still complete.
  for (const auto& failing :
       {Get("/missing"), Get("/text", Texture), Get("/picture", AssetBundle), Get("/bundle", AudioClip)}) {
    EXPECT_THAT(CallsOf(*failing), ElementsAre("start", "error", "completed")) << failing->URL();
  }
}

TEST_F(WebRequests, CallersOfOneAddressShareAGetUntilItCompletes) {
  Serve("/a", "answer");
  DebugLog::SetEnable(true);
  const auto request = Get("/a");
  std::shared_ptr<WebAssetRequest> later;
  auto gone = std::make_unique<Object>();
  // Asks for the same address from within the completion. By then the request must no longer be
  // shared, so `later` has to be another one.
  request->OnCompleted(&owner, [&] { later = WebAssetLoader::Get(request->URL()); })
      .OnCompleted(gone.get(), [] { FAIL(); })
      .Run();
  // Its owner goes after the start and before the end of the run, so the callback that would fail
  // the test must stay silent.
  gone.reset();

  EXPECT_EQ(WebAssetLoader::Get(server.Url("/a")), request);
  EXPECT_NE(WebAssetLoader::Head(server.Url("/a")), request);
  // Running a request that is already under way joins it, so a single GET is sent. The header
  // comes too late, which is logged as an error and does not disturb the answer.
  EXPECT_EQ(Await(request->Timeout(0).SetHeader("X-Late", "1").Run()).body, "answer");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't change headers of sent request.")));
  EXPECT_THAT(Sent(), ElementsAre("GET /a"));
  EXPECT_THAT(later, AllOf(NotNull(), Ne(request)));
}

TEST_F(WebRequests, EveryPostAndPutToOneAddressIsSentAndGetsItsOwnAnswer) {
  // Sends back the form's vote, or the body where there is no form, so that an answer shows which
  // request it belongs to.
  server.Route("/echo", [](const server::Request& request) {
    return server::Response{.body = request.form.empty() ? request.body : request.form.at("vote")};
  });
  const std::string url = server.Url("/echo");
  const auto first = WebAssetLoader::Post(url, std::vector<FormSection>{{"vote", "mira"}})->Run();
  const auto second = WebAssetLoader::Post(url, std::vector<FormSection>{{"vote", "zuri"}})->Run();
  const auto text = WebAssetLoader::Post(url, "a b&c")->Run();
  const auto put = WebAssetLoader::Put(url, "a b")->Run();
  const auto otherPut = WebAssetLoader::Put(url, "c")->Run();

  EXPECT_EQ(Await(first).body, "mira");
  EXPECT_EQ(Await(second).body, "zuri");
  // A posted text arrives percent-encoded, the space as %20 and the "&" as %26, while the text of
  // a put arrives unchanged.
  EXPECT_EQ(Await(text).body, "a%20b%26c");
  EXPECT_EQ(Await(put).body, "a b");
  EXPECT_EQ(Await(otherPut).body, "c");
}

TEST_F(WebRequests, OnlyWebAddressesAreFetched) {
  EXPECT_THAT([] { WebAssetLoader::Get("  "); },
              ThrowsMessage<ArgumentError>(HasSubstr("shouldn't be empty")));
  EXPECT_THROW(WebAssetLoader::Get("no address"), FormatError);

  // The file exists, so the failures below come from the kind of address and not from a missing
  // file. They must occur under each strategy, as none may turn a local file into an answer.
  WriteFile(dataFolder.PathOf("secret"), "secret");
  for (const CachingStrategy strategy :
       {CachingStrategy::None, CachingStrategy::LocalFirst, CachingStrategy::RemoteFirst}) {
    const auto request = WebAssetLoader::Get(FileUrl(dataFolder.PathOf("secret")));
    request->Caching(strategy, [&](const std::string&) { return dataFolder.PathOf("copy"); });
    const WebResponse response = Await(request->Run());
    EXPECT_TRUE(response.Failed());
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(WebRequests, OnlyAWholeBundleReplacesTheKeptOne) {
  // A crc of 0 asks for no comparison: the whole bundles below pass with it, whatever their
  // checksum.
  const auto download = [&](std::uint32_t crc = 0) {
    return !Await(Get("/pet.bundle", WebAssetContentType::AssetBundle)->Version(0, crc).Run()).Failed();
  };
  const auto kept = [&] { return Await(KeptBundles::Open(server.Url("/pet.bundle")))->LoadText("v"); };
  Serve("/pet.bundle", support::Zip({{"v.txt", "first"}}));
  ASSERT_TRUE(download());

  const std::string second = support::Zip({{"v.txt", "second"}});
  std::string altered = second;
  // "PK\1\2" opens the zip's central directory, so the byte three places before it belongs to the
  // entry in front. One flipped bit leaves the length as it was, so only a check of the contents
  // can notice it. The other damaged bundle is cut in half and has lost the directory at its end.
  altered[altered.find("PK\1\2") - 3] ^= 1;
  for (const std::string& damaged : {altered, second.substr(0, second.size() / 2)}) {
    Serve("/pet.bundle", damaged);
    EXPECT_FALSE(download());
  }
  Serve("/pet.bundle", second);
  // The bundle is whole this time, but its checksum is not the one asked for, so the first must
  // still be kept.
  EXPECT_FALSE(download(/*crc=*/1));
  EXPECT_EQ(kept(), "first");
  EXPECT_TRUE(download());
  EXPECT_EQ(kept(), "second");
}

TEST_F(WebRequests, ABatchRunsOnlySoManyAtOnceAndCompletesAfterTheLast) {
  EXPECT_THAT([] { WebAssetLoader::Batch(0); }, ThrowsMessage<ArgumentError>(StrEq("Must be at least one")));
  const auto batch = WebAssetLoader::Batch(3);
  int running = 0, most = 0, ended = 0;
  const auto add = [&](const char* path) {
    const auto request = Get(path);
    // `running` counts the requests between their start and their completion, and `most` keeps the
    // highest count seen.
    request->OnStart(&owner, [&] { most = std::max(most, ++running); });
    request->OnCompleted(&owner, [&] { --running, ++ended; });
    batch->Add(request);
  };
  for (const char* path : {"/1", "/2", "/3", "/4"}) add(path);
  EXPECT_EQ(running, 0);

  std::vector<int> endedAtCompletion;
  const auto run = batch->OnComplete(&owner, [&] { endedAtCompletion.push_back(ended); }).Run();
  // Added after Run, while the batch is under way, and still part of it: the single entry of 5
  // below shows that completion was told once, after all five had ended.
  add("/5");
  Await(run);
  EXPECT_EQ(most, 3);
  EXPECT_THAT(endedAtCompletion, ElementsAre(5));
  // A finished batch counts as not started again.
  EXPECT_FALSE(batch->Started());
}

TEST_F(WebRequests, AQueuedRoutineThatThrowsAnythingGivesUpItsPlace) {
  const auto queue = std::make_shared<RoutineQueue>(1);
  bool isSecondRun = false;
  // This lambda is no coroutine, so the throw leaves the call itself, before there is a task to
  // await. An int is no std::exception either. If such a routine kept the queue's only place, the
  // second would never run.
  queue->Enqueue([]() -> Task<> { throw 3; });
  queue->Enqueue([&isSecondRun]() -> Task<> {
    isSecondRun = true;
    return {};
  });
  queue->StartQueued();
  Step(2);
  EXPECT_TRUE(isSecondRun);
  EXPECT_FALSE(queue->Busy());
  // An int carries no message, so the logged error names its type.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("int")));
}

}  // namespace
}  // namespace ribbon
