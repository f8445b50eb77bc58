/*
 * Checks how text is broken into lines, fitted to its box, given fonts and finally drawn, using
 * the shipped fonts. Layout is read straight from the component through ShownLines, ShownFontSize
 * and LocalBounds. Where a parent component takes part, a Step has to run before the result is
 * read. The drawing tests capture the screen instead and compare pixels, or measure the box that
 * one colour fills.
 */
#include "engine/draw/text.h"

#include "engine/base/errors.h"
#include "engine/draw/drawing_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Texts : public DrawingTest {
 protected:
  Texts() { SetResources(Bundle::FromFolder(RIBBON_CONTENT_DIR "/shipped/resources")); }

  // One of its units is one pixel.
  static Text& Label(Vec2 size, const std::string& fields) {
    // The fields are pasted in after a comma, so they must be JSON members without a comma at
    // either end. The size is set after building, and in these tests a side of 0 sets no limit.
    Node& node = Build(R"({"scale": 0.1, "components": {"Text": {"fontSize": 20, )" + fields + "}}}");
    node.SetSize(size);
    return *node.GetComponent<Text>();
  }

  // The box around the screen's pixels of one colour.
  static PixelRect Ink(Pixel color) {
    const auto screen = Screen::Capture();
    PixelRect box;
    for (int y = 0; y < screen->Height(); ++y) {
      for (int x = 0; x < screen->Width(); ++x) {
        // Only exact matches count, so blended edge pixels are left out. The upper corner is
        // exclusive: a single pixel at 3 gives a box from 3 to 4.
        if (screen->GetPixel(x, y) == color) box = box.Union({{x, y}, {x + 1, y + 1}});
      }
    }
    return box;
  }
};

TEST_F(Texts, WrapAtSpacesAndBetweenJapaneseLetters) {
  EXPECT_THAT(Label({130, 0}, R"("text": "Выбери куклу\nto go on")").ShownLines(),
              ElementsAre("Выбери", "куклу", "to go on"));
  // Four letters would fit, but then the full stop would begin the second line, so the letter
  // before it moves down as well.
  EXPECT_THAT(Label({85, 0}, R"("text": "ようこそ。リボン")").ShownLines(),
              ElementsAre("ようこ", "そ。リボ", "ン"));
}

// Each Japanese letter is 20 wide, so a line of 85 holds four.
TEST_F(Texts, BreakJapaneseWhereTheTranslationMarksAndTheLanguageAllows) {
  const struct {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"しゃしんを\u200bギャラリーに\u200bほぞん\u200bしました！",
       130,
       {"しゃしんを", "ギャラリーに", "ほぞん", "しました！"}},
      {"ほんとうは、\u200bここに", 0, {"ほんとうは、ここに"}},
      {"ファッションウィーク\u200bです", 85, {"ファッ", "ション", "ウィーク", "です"}},
      {"ファッションウィーク", 85, {"ファッ", "ション", "ウィーク"}},
      {"あいう「えお」", 85, {"あいう", "「えお」"}},
  };
  for (const auto& [text, width, lines] : cases) {
    // With shrinking on, a long phrase could get smaller letters instead of more lines, and the
    // widths in the table would no longer hold.
    const std::string fields = R"("shrinkToFit": false, "text": ")" + std::string(text) + '"';
    EXPECT_EQ(Label({width, 0}, fields).ShownLines(), lines) << text;
  }
}

// The Japanese font has one thin weight, which its headers thicken as much as the others' bold is.
TEST_F(Texts, JapaneseHeadersAreAsHeavyAsTheOthers) {
  const auto ink = [](const char* font, std::u32string_view letters) {
    const Font::Strip strip = Resources().Load<Font>(font)->Rasterize(letters, 40);
    double sum = 0;
    for (const Pixel& pixel : strip.pixels.pixels) sum += pixel.a;
    // Dividing by the advance gives ink per unit of width, so words of different lengths and
    // scripts can be compared.
    return sum / strip.advance;
  };
  const double latin = ink("fonts/header", U"Welcome") / ink("fonts/text", U"Welcome");
  EXPECT_GT(ink("fonts/japanese_header", U"ようこそ") / ink("fonts/japanese", U"ようこそ"), latin);
}

