/*
 * Checks how web addresses and the names of shipped files become paths on the device, and which of
 * them are refused with an ArgumentError. Bundles, contest pictures and other downloads have
 * separate mappings into the data folder, and shipped content has one into the content folder. A
 * result may neither leave its folder nor name a file in which the game keeps the player's own
 * data. The mappings depend on the server address, bundle folder and store that Start sets.
 */
#include "core/saved/local_path_storage.h"
#include "contest/photo/photo_album.h"
#include "core/settings/deployment_settings.h"
#include "core/utility/encoding_service.h"
#include "engine/base/errors.h"
#include "support/device_test.h"

namespace ribbon {
namespace {

using namespace std::string_literals;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// These two prefixes repeat the addresses set in Start and have to change together with them.
const std::string kBundles = "http://host/bundles/";
const std::string kPictures = "http://host/contest/pictures/";

class LocalPathStorageTest : public support::DeviceTest {
 protected:
  LocalPathStorageTest() { Start(PlatformEnum::PlayMarket); }

  void Start(PlatformEnum store) {
    // The content folder is an option of the device and must be set before the restart; the
    // deployment settings are filled in for the run that has then begun.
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
  // Behind the known prefix the name is kept whole, query included, and the two dots in 17..png
  // are not a step to the parent folder.
  EXPECT_EQ(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + "17..png?s=2"),
            dataFolder.PathOf("contest-pictures/server/17..png?s=2"));
  EXPECT_EQ(LocalPathStorage::GetFormerContestImageLocationFromUrl(kPictures + "17..png?s=2"),
            dataFolder.PathOf("17..png?s=2"));
  // Another host has no such location, which is an empty result and not an error.
  EXPECT_EQ(LocalPathStorage::GetFormerContestImageLocationFromUrl("http://cdn/contest/pictures/a.png"),
            std::nullopt);
  // Scheme, host, port and query are dropped and the doubled slash becomes one, but %20 is not
  // decoded.
  EXPECT_EQ(LocalPathStorage::GetCacheLocationFromUrl("https://any:81/a//b/c%20d.png?size=2"),
            dataFolder.PathOf("a/b/c%20d.png"));
  // The name is reserved at the top of the data folder, not inside a folder such as docs.
  EXPECT_EQ(LocalPathStorage::GetCacheLocationFromUrl("http://host/docs/preferences.json"),
            dataFolder.PathOf("docs/preferences.json"));
}

TEST_F(LocalPathStorageTest, OnlyIosKeepsShippedContentInFoldersByKind) {
  // The folder for the kind, pets, has no effect for this store.
  EXPECT_EQ(LocalPathStorage::GetStreamingAssetFolderLocation("cat.bundle", "pets"), "/content/cat.bundle");
  Start(PlatformEnum::IOS);
  EXPECT_EQ(LocalPathStorage::GetStreamingAssetFolderLocation("cat.bundle", "pets"),
            "/content/pets/cat.bundle");
  EXPECT_THROW(LocalPathStorage::GetStreamingAssetFolderLocation("cat.bundle", ".."), ArgumentError);
}

TEST_F(LocalPathStorageTest, NoNameLeadsOutOfItsFolder) {
  // Some of these climb out of the folder, while others, such as a/.., end at the folder itself
  // and so name no file. The last one holds a zero byte; the s suffix keeps the characters behind
  // it, where a plain literal would end at x.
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
  // The names are compared after ".." is resolved and without regard to case. Names with .damaged
  // added, or with a path below a reserved name, are refused too. Contest pictures may not use
  // them either, although they have a folder of their own.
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
  // The names come from the function that names real photos, so the test follows its format. The
  // date-like name at the end differs from that format and is accepted.
  const DateTime now = DateTime::LocalNow();
  for (const std::string& name :
       {PhotoFileName("Mira", now), "gallery/album/" + PhotoFileName("Mira", now, 2)}) {
    EXPECT_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + name), ArgumentError)
        << name;
  }
  EXPECT_NO_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(kPictures + "2026-03-04_120000.jpg"));
}

TEST_F(LocalPathStorageTest, ShortAndForeignAddressesAreRefused) {
  // Bundles are taken from the configured address alone, so another host is refused however long
  // its path is.
  for (const std::string url :
       {"", "x.png", "http://host/", "http://evil/contest/pictures/long/enough.png"}) {
    EXPECT_THROW(LocalPathStorage::GetAssetBundleCashLocationFromUrl(url), ArgumentError) << url;
  }
  // A picture may come from another host, but the address must be a complete one with http or
  // https.
  for (const std::string url : {"", "x.png", "/contest/pictures/a.png", "ftp://host/contest/pictures/a.png",
                                "file:///etc/passwd", "data:image/png;base64,iVBOR"}) {
    EXPECT_THROW(LocalPathStorage::GetContestImageCashLocationFromUrl(url), ArgumentError) << url;
  }
  for (const std::string url : {"", "x.png", "http://host/"}) {
    EXPECT_THROW(LocalPathStorage::GetCacheLocationFromUrl(url), ArgumentError) << url;
  }
}

TEST_F(LocalPathStorageTest, ContestPicturesElsewhereOnTheWebGetANameOfTheirOwn) {
  const auto cached = [](const std::string& url) {
    return LocalPathStorage::GetContestImageCashLocationFromUrl(url);
  };
  const std::string other = "http://localhost/contest/pictures/week1/a.png";
  // A picture from another host is filed under the MD5 hash of its address plus its extension, so
  // equal file names on different hosts do not collide.
  EXPECT_EQ(cached(other),
            dataFolder.PathOf("contest-pictures/" + EncodingService::GetMD5Hash(other) + ".png"));
  // The dot segments are resolved before hashing, so both spellings share one file. The scheme
  // stays part of what is hashed, and https gives another name.
  EXPECT_EQ(cached("http://localhost/contest/./pictures/x/../week1/a.png"), cached(other))
      << "one address, written two ways";
  EXPECT_NE(cached("https://localhost/contest/pictures/week1/a.png"), cached(other));

  // Whatever the address holds, the file name is 32 hex digits with an optional extension of one
  // to five letters or digits. The seven letters of toolong exceed that and have to be left off.
  for (const std::string url :
       {"http://host/", "https://cdn.example:8443/p/..%2F..%2Fpreferences.json", "http://evil/a.png/..",
        "http://evil/contest/pictures/long/enough.png", "http://evil/kept-bundles/1-mira.bundle?.png",
        "HTTP://evil/Mira%202026-03-04%20120000.jpg", "http://evil/a.png%00.json", "http://evil/a.toolong"}) {
    SCOPED_TRACE(url);
    const std::string file = cached(url);
    ASSERT_THAT(file, StartsWith(dataFolder.PathOf("contest-pictures/")));
    EXPECT_THAT(file.substr(file.rfind('/') + 1), MatchesRegex("[0-9a-f]{32}(\\.[A-Za-z0-9]{1,5})?"));
  }
}

}  // namespace
}  // namespace ribbon
