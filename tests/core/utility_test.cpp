/*
 * Checks the small helpers the game leans on: reading numbers and dates, hashing, screen units,
 * logging, stopwatches, access to fields by name, and settings files. Most tests feed in a table
 * of inputs or a small bundle and compare the text that comes back. Options of the device take
 * effect at a restart, so they are set before it, and log lines and errors are gathered by the
 * fixture for the test to read.
 */
#include <cmath>

#include "core/logging/debug_log.h"
#include "core/logging/performance_logger.h"
#include "core/settings/application_settings_provider.h"
#include "core/settings/deployment_settings.h"
#include "core/utility/encoding_service.h"
#include "core/utility/parser_string_to_number.h"
#include "core/utility/reflection_tools.h"
#include "core/utility/screen_utility.h"
#include "core/utility/unix_time.h"
#include "support/device_test.h"

namespace ribbon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

using UtilityTest = support::DeviceTest;

TEST_F(UtilityTest, ReadsTheNumbersInNames) {
  EXPECT_EQ(ParserStringToNumber::TryParseToNumber("12", "hat_12"), 12);
  EXPECT_EQ(ParserStringToNumber::TryParseToNumber(" -3", "hat_ -3"), -3);
  // The result is 1 and not the 7 in front of the letter.
  EXPECT_EQ(ParserStringToNumber::TryParseToNumber("7l", "hat_7l"), 1);
  EXPECT_THROW(ParserStringToNumber::TryParseToNumber("", "hat_"), ArgumentError);
  // The second argument is the whole name, which the message repeats after the part that could not
  // be read.
  EXPECT_THAT([] { ParserStringToNumber::TryParseToNumber("x2", "hat_x2"); },
              ThrowsMessage<ArgumentError>(StrEq("Error in try parse to int x2 hat_x2")));
}

