/*
 * Tests the test server's own promises: it refuses a port in use, keeps to its folder, and gives
 * the same random faults for the same seed.
 */
#include "content/web_test.h"

namespace ribbon {
namespace {

using LocalServer = WebTest;

TEST_F(LocalServer, RefusesAPortThatIsInUse) {
  EXPECT_THAT([&] { support::TestServer(served.Path(), server.Port()); },
              ThrowsMessage<IoError>(HasSubstr("in use")));
}

TEST_F(LocalServer, ServesNothingOutsideItsFolder) {
  Serve("/secret", "secret");
  Serve("/public/page", "page");
  const support::TestServer inner(served.PathOf("public"));
  EXPECT_EQ(Await(WebAssetLoader::Get(inner.Url("/page"))->Run()).body, "page");
  // "%2e%2e%2f" decodes to "../", which would lead to the file next to the inner folder. The
  // request is still recorded, under its decoded path.
  EXPECT_EQ(Await(WebAssetLoader::Get(inner.Url("/%2e%2e%2fsecret"))->Run()).status, 404);
  EXPECT_THAT(inner.Requests("/../secret"), SizeIs(1));
}

TEST(FaultScripts, RandomFaultsFollowTheSeedAndTheChance) {
  const auto fates = [](std::uint64_t seed) {
    server::FaultScript script;
    script.Randomize(seed, 0.3);
    std::vector<std::optional<Fault>> fates;
    for (int request = 0; request < 200; ++request) fates.push_back(script.Next("/a", request));
    return fates;
  };
  EXPECT_EQ(fates(1), fates(1));
  EXPECT_NE(fates(1), fates(2));
  // With a chance of 0.3 about 140 of the 200 requests should pass without a fault, and the bounds
  // allow 30 either way. As the seed is fixed, the count does not vary between runs.
  EXPECT_THAT(fates(1), Contains(Eq(std::nullopt)).Times(AllOf(Gt(110), Lt(170))));
}

}  // namespace
}  // namespace ribbon
