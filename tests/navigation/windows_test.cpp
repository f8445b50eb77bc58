/*
 * Opens the game's windows in a running game and checks their place, camera, wording and lasting
 * effects. Most layout checks repeat over languages or screen shapes; these are set in the options
 * before the game is started again, as a start is what applies them. Windows are opened either by
 * taps or directly through the PopUpManager, which also reaches those that play would seldom show.
 * Boxes are compared in world units, with y growing upwards, and the logged errors are taken where
 * a test expects some.
 */
#include "core/events/audio_events.h"
#include "core/events/localization_events.h"
#include "core/localization/languages.h"
#include "device/ads/test_ad_card.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/ui/canvas.h"
#include "navigation/screens/scene.h"
#include "navigation/settings/language_menu.h"
#include "navigation/windows/fail_connection_pop_up.h"
#include "navigation/windows/pop_up_manager.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

using namespace ribbon;
using namespace support;
using namespace testing;

namespace {

using engine::Ref;

class Windows : public Playing {
 protected:
  // Starts the game anew on each call, so it doubles as a restart: changed options apply, and what
  // the player saved before is read back.
  void OpenSettings(AgeStatus age = AgeStatus::More16) {
    QuickStart(*this, age);
    Tap("SettingsButton");
    Wait(0.2);
  }