TEST_F(UtilityTest, Md5AgreesWithThePublishedVectors) {
  EXPECT_EQ(EncodingService::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(EncodingService::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(UtilityTest, ConvertsByTheScreensDensity) {
  deviceOptions.screenDpi = 320;
  RestartDevice();
  // At 320 dots per inch one unit of 1/160 inch covers two pixels, so 320 pixels are 160 units.
  EXPECT_EQ(ScreenUtility::PxToDP(320), 160);
  EXPECT_EQ(ScreenUtility::DPToPx(160), 320);
}

TEST_F(UtilityTest, SpansAreRoundedUp) {
  // The unit is chosen before rounding: 23.5 hours are under a day and become "24 hours", not "1
  // day". 36 hours are 1.5 days and become 2.
  for (const auto& [hours, text] : std::map<double, std::string>{
           {0, "0 hour"}, {0.5, "1 hour"}, {23.5, "24 hours"}, {24, "1 day"}, {36, "2 days"}}) {
    EXPECT_EQ(Time::TimeSpanToString(hours * 3600), text);
  }
}

TEST_F(UtilityTest, UnixTimesBecomeDatesWithinTheRange) {
  // The 900 milliseconds are cut off, not rounded up to the next second.
  RestartDevice({.calendarUnixMillis = 1'000'000'000'900});
  EXPECT_EQ(Time::UnixTimeNow(), 1'000'000'000);
  DateTime date;
  ASSERT_TRUE(Time::TryParseUnixTimeMillis(1e12, date));
  EXPECT_EQ(date.ToString(), "2001-09-09 01:46:40");
  // 1e18 milliseconds lie millions of years past the year 9999. The failed call also resets the
  // date, so a caller cannot count on its old value.
  EXPECT_FALSE(Time::TryParseUnixTimeMillis(1e18, date));
  EXPECT_EQ(date.ToString(), "0001-01-01 00:00:00");
}

TEST_F(UtilityTest, DatesAreReadInTheUsualFormsAndNoOthers) {
  // Seconds may be left out, fractions are dropped and outer spaces are ignored. Dots mean day
  // before month, slashes mean month before day.
  for (const char* text : {"2024-02-29 07:05:00", "2024-2-29T7:05", "2024-02-29T07:05:00.250",
                           "29.02.2024 07:05", " 02/29/2024 07:05:00 "}) {
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(), "2024-02-29 07:05:00") << text;
  }
  // Among these, 2023 had no 29 February, and 257 would turn into month 1 if it were cut to a byte
  // before the check. The last year does not fit in 32 bits.
  for (const char* text :
       {"", "soon", "2023-02-29", "2024-257-01", "0000-01-01", "2024-01-01 24:00", "2024-01-01 7",
        "2024-01-01-", "2024-01-01T07:05+", "2024-01-01T07:05Z1:00", "99999999999-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(UtilityTest, ADateWithAZoneIsReadAsLocalTime) {
  const DateTime utc = DateTime::UtcNow();
  // The two clocks are read one after the other, so their difference is rounded to whole minutes:
  // 7200.003 seconds become 7200.
  const std::string local =
      utc.AddSeconds(std::round(DateTime::LocalNow().SecondsSince(utc) / 60) * 60).ToString();
  // Each text is written as many hours ahead of UTC as its zone says, so all three name the same
  // moment. The ".5" adds a fraction in front of the zone.
  for (const auto& [zone, hoursAhead] : {std::pair{"Z", 0.0}, {".5+02:00", 2.0}, {" -05:30", -5.5}}) {
    const std::string text = utc.AddSeconds(hoursAhead * 3600).ToString() + zone;
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(), local) << text;
  }
  // In UTC this moment already falls in the year 10000, yet it must still give a date.
  EXPECT_TRUE(DateTime::Parse("9999-12-31T23:59:59-12:00"));
}

// The alias hides the outer DebugLog for all code inside the struct, so calls there carry the mark
// that turns logging off.
struct Quiet {
  using DebugLog = MarkedDebugLog<LogsEnabled{false}>;
  static void Speak() {
    // A lambda looks names up in the class around it, so the mark holds here too.
    [] { DebugLog::Log("quiet"); }();
  }
};

TEST_F(UtilityTest, TheDebugLogObeysItsSwitchAndTheCallersMark) {
  DebugLog::LogError("off");
  DebugLog::SetEnable(true);
  Quiet::Speak();
  // LogAssertion leaves no line even though the switch is on by now.
  DebugLog::LogAssertion("never");
  EXPECT_THAT(LogLines(), IsEmpty());

  DebugLog::LogErrorFormat("lost {0}", 3);
  // Placeholders go by number, so "{1} {0}" with "b" and "a" reads "a b". The line also names the
  // node of the component passed in.
  DebugLog::LogFormat(&Node::Create("Hat").AddComponent<Component>(), "{1} {0}", "b", "a");
  // Log does no formatting and leaves braces as they are.
  DebugLog::Log("{braces}");
  EXPECT_THAT(TakeErrors(), ElementsAre("lost 3"));
  EXPECT_THAT(LogLines(), ElementsAre("lost 3", AllOf(HasSubstr("a b"), HasSubstr("Hat")), "{braces}"));
}

TEST_F(UtilityTest, StopwatchesAreKeptByNameAndResetTogether) {
  // Asking for a name again gives the same stopwatch, so the start is seen by the next call. A new
  // name gives one that is not running.
  PerformanceLogger::Get("a").Start();
  EXPECT_TRUE(PerformanceLogger::Get("a").IsRunning());
  EXPECT_FALSE(PerformanceLogger::Get("b").IsRunning());
  PerformanceLogger::ResetAll();
  EXPECT_EQ(PerformanceLogger::Get("a").Elapsed().count(), 0);
}

struct Counter : Component {
  int count = 2;
  void DeclareFields(Fields& fields) override {
    fields("count", count);
    fields.Method("Bump", [this] { ++count; });
  }
};

TEST_F(UtilityTest, ReflectionReachesDeclaredFieldsAndMethods) {
  // The type has to be registered before it can be found by its name.
  ComponentRegistry::Current().Add<Counter>();
  const auto& type = ReflectionTools::TryToGetType("Counter");
  Counter& counter = Node::Create("Counter").AddComponent<Counter>();
  DebugLog::SetEnable(true);

  ReflectionTools::SetFieldValue(type, counter, "count", "40");
  EXPECT_TRUE(ReflectionTools::InvokeMethod(type, counter, "Bump"));
  EXPECT_FALSE(ReflectionTools::InvokeMethod(type, counter, "Drop"));
  // The static call succeeds without touching this counter, which stays at 41, that is 40 from the
  // text plus one Bump. The static read further down gives 2, the value of a fresh Counter.
  EXPECT_TRUE(ReflectionTools::InvokeStaticMethod(type, "Bump"));
  EXPECT_EQ(ReflectionTools::GetFieldValue(type, counter, "count"), "41");
  EXPECT_EQ(LogLines().back(), "ReflectionTools.GetFieldValue: Counter.count = 41");
  EXPECT_EQ(ReflectionTools::GetStaticPropertyValue(type, "count"), "2");

  // An undeclared field throws, whereas the undeclared method above only returned false.
  EXPECT_THROW(ReflectionTools::SetFieldValue(type, counter, "size", "1"), FormatError);
  EXPECT_THAT([] { ReflectionTools::TryToGetType("Nope"); },
              ThrowsMessage<Error>(StrEq("ReflectionTools: Cannot get Type \"Nope\"")));
  EXPECT_THAT([&] { ReflectionTools::GetStaticPropertyValue(type, "size"); },
              ThrowsMessage<Error>(HasSubstr("PropertyInfo \"size\" of Type \"ribbon::")));
}

TEST_F(UtilityTest, SettingsLoseTheirCommentsButNotTheirAddresses) {
  // The first comment holds a lone quote, which must not open a string. The slashes in the address
  // and after the escaped quote belong to strings and stay. The last comment ends with the text,
  // without a line break, and the unknown key is passed over.
  SetResources(Bundle::FromEntries("resources", {{"settings.txt", R"(// a "note
{"contentUpdateURL": "https://host/a", // another
 "skin": "say \"//\" \\", "unknown": 1} // last)"}}));
  const ApplicationSettings& settings = ApplicationSettingsProvider::Current();
  EXPECT_EQ(settings.ContentUpdateURL(), "https://host/a");
  EXPECT_EQ(settings.SkinPath(), "say \"//\" \\");
  // The file does not mention this setting, so its default holds.
  EXPECT_TRUE(settings.RateUsEnabled());
  EXPECT_EQ(ApplicationSettings::FromJSON(ApplicationSettings::ToJSON(settings)), settings);
}

TEST_F(UtilityTest, AMissingTextAssetFallsBackOnce) {
  SetResources(Bundle::FromEntries("resources", {{"lists/plain.txt", "[1, 2]"}}));
  std::optional<std::vector<int>> list;
  for (int i = 0; i < 2; ++i) {
    // The first turn finds no "fancy", logs that and fills the list from "plain". The second
    // returns the filled list, which is why one error is expected.
    EXPECT_THAT(ApplicationSettingsProvider::ReturnOrLoadWithFallback(list, "fancy", "plain", "lists"),
                ElementsAre(1, 2));
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("ReturnOrLoadWithFallback: lists/fancy : lists/plain"));
  EXPECT_THROW(ApplicationSettingsProvider::Current(), NullReferenceError);
}

TEST_F(UtilityTest, ALaterSettingsFileOverridesOnlyItsOwnKeys) {
  const std::string path = dataFolder.PathOf("config.json");
  for (const char* text :
       {R"({"contentServerUrl": "http://a/", "MainConfigURL": "main.json", "termsOfUseUrl": "https://b/t"})",
        R"({"contentServerUrl": "http://c/", "currentBuildPlatform": "IOS"})"}) {
    // Both texts go through the same path, one after the other. The second leaves out
    // MainConfigURL and termsOfUseUrl, which therefore keep their values from the first.
    WriteFile(path, text);
    Deployment().Override(path);
  }
  // A relative address is joined to the server of the later file, while a full one is returned
  // unchanged.
  EXPECT_EQ(Deployment().Resolve(Deployment().MainConfigURL), "http://c/main.json");
  EXPECT_EQ(Deployment().Resolve(Deployment().termsOfUseUrl), "https://b/t");
  EXPECT_EQ(Deployment().currentBuildPlatform, PlatformEnum::IOS);
}

}  // namespace
}  // namespace ribbon
