/*
 * Checks which language is chosen at startup and what a change of language reaches: labels and
 * their fonts, dolls, the title, windows and notifications. Start builds a manager over four small
 * tables, and the tests swap by a language's position in its list. NamedDoll and Listeners write
 * into one journal, so the order of a swap can be compared. The last tests turn to the on/off
 * label, to the translation of a table from a file of lines, and to the languages that the game
 * itself ships.
 */
#include "core/events/mainmenu_events.h"
#include "core/events/services_events.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_texts.h"
#include "core/saved/game_data_manager.h"
#include "core_scene_test.h"
#include "engine/base/files.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace ribbon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Notes the language it is told. Without a journal it throws instead, and so plays the doll whose
// failure must not stop the swap.
struct NamedDoll : Doll, IDollInMainMenu {
  void SetLocalizationName(SystemLanguage language) override {
    if (!journal) throw ArgumentError("nameless");
    journal->push_back("doll " + std::string(EnumName(language)));
  }
  const std::string& uniqueName() const override { return node().Name(); }
  void SetUniqueName(std::string) override {}
  int LocalId() const override { return 0; }
  void SetLocalId(int) override {}
  std::string CurrentName() const override { return {}; }
  void EnableDisableAnim() override {}

  Journal* journal = nullptr;
};

// Everybody else who hears of a change of language.
struct Listeners : IGettingEventThenLanguageChanged,
                   ICreatedDollsList,
                   IDollNameTitle,
                   INotificationsManager {
  // Both a window and the notifications are told through this.
  void OnChangeLanguage() override { journal.push_back("changed"); }
  void OnLanguageSwap(std::shared_ptr<Font> font) override {
    journal.push_back("title");
    // Kept so that a test can compare the title's font with the one loaded from the resources.
    titleFont = font;
  }
  const std::vector<Ref<IDollInMainMenu>>& DollsInMainMenu() const override { return dolls; }

  std::list<Ref<IDollInMainMenu>>& DollsLinkedList() override { throw NotImplementedError(); }
  void SetData(Ref<ICreatedDollsController>) override {}
  void AddCreatedDollElement(Ref<IDollInMainMenu>) override {}
  Task<> SwapFromLoadToDoll(std::string, Ref<IDollScaleSwapper>) override { return {}; }
  void OnMainDollSwap(const std::string&) override {}
  void OnDownloadNotificationConfig(std::shared_ptr<NotificationsConfig>) override {}
  void OnDownloadImages() override {}
  bool isInicialised() const override { return true; }

  Journal journal;
  std::shared_ptr<Font> titleFont;
  std::vector<Ref<IDollInMainMenu>> dolls;
};

class LocalizationTest : public CoreSceneTest {
 protected:
  // The values are positions in the language list that Start writes out, so both must keep the
  // same order; kBroken is the Russian entry.
  enum Index { kGerman, kEnglish, kJapanese, kBroken };

  // German lacks a text, Japanese a font, and the last table has a key twice.
  void Start() {
    Restart();
    const auto tables = Bundle::FromEntries(
        "tables", {{"de.txt", R"([{"key": "yes", "text": "ja"}])"},
                   {"en.txt", R"([{"key": "yes", "text": "yes!"}, {"key": "no", "text": "no!"}])"},
                   {"ja.txt", R"([{"key": "yes", "text": "hai"}, {"key": "no", "text": "iie"}])"},
                   {"ru.txt", R"([{"key": "yes", "text": "da"}, {"key": "yes", "text": "da"}])"}});
    // A font entry without a textType serves headers, and type 1 serves default text. Japanese has
    // the first kind alone, so a default text label finds no font there.
    const std::string manager = R"({"components": {"LocalizationManager": {"languages": {"languages": [
      {"name": "German", "translate": "de", "fonts": [{"font": "fonts/header"}, {"textType": 1, "font": "fonts/text"}]},
      {"name": "English", "translate": "en", "fonts": [{"font": "fonts/header"}, {"textType": 1, "font": "fonts/text"}]},
      {"name": "Japanese", "translate": "ja", "fonts": [{"font": "fonts/japanese"}]},
      {"name": "Russian", "translate": "ru"}]}}}})";
    localization =
        Template(tables, "manager", manager).Instantiate(nullptr).GetComponent<LocalizationManager>();
    listeners.Subscribe();
  }

  // The key and the type are pasted into the JSON as they are, so neither may contain a quote.
  static Ref<Text> Label(const std::string& key, const std::string& type = "Header") {
    return Create(R"({"components": {"Text": {}, "TMPProWithTextAndFont": {"key": ")" + key +
                  R"(", "textType": ")" + type + "\"}}}")
        .GetComponent<Text>();
  }

  Ref<LocalizationManager> localization;
  Listeners listeners;
};

