/*
 * Launches the game under different settings and checks in which order the age question, the logo,
 * the consent form or privacy window and the menu follow one another, with and without a server. A
 * test sets its options and the server's state before a launch, then answers windows with taps and
 * lets time run until a condition holds. Answers saved by one launch are there for the next within
 * the same test. Results are read from the preferences, the sounds played, the requests received
 * and the errors logged.
 */
#include <chrono>
#include <thread>

#include "core/saved/game_data_manager.h"
#include "device/consent_stand_in.h"
#include "device/preferences.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/texture.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/menu_playing.h"
#include "services/consent/ad_mob_ump.h"

namespace ribbon {
namespace {

using device::ConsentStandIn;

class StartingUp : public MenuPlaying {
 protected:
  static bool WasTaggedUnderAge() {
    // There must be a request before at(0) can read one, so call this after the age has been
    // answered. If the service was asked several times, the first request is the one judged.
    return ConsentStandIn::Current().Requests().at(0).tagForUnderAgeOfConsent;
  }
  static int SavedAge() { return device::Preferences::Current().GetInt("age_confirmation"); }
  // The end of each name is compared, so a folder in front of the clip does not matter. A match
  // means that the clip was started at some time since the list was last cleared, not that it
  // still sounds.
  bool HasPlayed(std::string_view clip) const {
    return std::ranges::any_of(playedSounds, [&](const std::string& name) { return name.ends_with(clip); });
  }
  // Closed, it waits beside the screen.
  bool IsConnectionNoticeShown() const {
    return IsShown("fail_connection") && TryPlaceOf(Find("fail_connection"));
  }
  // Nothing is tapped here, so a window that holds start-up back, such as the privacy one, keeps
  // AllWasLoaded false and the wait cannot succeed.
  void WaitForMenuWithoutTaps() {
    WaitUntil("the end of start-up", [&] { return AllWasLoaded(); });
  }
};

TEST_F(StartingUp, TheSplashIsDecodedBeforeTheFirstFrameIsDrawn) {
  Launch();
  const Texture& splash =
      *Find("CompanyLogo/Splash").GetComponent<SpriteRenderer>()->GetSprite()->GetTexture();
  // Real time passes here without a game frame being stepped, so the decoding has to advance
  // outside the frame loop. After 1000 waits of 10 ms, about ten seconds, the loop gives up and
  // the check below fails.
  for (int wait = 0; wait < 1000 && !splash.IsDecoded(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(splash.IsDecoded());
}

TEST_F(StartingUp, AFirstStartAsksTheAgePlaysTheLogoAndWaitsForThePrivacyAnswer) {
  Launch();
  EXPECT_TRUE(IsShown("age"));
  // Left unanswered, the age question holds back the logo and its sound, however long the player
  // takes.
  Wait(3);
  EXPECT_THAT(playedSounds, IsEmpty());
  EXPECT_FALSE(IsSpinnerShown());

  Tap("age/Yes");
  Wait(1);
  EXPECT_TRUE(IsShown("CompanyLogo"));
  EXPECT_TRUE(HasPlayed("logo_sound"));
  EXPECT_FALSE(HasPlayed("music"));
  // Yes is saved as 2 and No as 1, and the answer decides the under-age tag on the consent
  // request.
  EXPECT_EQ(SavedAge(), 2);
  EXPECT_FALSE(WasTaggedUnderAge());

  WaitFor("privacy");
  Wait(2);
  EXPECT_FALSE(IsShown("CompanyLogo") || IsSpinnerShown());
  EXPECT_TRUE(HasPlayed("music"));
  // The privacy window comes over a finished logo with the music already on, yet the menu, the
  // carousel and the report to the server all wait for the answer.
  EXPECT_FALSE(AllWasLoaded() || IsMoving() || GameDataManager::CheckPrivacyPolicy());
  EXPECT_THAT(Server().Requests("/controller/ApplicationStart"), IsEmpty());

  Tap("privacy/Accept");
  // The carousel was at rest a moment ago, so its start is awaited first; otherwise that rest
  // could pass for the end of the spin.
  WaitUntil("the intro spin", [&] { return IsMoving(); });
  WaitForCarousel(*this);
  EXPECT_TRUE(AllWasLoaded() && GameDataManager::CheckPrivacyPolicy());
  EXPECT_THAT(Row(), ElementsAre("luna", "mira", "zuri", "hana", "poppy", "anika"));
  EXPECT_EQ(Title(), "Zuri");
  EXPECT_THAT(Server().Requests("/controller/ApplicationStart"), SizeIs(1));
}

TEST_F(StartingUp, AChildIsNotShownThePrivacyWindow) {
  Launch();
  Tap("age/No");
  WaitForMenuWithoutTaps();
  EXPECT_EQ(SavedAge(), 1);
  EXPECT_TRUE(WasTaggedUnderAge());
  // The policy counts as settled for a child although no window was shown and nothing was
  // accepted.
  EXPECT_TRUE(GameDataManager::CheckPrivacyPolicy());
}

TEST_F(StartingUp, LaterStartsAskNothingAndNeedNoServer) {
  StartUp(*this);
  // The doll has to be on the device before the server stops, as the offline round opens her.
  WaitForDownloadOf(*this, "luna");
  for (const bool isOnline : {true, false}) {
    SCOPED_TRACE(isOnline ? "online" : "offline");
    if (!isOnline) StopServer();
    Launch();
    WaitForMenuWithoutTaps();
    EXPECT_FALSE(IsShown("age") || IsShown("privacy"));
    EXPECT_THAT(Row(), SizeIs(6));
    EXPECT_TRUE(CarouselNode("luna").GetComponent<DollInMainMenu>());
    // Errors are ruled out for the online round alone. Those of the offline round stay in the log
    // until the last check, which bars just two kinds.
    if (isOnline) EXPECT_THAT(TakeErrors(), IsEmpty());
  }
  Step(3);
  OpenDoll(*this, "luna");
  Quit();
  EXPECT_THAT(TakeErrors(), Each(Not(AnyOf(HasSubstr("NullReference"), HasSubstr("KeyNotFound")))));
}

TEST_F(StartingUp, AFirstStartOfflineWaitsUnderTheSpinnerUntilTheServerIsBack) {
  options.settings = R"({"enableContest": false})";
  StopServer();
  Launch();
  Tap("age/No");
  Wait(6);
  EXPECT_TRUE(IsSpinnerShown() && IsConnectionNoticeShown());
  EXPECT_FALSE(IsShown("CompanyLogo") || AllWasLoaded());
  EXPECT_TRUE(HasPlayed("music"));
  // The carousel node exists already but has no place on the screen until the dolls can be loaded.
  EXPECT_FALSE(TryPlaceOf(CarouselNode("zuri")));
  // Empties the log of what the stopped server caused.
  TakeErrors();

  // The game is not launched again, so the start that is under way must notice the server and
  // finish.
  StartServer();
  WaitForMenuWithoutTaps();
  Wait(1);
  EXPECT_FALSE(IsSpinnerShown() || IsConnectionNoticeShown());
}

TEST_F(StartingUp, TheConsentFormFollowsTheLogoReplacesThePrivacyWindowAndIsAskedOnce) {
  options.settings = R"({"consentStandIn": {"status": "Required"}})";
  Launch();
  Tap("age/Yes");
  Wait(1);
  EXPECT_FALSE(IsShown("ConsentForm"));
  WaitFor("ConsentForm");
  Wait(2);
  // While the form is open the music stays off and consent is unsettled, which sets it apart from
  // the privacy window, where music plays.
  EXPECT_FALSE(HasPlayed("music") || The<AdMobUMP>().IsSettled());

  Tap("ConsentForm/Refuse");
  WaitForMenuWithoutTaps();
  EXPECT_TRUE(The<AdMobUMP>().IsConsentInformationUpdated() && GameDataManager::CheckPrivacyPolicy());
  // A refusal is saved as 0. The default of -1 keeps an answer that was never saved from passing
  // as one.
  EXPECT_EQ(device::Preferences::Current().GetInt(ConsentStandIn::kAnswerKey, -1), 0);

  // The settings still say Required, but the saved answer turns the status to Obtained, so the
  // second start ends without a tap.
  Launch();
  WaitForMenuWithoutTaps();
  EXPECT_EQ(ConsentStandIn::Current().Status(), device::ConsentStatus::Obtained);
}

TEST_F(StartingUp, AFailingConsentServiceDoesNotHoldTheGameUp) {
  const struct {
    std::string failure;
    // How often the service is asked and how many errors are logged depends on where it fails: a
    // throwing update is asked for three times and logs one error, a failed update once and
    // silently, a failed form once with one error.
    std::size_t requests, errors;
  } cases[] = {{"UpdateThrows", 3, 1}, {"Update", 1, 0}, {"Form", 1, 1}};
  for (const auto& [failure, requests, errors] : cases) {
    SCOPED_TRACE(failure);
    options.settings = R"({"consentStandIn": {"status": "Required", "failure": ")" + failure + R"("}})";
    QuickStart(*this);
    EXPECT_TRUE(The<AdMobUMP>().IsHaveError());
    EXPECT_FALSE(The<AdMobUMP>().IsConsentInformationUpdated());
    EXPECT_THAT(ConsentStandIn::Current().Requests(), SizeIs(requests));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(errors), Each(HasSubstr("consent"))));
  }
}

TEST_F(StartingUp, EachStoreIsReportedByItsOwnNumber) {
  for (const auto& [platform, store] : {std::pair{"Amazon", "1"}, {"PlayMarket", "2"}, {"IOS", "3"}}) {
    options.settings = R"({"currentBuildPlatform": ")" + std::string(platform) + R"("})";
    // Without this, index 0 below could still be the report of the previous store.
    Server().ClearRequests();
    QuickStart(*this);
    WaitUntil("the report", [&] { return !Server().Requests("/controller/ApplicationStart").empty(); });
    EXPECT_THAT(Server().Requests("/controller/ApplicationStart")[0].body,
                HasSubstr(std::string("\"storeType\":") + store));
    // That store looks for the shipped dolls in folders of its own, which this build has not packed.
    if (std::string_view(platform) == "IOS") EXPECT_THAT(TakeErrors(), Each(HasSubstr("load fail")));
  }
}

}  // namespace
}  // namespace ribbon
