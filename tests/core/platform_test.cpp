/*
 * Checks the platform object that MarketSettings hands out for the store named in the deployment
 * settings: the address it picks, the apps it sees, how it offers another app and how it shows a
 * toast. The object is made on the first request and then kept, so each test sets the store, the
 * installed packages or the factory before it asks for the platform.
 */
#include "core/platform/market_settings.h"
#include "core_scene_test.h"
#include "engine/draw/text.h"

namespace ribbon {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using PlatformTest = CoreSceneTest;

TEST_F(PlatformTest, EachStoreHasItsOwnAddressesAndWaysToOtherApps) {
  struct Case {
    PlatformEnum store;
    std::string path;
    bool seesOtherApps;
    bool usesBrowser;
  };
  const ConfigInfo entry{
      .configLoadPathIOS = "i", .configLoadPathAmazon = "a", .configLoadPathPlayMarket = "p"};
  deviceOptions.installedPackages = {"other.app"};

  // IOS reports other.app as absent although the device has it, while the two other stores find
  // it.
  for (const Case& each :
       {Case{PlatformEnum::Amazon, "a", true, true}, Case{PlatformEnum::IOS, "i", false, true},
        Case{PlatformEnum::PlayMarket, "p", true, false}}) {
    SCOPED_TRACE(each.path);
    // Drops the platform kept from the previous case. Without a restart the second case would
    // still get the one made for Amazon.
    RestartDevice();
    openedUrls.clear();
    Deployment().currentBuildPlatform = each.store;
    Platform& platform = MarketSettings::Platform();

    EXPECT_EQ(platform.PlatformEnum(), each.store);
    EXPECT_EQ(platform.GetURLFromMainConfig(entry), each.path);
    EXPECT_EQ(platform.IsPackageInstalled("other.app"), each.seesOtherApps);
    EXPECT_FALSE(platform.IsPackageInstalled("absent.app"));
    platform.LaunchOrInstallPackage(
        {.PackageName = "new.app", .URL = "https://store/new", .Payload = "gift"});
    if (each.usesBrowser) {
      EXPECT_THAT(openedUrls, ElementsAre("https://store/new"));
    } else {
      // PlayMarket opens no address here; the package name and the payload are found together in
      // one log line instead.
      EXPECT_TRUE(openedUrls.empty());
      EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("new.app"), HasSubstr("gift"))));
    }
  }
}

TEST_F(PlatformTest, AToastStaysLongAtTheTopOnAndroidAndIsNotShownOnIos) {
  Restart();
  MarketSettings::Platform().ShowToast("Saved");
  StepSeconds(3);
  const Ref<Text> toast = FindObjectOfType<Text>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetText(), "Saved");
  EXPECT_GT(toast->node().Position().y, 5);

  // The restart also clears away the first toast, which the search below would otherwise find.
  Restart();
  Deployment().currentBuildPlatform = PlatformEnum::IOS;
  MarketSettings::Platform().ShowToast("Saved");
  EXPECT_FALSE(FindObjectOfType<Text>());
}

TEST_F(PlatformTest, ThePlatformAndItsNotificationsAreMadeOnce) {
  std::vector<PlatformEnum> asked;
  // The factory has to be set before the first request for the platform. It may return null, and
  // two requests lead to one call of it.
  Platform::SetNotificationsFactory([&](PlatformEnum store) {
    asked.push_back(store);
    return nullptr;
  });
  EXPECT_EQ(&MarketSettings::Platform(), &MarketSettings::Platform());
  EXPECT_THAT(asked, ElementsAre(PlatformEnum::PlayMarket));
}

TEST_F(PlatformTest, AnUnknownStoreIsRefused) {
  // Setting an unknown value passes quietly; the error comes when the platform is requested.
  Deployment().currentBuildPlatform = static_cast<PlatformEnum>(7);
  EXPECT_THROW(MarketSettings::Platform(), ArgumentError);
}

}  // namespace
}  // namespace ribbon