TEST_F(LocalizationTest, TheSavedLanguageWinsOverTheDevicesAndEnglishIsTheLastResort) {
  using enum SystemLanguage;
  struct Case {
    std::optional<int> saved;
    SystemLanguage device, expected;
  };
  // The cases without a saved index come first, because a saved one stays in the preferences for
  // the following rounds. Thai is not in the list and gives English. A saved index outside the
  // list, 99 or -1, also gives English, even where the device's own language is available.
  for (const Case& each :
       {Case{{}, Japanese, Japanese}, Case{{}, Thai, English}, Case{kGerman, Japanese, German},
        Case{99, Japanese, English}, Case{-1, German, English}}) {
    if (each.saved) GameDataManager::SaveNewLanguageIndex(*each.saved);
    deviceOptions.language = each.device;
    Start();
    EXPECT_EQ(localization->CurrLanguage()->name, each.expected);
    // Choosing a language at startup does not save it, so a player who has not picked one goes on
    // following the device.
    EXPECT_EQ(GameDataManager::CheckLanguages(), each.saved);
  }
}

TEST_F(LocalizationTest, TextsFollowTheLanguageWhileTheyAreShown) {
  Start();
  const Ref<Text> shown = Label("yes"), hidden = Label("no"), gone = Label("yes");
  // This label has no key, so its text "no" serves as the key and becomes "no!".
  const auto typed =
      Create(R"({"components": {"TMPProWithTextAndFont": {"textType": "Header"}, "Text": {"text": "no"}}})")
          .GetComponent<Text>();
  // This label follows the language with its font alone, and its 42 stays untranslated.
  const auto own =
      Create(R"({"components": {"Text": {"text": "42"}, "TMPProWithFont": {"textType": "Header"}}})")
          .GetComponent<Text>();
  Step(2);
  EXPECT_EQ(shown->GetText() + typed->GetText(), "yes!no!");
  EXPECT_EQ(listeners.titleFont, Resources().Load<Font>("fonts/header"));

  hidden->node().SetActive(false);
  Step(2);
  gone->node().Destroy();
  Step();
  localization->OnSwapLanguage(kJapanese);
  // The shown label turns to "hai", the hidden one keeps its English "no!" and 42 remains. The
  // destroyed label must not disturb the swap.
  EXPECT_EQ(shown->GetText() + hidden->GetText() + own->GetText(), "haino!42");
  EXPECT_EQ(own->GetFont(), Resources().Load<Font>("fonts/japanese"));
  EXPECT_EQ(listeners.titleFont, own->GetFont());

  hidden->node().SetActive(true);
  Step(2);
  // The hidden label missed the swap and catches up once it is shown again.
  EXPECT_EQ(hidden->GetText(), "iie");
}