// Its file takes megabytes, and both weights are loaded at every start.
TEST_F(Texts, TheJapaneseHeaderFontKeepsTheFaceWhoseFileItShares) {
  const auto header = Resources().Load<Font>("fonts/japanese_header");
  // The loaded pointer ends with this statement, so the weak one stays valid only if something
  // else owns the face. The header must stay in scope until the check.
  const std::weak_ptr<Font> face = Resources().Load<Font>("fonts/japanese");
  EXPECT_FALSE(face.expired());
}

// Its own Latin letters are plain and of one width, as on a typewriter.
TEST_F(Texts, JapaneseSetsLatinInTheGamesLatinFonts) {
  for (const auto& [japanese, latin] :
       {std::pair{"fonts/japanese", "fonts/text"}, std::pair{"fonts/japanese_header", "fonts/header"}}) {
    SCOPED_TRACE(japanese);
    const FontChain chain(Resources().Load<Font>(japanese));
    // The loop over a literal also meets its closing zero, which the condition skips. Digits, the
    // question mark and accented letters count as Latin here, while the full-width exclamation
    // mark below stays Japanese.
    for (const char32_t letter : U"Eng9?é")
      if (letter) EXPECT_EQ(chain.For(letter), Resources().Load<Font>(latin).get());
    for (const char32_t letter : U"ようこそ設定！") {
      if (letter) EXPECT_EQ(chain.For(letter), Resources().Load<Font>(japanese).get());
    }
  }
  EXPECT_EQ(FontChain(Resources().Load<Font>("fonts/text")).For(U'E'),
            Resources().Load<Font>("fonts/text").get());
}

TEST_F(Texts, ShrinkRatherThanCutAWordOrOverflow) {
  // A single word has no place to break, so its size goes down until it fills the width, ending
  // between 94 and 100.
  const Text& word = Label({100, 100}, R"("text": "Einstellungen")");
  EXPECT_THAT(word.ShownLines(), ElementsAre("Einstellungen"));
  EXPECT_THAT(word.LocalBounds().Size().x, ::testing::FloatNear(97, 3));
  const Text& paragraph = Label({100, 40}, R"("text": "one two three four five six seven")");
  EXPECT_LE(paragraph.LocalBounds().Size().y, 40);
  EXPECT_LT(paragraph.ShownFontSize(), 20);
  EXPECT_EQ(Label({100, 40}, R"("text": "one")").ShownFontSize(), 20);
}

TEST_F(Texts, InARowShareTheSizeOfTheOneThatShrinksMost) {
  // The third text is the longest but inactive. It must not count, or the first could not return
  // to 20 once the second has become short.
  Node& row = Build(R"({"scale": 0.1, "components": {"TextSizeGroup": {}}, "children": [
      {"size": [100, 30], "components": {"Text": {"fontSize": 20, "text": "Weiter"}}},
      {"size": [100, 30], "components": {"Text": {"fontSize": 20, "text": "Wettbewerbsregeln"}}},
      {"size": [100, 30], "active": false, "components": {"Text": {"fontSize": 20, "text": "Teilnahmebedingungen"}}}]})");
  Step();
  const std::vector<Ref<Text>> texts = row.GetComponentsInChildren<Text>();
  EXPECT_LT(texts[1]->ShownFontSize(), 19);
  EXPECT_EQ(texts[0]->ShownFontSize(), texts[1]->ShownFontSize());
  // The fitted size is what the text would take by itself, before the group lowers the shown one.
  EXPECT_EQ(texts[0]->FittedFontSize(), 20);

  texts[1]->SetText("Los");
  Step();
  EXPECT_EQ(texts[0]->ShownFontSize(), 20);
}