  std::string TextOf(std::string_view path) { return Find(path).GetComponent<Text>()->GetText(); }
  // Gives the sprite's name, by which the tests tell a switch that is on from one that is off, or
  // an arrow's direction.
  std::string PictureOf(std::string_view path) {
    return Find(path).GetComponent<Image>()->GetSprite()->Name();
  }
};

TEST_F(Windows, ClosingOneThatDoesNotExistHarmsNothingAndANewOneGetsTheCamera) {
  QuickStart(*this);
  PopUpManager& windows = The<PopUpManager>();
  // In the first round the opening close finds no window at all; in the second it finds one that
  // has been opened and closed.
  for (int round = 0; round < 2; ++round) {
    windows.OnClosePopUp(PopUpName::AgeConfirm);
    windows.OnCallPopUp(PopUpName::AgeConfirm);
    // A second call for an open window must not build another, which the count of one below
    // confirms.
    windows.OnCallPopUp(PopUpName::AgeConfirm);
    ASSERT_THAT(FindAll("age"), SizeIs(1));
    EXPECT_EQ(Find("age").GetComponent<Canvas>()->GetCamera(), Camera::Main());
    windows.OnClosePopUp(PopUpName::AgeConfirm);
    Step();
    EXPECT_FALSE(IsShown("age"));
  }
  // A value that names no window the manager can open must end in one logged error and nothing
  // else.
  EventBus::Send(&IPopUpManager::OnCallPopUp, static_cast<PopUpName>(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OnCallPopUp")));
}

TEST_F(Windows, TheConnectionNoticeLeavesTheGameUsableFollowsThePlayerAndParks) {
  QuickStart(*this);
  PopUpManager& windows = The<PopUpManager>();
  windows.OnCallPopUp(PopUpName::FailConnection);
  // The same node is followed from the menu to the doll's screen, so the second call has to bring
  // this one along and not build a new notice.
  const Ref<Node> retry = &Find("fail_connection/Retry");
  OpenDoll(*this);
  windows.OnCallPopUp(PopUpName::FailConnection);
  EXPECT_TRUE(TryPlaceOf(*retry));
  windows.OnClosePopUp(PopUpName::FailConnection);
  Step(2);
  // Closed, the notice is moved beyond x 40 and not destroyed, so the reference remains valid.
  EXPECT_GT(retry->Position().x, 40);
}

// Its words were once 11 pixels high in three lines, and later 11 in Portuguese and 13 in German, against 16
// in English.
TEST_F(Windows, TheConnectionNoticeSpeaksAtOneSizeInEveryLanguageAndLeavesACloseButtonFree) {
  using enum device::SystemLanguage;
  for (const auto language : {English, Spanish, German, Portuguese, Russian, Japanese}) {
    SCOPED_TRACE(static_cast<int>(language));
    options.language = language;
    OpenSettings();
    The<PopUpManager>().OnCallPopUp(PopUpName::FailConnection);
    Step(2);
    const Text& message = *Find("fail_connection/Message").GetComponent<Text>();
    EXPECT_EQ(message.ShownLines().size(), 2u);
    // The size drawn equals the size set, so the text has not been shrunk to fit its two lines.
    EXPECT_EQ(message.ShownFontSize(), message.FontSize());
    // The height of one world unit in pixels, found by projecting two points one unit apart. Its
    // sign depends on which way the screen's y runs, hence the std::abs below.
    const float pixelsPerUnit = ToScreen(Vec2(0, 1)).y - ToScreen(Vec2(0, 0)).y;
    const float pixels = message.ShownFontSize() * std::abs(pixelsPerUnit) * message.node().WorldScale().y;
    EXPECT_GE(pixels, 19.5);

    const Rect panel = Find("fail_connection/Panel").WorldRect(), words = message.Bounds();
    // The notice ends to the left of the settings window's close button, so a player can still
    // shut that window.
    EXPECT_LE(panel.max.x, Find("Settings/Close").WorldRect().min.x);
    for (const char* part : {"fail_connection/Picture", "fail_connection/Retry"})
      EXPECT_FALSE(Find(part).WorldRect().Overlaps(words)) << part;
    EXPECT_TRUE(panel.Contains(words.min) && panel.Contains(words.max));
  }
}

// Long titles once ran on under the close button, which covered the end of their ribbon or touched their
// words.
TEST_F(Windows, TitlesEndBeforeTheCloseButtonInEveryLanguageAndStayCentredOnTheirRibbons) {
  using enum device::SystemLanguage;
  // Works on anything built with Panel/Title, its Label and Panel/Close, and so serves the
  // manager's windows and the ad card alike.
  const auto expectClear = [&](Node& window) {
    SCOPED_TRACE(window.Name());
    const Rect ribbon = window.Find("Panel/Title")->WorldRect();
    const Rect close = window.Find("Panel/Close")->WorldRect();
    const Text& label = *window.Find("Panel/Title/Label")->GetComponent<Text>();
    const Rect words = label.Bounds();
    // The end of its tail lies under the button; its band and its words end before it.
    EXPECT_LE(ribbon.max.x, close.Center().x + 0.01f);
    EXPECT_LT(words.max.x, close.min.x);
    EXPECT_NEAR(words.Center().x, ribbon.Center().x, 0.02f);
    // A title may be shrunk just when its ribbon has already grown as far as it can, to the middle
    // of the close button. Smaller words on a short ribbon would waste room.
    if (label.ShownFontSize() < label.FontSize()) EXPECT_NEAR(ribbon.max.x, close.Center().x, 0.01f);
  };
  const std::pair<PopUpName, const char*> windows[] = {{PopUpName::SettingsPopUp, "Settings"},
                                                       {PopUpName::StartOverPopUp, "start_over"},
                                                       {PopUpName::Contest, "contest"},
                                                       {PopUpName::ContestInfo, "contest_info"},
                                                       {PopUpName::ContestPrize, "contest_prize"},
                                                       {PopUpName::ChooseDoll, "choose_doll"},
                                                       {PopUpName::GiveReward, "give_reward"}};
  for (const auto language : {English, Spanish, German, Portuguese, Russian, Japanese}) {
    SCOPED_TRACE(static_cast<int>(language));
    options.language = language;
    QuickStart(*this);
    for (const auto& [name, window] : windows) {
      The<PopUpManager>().OnCallPopUp(name);
      // Lets the window finish moving in, since boxes measured on the way would not be its final
      // ones.
      Wait(1);
      expectClear(Find(window));
      The<PopUpManager>().OnClosePopUp(name);
      Wait(1);
    }
    // The ad card is not opened through the manager, so it is created under the root here and
    // destroyed by hand before the next language.
    const Ref<Node> ad = device::ShowTestAdCard("GoogleAdMob", &World::Current().Root(), [] {});
    Step(2);
    expectClear(*ad);
    ad->Destroy();
  }
  // Opening windows out of their usual place may log errors, which this test does not judge.
  TakeErrors();
}

TEST_F(Windows, ClosingOneThatWasNeverShownRunsItsOwnClose) {
  QuickStart(*this);
  // Every document that arrives closes the connection notice, which nobody has seen yet.
  const auto notices = World::Current().Root().GetComponentsInChildren<FailConnectionPopUp>();
  ASSERT_THAT(notices, SizeIs(1));
  EXPECT_GT(notices[0]->node().LocalPosition().x, 40) << "parked by its own close";
  EXPECT_FALSE(IsShown("fail_connection"));

  OpenDoll(*this);
  The<PopUpManager>().OnCallPopUp(PopUpName::FailConnection);
  EXPECT_TRUE(TryPlaceOf(Find("fail_connection/Retry")));
  // Opened from a doll's screen, the notice must be drawn by that scene's camera and not by the
  // menu's.
  EXPECT_EQ(Find("fail_connection").GetComponent<Canvas>()->GetCamera(),
            EventBus::Query(&ISceneController::CurrScene)->camera);
}

TEST_F(Windows, ThePrizeWindowDoesNotOutstayItsDoll) {
  QuickStart(*this);
  OpenDoll(*this);
  SkipToDressUp(*this);
  The<PopUpManager>().OnCallPopUp(PopUpName::ContestPrize);
  WaitFor("contest_prize/Close");
  // As a send from the photo screen does, past whatever window is open.
  EventBus::Query(&ISceneController::EnableStartScreen).Forget();
  WaitForHome(*this);
  // A different doll is opened, so a window left over from the first would show here.
  OpenDoll(*this, "zuri");
  SkipToDressUp(*this);
  EXPECT_FALSE(IsShown("contest_prize"));
}

TEST_F(Windows, SettingsApplyAtOnceAndForGood) {
  OpenSettings();
  EXPECT_EQ(TextOf("MusicLabel"), "Music on");
  Tap("Settings/Music");
  Tap("Settings/Sounds");
  Tap("Settings/Language");
  EXPECT_THAT(PictureOf("Settings/Arrow"), HasSubstr("up"));
  // Choosing a row also folds the list, which turns the arrow from up to down.
  Tap("Settings/Row 2");
  EXPECT_THAT(PictureOf("Settings/Arrow"), HasSubstr("down"));

  // The first round looks at the running game. OpenSettings at the end of it restarts the game, so
  // the second round can pass just on what was saved.
  for (const char* when : {"at once", "after a restart"}) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(EventBus::Query(&IAudioManger::isMusicOn));
    EXPECT_FALSE(EventBus::Query(&IAudioManger::isSoundsOn));
    EXPECT_THAT(PictureOf("Settings/Music"), HasSubstr("off"));
    // The label proves that the third row, German, was applied to the texts, while the caption
    // names the language in English.
    EXPECT_EQ(TextOf("SoundsLabel"), "Töne aus");
    EXPECT_EQ(TextOf("Caption/Label"), "German");
    Tap("Settings/Close");
    EXPECT_FALSE(IsShown("Settings/Close"));
    OpenSettings();
  }
}

TEST_F(Windows, TheOpenLanguageListStaysWithinTheWindowsFrameOnEveryShape) {
  // Heights of about 1.78, 2.22 and 1.33 times the width, so both a slender phone and a squat
  // tablet are covered.
  for (const Vec2i& size : {Vec2i(540, 960), {540, 1200}, {768, 1024}}) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
    options.screenSize = size;
    OpenSettings();
    Tap("Settings/Language");
    const Rect list = Find("Settings/List").WorldRect();
    const Rect panel = Find("Settings/Panel").WorldRect();
    // Clear of the frame's rim.
    const float rim = 0.03f * panel.Size().y;
    // The rim is taken from the panel's height for the sides as well. The top edge is left out, as
    // the list opens downwards.
    EXPECT_GT(list.min.y, panel.min.y + rim);
    EXPECT_GT(list.min.x, panel.min.x + rim);
    EXPECT_LT(list.max.x, panel.max.x - rim);
  }
}

// In Russian the consent pill, beneath a privacy link of two lines, once showed below the list.
TEST_F(Windows, TheOpenLanguageListCoversThePillsBeneathItInEveryLanguage) {
  using enum device::SystemLanguage;
  // The consent pill is offered where consent is required, and without it the lowest of the three
  // would not be there to measure.
  options.settings = R"({"consentStandIn": {"status": "Required"}})";
  for (const auto language : {English, Spanish, German, Portuguese, Russian, Japanese}) {
    SCOPED_TRACE(static_cast<int>(language));
    options.language = language;
    OpenSettings();
    Tap("Settings/Language");
    const Rect list = Find("Settings/List").WorldRect();
    // No pill may reach lower than the list's bottom edge, or it would peep out beneath it.
    for (const char* link : {"PrivacyLink", "TermsLink", "ConsentLink"})
      EXPECT_GE(Find(link).WorldRect().min.y, list.min.y) << link;
    // Growing upwards, they keep clear of the switches' words.
    EXPECT_LT(Find("PrivacyLink").WorldRect().max.y, Find("MusicLabel").GetComponent<Text>()->Bounds().min.y);
  }
}

TEST_F(Windows, ALanguageWithoutAFlagIsStillListed) {
  QuickStart(*this);
  // The entry is changed before the settings are opened, so that the list is built with it. Index
  // 1 is the one shown as Row 1.
  EventBus::Query(&ILocalizationManager::GetAllLanguages)->languages.at(1)->name = SystemLanguage::Basque;
  Tap("SettingsButton");
  Tap("Settings/Language");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Basque")));
  EXPECT_EQ(TextOf("Row 1/Label"), "Basque");
  EXPECT_FALSE(IsShown("Row 1/Icon"));
  // The next row still has its flag, so one failed picture does not cost the others theirs.
  EXPECT_TRUE(IsShown("Row 2/Icon"));
}

TEST_F(Windows, LinksOpenTheirPagesAndConsentIsOfferedOnlyWhereItApplies) {
  OpenSettings();
  EXPECT_FALSE(IsShown("ConsentLink"));
  Tap("PrivacyLink");
  Tap("TermsLink");
  EXPECT_THAT(openedUrls, ElementsAre(EndsWith("privacy.html"), EndsWith("terms.html")));

  options.settings = R"({"consentStandIn": {"status": "Required"}})";
  OpenSettings();
  Tap("ConsentLink");
  // Succeeds if the link really opened the form, which also closes it before the next start.
  Tap("ConsentForm/Refuse");

  options.settings = R"({"consentStandIn": {"status": "Required", "failure": "Form"}})";
  OpenSettings();
  // Drops what the start itself logged about the failing form, so that the one error below comes
  // from the link.
  TakeErrors();
  Tap("ConsentLink");
  Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error showing privacy options form with error: ")));

  options.settings = R"({"consentStandIn": {"status": "Required"}})";
  OpenSettings(AgeStatus::Under16);
  // Consent is required here too, so it is the age under 16 that takes the link away.
  EXPECT_FALSE(IsShown("ConsentLink"));
}

}  // namespace
