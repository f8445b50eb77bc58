/*
 * Checks the requests LTVClient sends to the analytics server, the errors it logs when misused or
 * refused, and the limits on what an offers document may name. The Analytics fixture starts a
 * device with a known id and points the game at a local server. Tests call Init, make a report and
 * compare the single request with a literal line, so a changed field name or field order shows up
 * at once. The Offers test parses documents directly and needs no server.
 */
#include "services/analytics/ltv_client.h"

#include "core/settings/deployment_settings.h"
#include "device/preferences.h"
#include "services/crosspromo/cross_promo_downloader.h"
#include "support/device_test.h"
#include "support/test_server.h"

namespace ribbon {
namespace {

using namespace ::testing;

class Analytics : public support::DeviceTest {
 protected:
  Analytics() { Launch("abc"); }

  // The id is set before the restart so that the device starts with it. The game is pointed at the
  // test server again after every restart.
  void Launch(const std::string& deviceId) {
    deviceOptions.deviceId = deviceId;
    RestartDevice();
    server.PointGameHere();
    Deployment().analyticsServerUrl = "controller/";
  }

  // The one request since the last call, as "<method> <path> <body>".
  std::string Received() {
    StepSeconds(1);
    const std::vector<server::Request> requests = server.Requests();
    server.ClearRequests();
    // Any other number of requests comes back as text, so a comparison fails with a telling
    // message and a test can also expect "0 requests".
    if (requests.size() != 1) return std::to_string(requests.size()) + " requests";
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    return requests[0].method + " " + requests[0].path + " " + requests[0].body;
  }

  // Members are built before the constructor's body runs, so Launch can already use the server
  // there.
  support::TestServer server;
  // The id is the published digest of "abc".
  const std::string info =
      R"({"userId":"900150983cd24fb0d6963f7d28e17f72","packageName":"test.ribbonroom","storeType":2})";
};

TEST_F(Analytics, TheBodiesAreWhatTheServerReads) {
  LTVClient::Init(StoreType::GooglePlay);
  LTVClient::OnApplicationStart();
  EXPECT_EQ(Received(), "PUT /controller/ApplicationStart " + info);

  LTVClient::OnShowAds(AdsType::rewarded);
  EXPECT_EQ(Received(),
            R"(PUT /controller/AdShow {"appInfo":)" + info + R"(,"adsType":1,"urlPlusPackageName":""})");

  // The address and the package name travel in one field, joined by a plus sign.
  LTVClient::OnClickAds(AdsType::grid_cross_promotion, "http://a/b.png", "org.b");
  EXPECT_EQ(Received(), R"(PUT /controller/AdClick {"appInfo":)" + info +
                            R"(,"adsType":4,"urlPlusPackageName":"http://a/b.png+org.b"})");

  // A character outside ASCII becomes one question mark, however many bytes it takes: the two
  // bytes of "ë" give one, the six bytes of "ミラ" give two.
  LTVClient::OnUserActions(UserAction("OpenDoll", "Zoë ミラ", false));
  EXPECT_EQ(Received(),
            R"(PUT /controller/UserAction {"userAppInfo":)" + info +
                R"(,"actionType":"OpenDoll","actionParams":{"actionId":"Zo? ??","isSuccessful":false}})");

  const auto offers =
      CrossPromoOffersConfig::Parse(Await(LTVClient::GetLocalCreativesListWithException(true)));
  EXPECT_EQ(
      Received(),
      R"(POST /controller/GetConfigByAppName {"PackageName":"test.ribbonroom","Store":"GooglePlay","isHaveFullScreen":true})");
  ASSERT_THAT(offers.ItemsList, Not(IsEmpty()));
  EXPECT_THAT(offers.ItemsList[0]->ImagePath, StartsWith(server.BaseUrl()));
}

TEST_F(Analytics, ThePlayersIdOutlastsTheDevices) {
  // The first Init derives the id from "abc" and saves it. The second runs on a device with
  // another id, yet the report must still carry the digest of "abc", read back from the
  // preferences.
  LTVClient::Init(StoreType::GooglePlay);
  Launch("another");
  LTVClient::Init(StoreType::GooglePlay);
  LTVClient::OnApplicationStart();
  EXPECT_THAT(Received(), EndsWith(info));
  EXPECT_TRUE(device::Preferences::Current().HasKey("IDENTIFIER_FOR_LTV_CLIENT"));
}

TEST_F(Analytics, MisuseIsLoggedAndSendsNothing) {
  const std::string early =
      "LTVClient : The method Initialize must be called before calling OnShowAds method.";
  LTVClient::OnShowAds(AdsType::interstitial);
  // A report made too early does not throw to its caller. It logs the plain message and then the
  // exception that holds the same text.
  EXPECT_THAT(TakeErrors(), ElementsAre(early, "NotInitializedException: " + early));
  // The caller waits for a document here, so this method throws as well as logging.
  EXPECT_THROW(Await(LTVClient::GetLocalCreativesListWithException(true)), NotInitializedException);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetLocalCreativesListWithException")));

  LTVClient::Init(StoreType::Amazon);
  // A cross-promotion click needs a package name too. Without one it is logged and dropped, which
  // is why no request is received below.
  LTVClient::OnClickAds(AdsType::full_screen_cross_promotion, "http://a/b.png");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Incomplete data for cross-promotion")));
  EXPECT_EQ(Received(), "0 requests");
}

TEST_F(Analytics, AFailedReportIsLoggedAndNotRepeated) {
  server.SetFault("/", support::Fault::Fail);
  LTVClient::Init(StoreType::GooglePlay);
  LTVClient::OnApplicationStart();
  // Ten seconds leave time for a second attempt, so the single request shows that there is none.
  StepSeconds(10);
  EXPECT_THAT(server.Requests(), SizeIs(1));
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(StartsWith("Ex in Put Request ,Url = " + server.Url("/controller/ApplicationStart") +
                             ", json = " + info + ", error = ")));
}

using Offers = support::DeviceTest;

TEST_F(Offers, ADocumentCannotNameLocalFiles) {
  // The first entry sets imageSpritePath itself, which parsing must ignore. The second points its
  // picture at a file name that is no picture, and the third has no address. For the last two,
  // loading must finish without an exception and leave nothing to read.
  const auto offers = CrossPromoOffersConfig::Parse(R"({"ItemsList": [
      {"Name": "sound", "ImagePath": "http://a/b.png", "W": 2.5, "imageSpritePath": "/etc/passwd"},
      {"Name": "prying", "ImagePath": "http://a/preferences.json"}, {"Name": "bare"}]})");
  ASSERT_THAT(offers.ItemsList, SizeIs(3));
  EXPECT_EQ(offers.ItemsList[0]->Weight(), 2.5);
  for (const auto& refused : {offers.ItemsList[1], offers.ItemsList[2]}) {
    Await(CrossPromoDownloader::LoadCrossPromoImage(refused));
    EXPECT_FALSE(Await(CrossPromoDownloader::ReadPicture(refused)));
  }
  for (const auto& offer : offers.ItemsList) EXPECT_EQ(offer->imageSpritePath, "");
  // An answer that is not JSON, such as an error page, gives an empty list instead of an
  // exception.
  EXPECT_THAT(CrossPromoOffersConfig::Parse("<html>").ItemsList, IsEmpty());
}

}  // namespace
}  // namespace ribbon