TEST_F(Texts, GrowTheirFramesWithinBoundsRatherThanShrink) {
  // The label is stretched over the ribbon less 20, which matches the padding. The built width of
  // 100 is the lower bound, to which a short title returns, and 250 is the upper one, past which
  // the text has to shrink after all.
  Node& ribbon = Build(R"({"scale": 0.1, "size": [100, 40],
      "components": {"FitToText": {"text": "Label", "padding": 20, "maxSize": 250}},
      "children": [{"name": "Label", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, 0],
                    "components": {"Text": {"fontSize": 20, "wrap": false, "text": "Wettbewerbsregeln"}}}]})");
  Text& title = *ribbon.GetComponentInChildren<Text>();
  Step();
  EXPECT_EQ(title.ShownFontSize(), 20);
  EXPECT_NEAR(ribbon.Size().x, title.LocalBounds().Size().x + 20, 0.5);
  title.SetText("Hallo");
  Step();
  EXPECT_EQ(ribbon.Size().x, 100);
  title.SetText("Teilnahmebedingungen und Wettbewerbsregeln");
  Step();
  EXPECT_EQ(ribbon.Size().x, 250);
  EXPECT_LT(title.ShownFontSize(), 20);

  Node& pill = Build(R"({"scale": 0.1, "size": [300, 40],
      "components": {"FitToText": {"text": "Label", "axis": "Vertical", "padding": 16}},
      "children": [{"name": "Label", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-10, -10],
                    "components": {"Text": {"fontSize": 20, "text": "Политика конфиденциальности"}}}]})");
  const Text& label = *pill.GetComponentInChildren<Text>();
  Step();
  EXPECT_THAT(label.ShownLines(), ElementsAre("Политика", "конфиденциальности"));
  EXPECT_EQ(label.ShownFontSize(), 20);
  EXPECT_NEAR(pill.Size().y, label.LocalBounds().Size().y + 16, 0.5);
}

TEST_F(Texts, AreDrawnAlignedAndOutlined) {
  Text& text = Label({160, 160}, R"("text": "HH", "color": "#ff0000")");
  text.SetFontSize(50);
  // The box of 160 is centred on a screen of 200, so it runs from 20 to 180 with its middle at
  // 100.
  const PixelRect centred = Ink(kRed);
  EXPECT_NEAR((centred.min.x + centred.max.x) / 2, 100, 2);
  EXPECT_NEAR((centred.min.y + centred.max.y) / 2, 100, 2);

  text.SetOutline(4, {0, 0, 1});
  // The outline lies outside the letters and must not cover or move their fill.
  EXPECT_EQ(Ink(kRed), centred);
  EXPECT_NEAR(Ink(kBlue).min.x, centred.min.x - 4, 1);

  text.SetAlignment(TextAlignment::TopRight);
  EXPECT_NEAR(Ink(kRed).max.x, 175, 5);
  EXPECT_NEAR(Ink(kRed).max.y, 175, 5);
}

TEST_F(Texts, AreAsSharpAfterGrowingAsIfTheyNeverHad) {
  Text& text = Label({}, R"("text": "Ribbon")");
  const std::vector<Pixel> before = Screen::Capture()->GetPixels();
  for (int frame = 1; frame <= 12; ++frame) {
    // The scale climbs from 0.01 to 0.1, the one Label builds with, in ten frames. It then rests
    // for two, so the last capture shows the same size as the first.
    text.node().SetLocalScale(std::min(frame, 10) / 100.f);
    Step();
    Screen::DrawFrame();
  }
  EXPECT_TRUE(Screen::Capture()->GetPixels() == before);
}

TEST_F(Texts, TakeAnyBytesAtAnySize) {
  Text& text = Label({}, R"("outlineWidth": 1e9)");
  // The length is given because the zero byte inside would otherwise end the string. The five
  // bytes between the letters come out as three question marks.
  text.SetText(std::string("a\xff\xc3\0\xe3\x81z", 7));
  EXPECT_THAT(text.ShownLines(), ElementsAre("a???z"));
  // Nothing is compared for the huge size and the long text; drawing them just has to come back
  // without a crash or an exception.
  text.SetFontSize(1e30f);
  Screen::DrawFrame();
  text.SetText(std::string(100'000, 'W'));
  Screen::DrawFrame();
  EXPECT_THROW(Font("not a font", "bad.ttf"), FormatError);
}

}  // namespace
}  // namespace engine