TEST_F(LocalizationTest, ASwapReachesEveryoneInOrderWhateverIsMissing) {
  Start();
  const Ref<Text> untranslated = Label("no"), plain = Label("yes", "DefaultText"), last = Label("yes");
  // The failing doll comes first, so the second is reached only if the error is caught for one
  // doll at a time.
  for (Journal* journal : {static_cast<Journal*>(nullptr), &listeners.journal}) {
    NamedDoll& doll = Node::Create("Doll").AddComponent<NamedDoll>();
    doll.journal = journal;
    listeners.dolls.push_back(&doll);
  }
  listeners.SubscribeOnLanguageChange();
  Step(2);

  // Drops what was noted while the first language was being set.
  listeners.journal.clear();
  localization->OnSwapLanguage(kGerman);
  // The same method answers for a window and for the notifications, so "changed" stands both
  // before and after the doll and the title.
  EXPECT_THAT(listeners.journal, ElementsAre("changed", "doll German", "title", "changed"));
  // German has no text for "no", so that label keeps its English one and the missing key is
  // logged, while the label behind it is still translated.
  EXPECT_EQ(untranslated->GetText() + last->GetText(), "no!ja");
  EXPECT_THAT(TakeErrors(), ElementsAre("ArgumentError: no", HasSubstr("nameless")));

  localization->OnSwapLanguage(kJapanese);
  // Japanese has no font for the plain label, which therefore keeps its German "ja" as well,
  // instead of showing the new text in an unsuitable font.
  EXPECT_EQ(plain->GetText() + last->GetText(), "jahai");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("font"), HasSubstr("nameless")));
}

TEST_F(LocalizationTest, ALanguageThatCannotBeSetChangesNothing) {
  Start();
  // The key that occurs twice makes the table fail, and 4 lies just past the last position. Both
  // must be found out before the current language and its texts are given up.
  EXPECT_THROW(localization->OnSwapLanguage(kBroken), ArgumentError);
  EXPECT_THROW(localization->OnSwapLanguage(4), OutOfRangeError);
  EXPECT_EQ(localization->CurrLanguage()->name, SystemLanguage::English);
  EXPECT_EQ(localization->GetText("yes"), "yes!");
}

TEST_F(LocalizationTest, ASwitchKeepsBothLabelsAndShowsNeither) {
  Start();
  const auto label = Create(R"({"components": {"Text": {}, "TMPProWithFontOnOff": {}}})")
                         .GetComponent<TMPProWithFontOnOff>();
  // The two halves are split at "||" and held for later, and the text field itself stays empty.
  // Text without the separator is refused.
  label->SetText("on||off");
  EXPECT_EQ(label->TextOn() + "/" + label->TextOff(), "on/off");
  EXPECT_THAT(label->TextField()->GetText(), IsEmpty());
  EXPECT_THROW(label->SetText("on"), ArgumentError);
}

TEST_F(LocalizationTest, TranslatedLinesReplaceTheTextsInOrder) {
  const std::string lines = dataFolder.PathOf("forLoad.json"), output = dataFolder.PathOf("out.json");
  // One line stands against two texts: the first is replaced without its line ending, and the
  // second, for which there is no line, stays "two".
  WriteFile(lines, "uno\r\n");
  TranslateSerialization().TranslateFromTranslationTableInJson(
      {"table", R"([{"key":"1","text":"one"},{"key":"2","text":"two"}])"}, lines, output);
  EXPECT_EQ(ReadFile(output), R"([{"key":"1","text":"uno"},{"key":"2","text":"two"}])");
}

TEST_F(LocalizationTest, EachOfTheGamesLanguagesHasATableFontsAndAFlag) {
  // Loads the game's real core screen in place of the small tables, so a shipped language that
  // lacks a readable table, one of the two fonts or a flag fails here by name.
  StartCore();
  const auto all = EventBus::Query(&ILocalizationManager::GetAllLanguages);
  ASSERT_EQ(all->languages.size(), 6u);
  for (const auto& language : all->languages) {
    SCOPED_TRACE(EnumName(language->name));
    EXPECT_NO_THROW(TranslateSerialization().Serialize(*language->translate));
    EXPECT_TRUE(language->FontFor(TextType::Header) && language->FontFor(TextType::DefaultText));
    EXPECT_TRUE(all->flags->GetSprite(EnumName(language->name)));
  }
}

}  // namespace
}  // namespace ribbon
