/*
 * Tests the two legacy download services and the location services. The typed suite runs one
 * caching test against both loaders, while the queue test is for WebRequestLoader alone; the
 * fixture's callbacks count the starts and collect the answers. The location tests check what
 * handlers are told, and which coordinates lie inside a region.
 */
#include "content/legacy/web_request_loader.h"
#include "content/legacy/www_loader.h"
#include "content/location/approximate_region.h"
#include "content/web_test.h"

namespace ribbon {
namespace {

class LegacyDownloads : public WebTest {
 protected:
  int started = 0;
  std::vector<std::string> results;
  const std::function<void()> onStart = [this] { ++started; };
  const LegacyDownloader::OnEnd onSuccess = [this](const HttpResponse& answer) {
    results.push_back(answer.body);
  };
  const LegacyDownloader::OnEnd onError = [this](const HttpResponse&) { results.push_back("error"); };
};

template <class Service>
class LegacyService : public LegacyDownloads {};
using Services = ::testing::Types<WebRequestLoader, WWWLoader>;
TYPED_TEST_SUITE(LegacyService, Services);

TYPED_TEST(LegacyService, CachesADownloadAndDropsOneThatIsUnderWay) {
  this->Serve("/a", "first");
  const PendingRoutine download = TypeParam::StartDownloadWithCaching(
      this->server.Url("/a"), this->onStart, this->onSuccess, this->onError, this->dataFolder.PathOf("a"));
  EXPECT_EQ(this->started, 0);
  for (int round = 0; round < 2; ++round) {
    const Task<> running = download();
    // Asked again while the first download is under way, the service gives a routine that does not
    // run. It adds neither a result nor a request, as the counts at the end show.
    EXPECT_FALSE(download().IsRunning());
    this->Await(running);
    // Changed once the first round has its answer, so the "first" of the second round can only
    // come from the cached file.
    this->Serve("/a", "second");
  }
  EXPECT_THAT(this->results, ElementsAre("first", "first"));
  EXPECT_THAT(this->Sent(), SizeIs(1));
}

TEST_F(LegacyDownloads, AQueueStartsEachDownloadWhenAPlaceIsFree) {
  Serve("/a", "a");
  Serve("/c", "c");
  WebRequestLoader::RequestQueue queue = WebRequestLoader::CreateQueue(2);
  for (const char* path : {"/a", "/missing", "/c"}) queue.Add(server.Url(path), onStart, onSuccess, onError);
  // The queue has two places, so the third download waits until one of the others ends.
  EXPECT_EQ(started, 2);
  ASSERT_TRUE(StepUntil([&] { return !queue.Busy(); }));
  // Two downloads run side by side, so their order is left open.
  EXPECT_THAT(results, UnorderedElementsAre("a", "error", "c"));
}

using Locations = WebTest;

TEST_F(Locations, TheProviderSettlesDisabledAndTellsEveryHandlerAgainForALateOne) {
  std::vector<LocationProviderState> told;
  const auto handler = [&](LocationProviderState state, Location) { told.push_back(state); };
  LocationProvider::OnProviderReady(&owner, handler);
  EXPECT_THAT(told, IsEmpty());
  Step();
  LocationProvider::OnProviderReady(&owner, handler);
  // One call comes with the step, and the late registration brings one for each of the two
  // registered handlers: 1 + 2 = 3.
  EXPECT_THAT(told, AllOf(SizeIs(3), Each(LocationProviderState::DISABLED)));
  EXPECT_FALSE(ApproximateRegion::IsRussia());
}

TEST_F(Locations, ARegionMayCrossTheDateLine) {
  const auto isInside = [](float latitude, float longitude) {
    return ApproximateRegion::InRegion({latitude, longitude}, ApproximateRegion::russiaRegion);
  };
  EXPECT_TRUE(isInside(55.75f, 37.62f));
  // A longitude of -170 lies beyond the 180th meridian, so the region goes on into negative
  // longitudes. Of the two points outside, one is too far west and the other too far south.
  EXPECT_TRUE(isInside(55.75f, -170));
  EXPECT_FALSE(isInside(55.75f, 10));
  EXPECT_FALSE(isInside(35, 37.62f));
}

}  // namespace
}  // namespace ribbon
