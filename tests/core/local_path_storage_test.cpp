#include "core/saved/local_path_storage.h"
#include "contest/photo/photo_album.h"
#include "core/settings/deployment_settings.h"
#include "engine/base/errors.h"
#include "support/device_test.h"

namespace ribbon {
namespace {

using namespace std::string_literals;

const std::string kBundles = "http://host/bundles/";
const std::string kPictures = "http://host/contest/pictures/";

class LocalPathStorageTest : public support::DeviceTest {
 protected:
  LocalPathStorageTest() { Start(PlatformEnum::PlayMarket); }

  void Start(PlatformEnum store) {
    deviceOptions.contentFolder = "/content";
    RestartDevice();
    Deployment().contentServerUrl = "http://host/";
    Deployment().AssetBundleURL = "bundles/";
    Deployment().currentBuildPlatform = store;
  }
};

TEST_F(LocalPathStorageTest, AddressesMapIntoTheDataFolder) {
  EXPECT_EQ(LocalPathStorage::GetAssetBundleCashLocationFromUrl(kBundles + "pets/pet_004.bundle"),
            dataFolder.PathOf("pets/pet_004.bundle"));
  EXPECT_EQ(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + "17..png"),
            dataFolder.PathOf("17..png"));
  EXPECT_EQ(LocalPathStorage::GetCacheLocationFromUrl("https://any:81/a//b/c%20d.png?size=2"),
            dataFolder.PathOf("a/b/c%20d.png"));
  EXPECT_EQ(LocalPathStorage::GetCacheLocationFromUrl("http://host/docs/preferences.json"),
            dataFolder.PathOf("docs/preferences.json"));
}

TEST_F(LocalPathStorageTest, OnlyIosKeepsShippedContentInFoldersByKind) {
  EXPECT_EQ(LocalPathStorage::GetStreamingAssetFolderLocation("cat.bundle", "pets"), "/content/cat.bundle");
  Start(PlatformEnum::IOS);
  EXPECT_EQ(LocalPathStorage::GetStreamingAssetFolderLocation("cat.bundle", "pets"),
            "/content/pets/cat.bundle");
  EXPECT_THROW(LocalPathStorage::GetStreamingAssetFolderLocation("cat.bundle", ".."), ArgumentError);
}

TEST_F(LocalPathStorageTest, NoNameLeadsOutOfItsFolder) {
  for (const std::string& name :
       {""s, "."s, ".."s, "a/.."s, "../x"s, "a/../../x"s, "./../x"s, "/etc/passwd"s, "//x"s, "x\0.png"s}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(LocalPathStorage::GetAssetBundleCashLocationFromUrl(kBundles + name), ArgumentError);
    EXPECT_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + name), ArgumentError);
    EXPECT_THROW(LocalPathStorage::GetStreamingAssetFolderLocation(name, "pets"), ArgumentError);
  }
  // In an address, ".." stops at the host.
  EXPECT_EQ(LocalPathStorage::GetCacheLocationFromUrl("http://host/a/../../../x"), dataFolder.PathOf("x"));
}

TEST_F(LocalPathStorageTest, NoAddressNamesThePlayersOwnFiles) {
  for (const std::string name :
       {"preferences.json", "PREFERENCES.json", "a/../UnlockedItems.json", "./cashedItems.json",
        "UnlockedItems.json.damaged", "SaveWinnersResult.json/x", "IsSaveContestantResult.json",
        "contestdoll.png", "device-id", "kept-bundles/3-mira.bundle", "Kept-Bundles"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(LocalPathStorage::GetAssetBundleCashLocationFromUrl(kBundles + name), ArgumentError);
    EXPECT_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + name), ArgumentError);
    EXPECT_THROW(LocalPathStorage::GetCacheLocationFromUrl("http://host/" + name), ArgumentError);
  }
}

TEST_F(LocalPathStorageTest, NoPictureReplacesAPhoto) {
  const DateTime now = DateTime::LocalNow();
  for (const std::string& name :
       {PhotoFileName("Mira", now), "gallery/album/" + PhotoFileName("Mira", now, 2)}) {
    EXPECT_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + name), ArgumentError)
        << name;
  }
  EXPECT_NO_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + "2026-03-04_120000.jpg"));
}

TEST_F(LocalPathStorageTest, ShortAndForeignAddressesAreRefused) {
  for (const std::string url :
       {"", "x.png", "http://host/", "http://evil/contest/pictures/long/enough.png"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(LocalPathStorage::GetAssetBundleCashLocationFromUrl(url), ArgumentError);
    EXPECT_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(url), ArgumentError);
  }
  for (const std::string url : {"", "x.png", "http://host/"}) {
    EXPECT_THROW(LocalPathStorage::GetCacheLocationFromUrl(url), ArgumentError) << url;
  }
}

}  // namespace
}  // namespace ribbon
