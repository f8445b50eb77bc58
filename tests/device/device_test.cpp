/*
 * Checks what the device layer promises the game: a lasting id, careful opening of addresses,
 * lifecycle signals, launching of other apps and the numbering of languages. The tests act through
 * the public calls and read the effects from the opened addresses, the log and the errors that the
 * fixture collects.
 */
#include "support/device_test.h"

#include "device/device_support.h"
#include "device/lifecycle.h"

namespace device {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

using Device = support::DeviceTest;

TEST_F(Device, ItsIdBelongsToTheDataFolder) {
  const std::string id = DeviceId();
  RestartDevice();
  EXPECT_EQ(DeviceId(), id);
  // The id stays with the folder, so another folder gives another id.
  deviceOptions.dataFolder = dataFolder.PathOf("another player");
  RestartDevice();
  EXPECT_NE(DeviceId(), id);
}

TEST_F(Device, OpensOnlyWebAddresses) {
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "http://a/\nb"}) {
    EXPECT_FALSE(OpenUrl(url)) << url;
    // Each refusal logs exactly one error. Taking it empties the list for the next address.
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
  EXPECT_TRUE(OpenUrl("https://example.org/privacy policy?a=1&b=2"));
  // The space is escaped, but the marks that divide the query are kept.
  EXPECT_THAT(openedUrls, ElementsAre("https://example.org/privacy%20policy?a=1&b=2"));
}

TEST_F(Device, ReportsEachChangeOfItsLifecycleOnce) {
  engine::Object listener;
  std::vector<std::string> events;
  Lifecycle& lifecycle = Lifecycle::Current();
  lifecycle.pauseChanged.Connect(&listener,
                                 [&](bool isPaused) { events.push_back(isPaused ? "pause" : "resume"); });
  lifecycle.quitting.Connect(&listener, [&] { events.push_back("quit"); });
  // The game starts unpaused, so the first false changes nothing, and the repeated true is not
  // reported again.
  for (const bool isPaused : {false, true, true, false}) lifecycle.SetPaused(isPaused);
  lifecycle.Quit();
  lifecycle.Quit();
  EXPECT_THAT(events, ElementsAre("pause", "resume", "quit"));
}

TEST_F(Device, LaunchesWhatIsInstalledAndOffersTheRest) {
  deviceOptions.installedPackages = {"com.example.reef"};
  RestartDevice();
  DeviceSupport::launchOrInstall("com.example.reef", "level=2");
  DeviceSupport::launchOrInstall("com.example.stars");
  EXPECT_THAT(LogLines(), Contains("Launching com.example.reef with level=2"));
  EXPECT_THAT(LogLines(), Contains("Opening the store page of com.example.stars"));
}

TEST(SystemLanguages, HaveTheirFixedNumbers) {
  // Region and encoding are ignored for most entries, but "zh", "zh_CN" and "zh_TW" have three
  // different numbers. "C" and an empty locale share 43.
  const std::map<std::string, int> numbers = {
      {"en_GB.UTF-8", 10}, {"de", 15},    {"ja_JP", 22}, {"pt-BR", 28}, {"ru_RU", 30}, {"es_MX", 34},
      {"zh", 6},           {"zh_CN", 40}, {"zh_TW", 41}, {"hi_IN", 42}, {"C", 43},     {"", 43}};
  for (const auto& [locale, number] : numbers)
    EXPECT_EQ(static_cast<int>(LanguageOfLocale(locale)), number) << locale;
}

}  // namespace
}  // namespace device
