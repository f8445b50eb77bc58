/*
 * Moves the palette's sliders and checks which colours arrive, both in the tints of the skeleton's
 * slots and in the pixels of the screen. The sliders act on the current zone, which is the first
 * one until a zone button is tapped, and the colour stays with the worn item. Comparing pictures
 * needs a scene that stands still, so the animation is stopped and whatever moves by itself is
 * hidden while a picture is taken.
 */
#include "dressing.h"
#include "engine/draw/screen.h"
#include "engine/draw/texture.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;

namespace {

using engine::Ref;

auto IsAbout(Color color) {
  // A channel may be off by 0.02, about 5 steps of 255, but alpha has to be exactly 1.
  return FieldsAre(FloatNear(color.r, 0.02f), FloatNear(color.g, 0.02f), FloatNear(color.b, 0.02f), 1);
}

struct Palette : Dressing {
  void OpenAtDresses() {
    Open();
    GoToCategory(*this, Category::dress);
    ASSERT_TRUE(AreSlidersOpen());
  }

  // Without the sliders and the drifting particles, which change by themselves.
  std::vector<Pixel> Picture() {
    // The nodes are looked up before the first of them is hidden, and the same references switch
    // them on again.
    const Ref<Node> restless[] = {&Find("LeftSliders"), &Find("RightSliders"), &Find("DressUpParticles"),
                                  &Find("DressUpTopButtons")};
    for (const Ref<Node>& node : restless) node->SetActive(false);
    std::vector<Pixel> pixels = Screen::Capture()->GetPixels();
    for (const Ref<Node>& node : restless) node->SetActive(true);
    return pixels;
  }

  std::vector<Pixel> PictureWithDressZoneIn(int zone, Color tint) {
    // One colour is remembered for the whole zone and given back to every slot of it, so its slots
    // must share a tint when this is called.
    const Color before = ZoneColor(Category::dress, zone);
    const auto paint = [&](Color color) {
      for (const std::string& name : ShownSlots("dress_")) {
        if (name.ends_with("_" + std::to_string(zone))) DollSkeleton().FindSlot(name)->SetColor(color);
      }
    };
    paint(tint);
    std::vector<Pixel> pixels = Picture();
    paint(before);
    return pixels;
  }
};

TEST_F(Palette, ADragChangesThePixelsOfItsZoneAndNoOthers) {
  OpenAtDresses();
  Tap("Zone2/ZoneButton");
  Wait(0.5);
  // Without this the doll would move between the pictures, and pixels would change that no slider
  // has touched.
  DollSkeleton().ClearTrack();
  const auto before = Picture();
  const auto black = PictureWithDressZoneIn(2, {0, 0, 0, 1}), white = PictureWithDressZoneIn(2, {1, 1, 1, 1});
  DragSlider(*this, "ValueSlider", 0.7f);
  const auto after = Picture();

  int zone = 0, changedInZone = 0, changedElsewhere = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // A pixel that differs between the black and the white dress lets the zone through, even if
    // partly, as at a soft edge.
    const bool isInZone = black[i] != white[i];
    zone += isInZone;
    if (before[i] != after[i]) ++(isInZone ? changedInZone : changedElsewhere);
  }
  // A zone that is hidden or empty would make the next check nearly meaningless, so it must cover
  // a fair number of pixels.
  EXPECT_GT(zone, 500);
  EXPECT_GT(changedInZone, 0.9 * zone);
  EXPECT_EQ(changedElsewhere, 0);
}

TEST_F(Palette, AWornItemKeepsItsColourUntilItIsPutOnAgain) {
  OpenAtDresses();
  const int dress = Worn(Category::dress);
  const Color preset = ZoneColor(Category::dress, 1), green{0, 0.75f, 0, 1};
  // Hue and value run against the slider: 2/3 gives hue 1 - 2/3 = 1/3, which is green, and a tap a
  // quarter of the way up gives value 0.75. The saturation drag goes past the end of the bar and
  // stops at full.
  DragSlider(*this, "HueSlider", 2.f / 3);
  DragSlider(*this, "SaturationSlider", 1.2f);
  const Rect bar = Find("ValueSlider").GetComponent<BoxCollider2D>()->Bounds();
  TapAt(ToScreen(bar.min + bar.Size() * Vec2(0.5f, 0.25f)));
  EXPECT_THAT(ZoneColor(Category::dress, 1), IsAbout(green));

  GoToCategory(*this, Category::shoes);
  GoToCategory(*this, Category::dress);
  EXPECT_THAT(ZoneColor(Category::dress, 1), IsAbout(green));
  // The handle is set from the item's colour when the page opens: value 0.75 puts it a quarter of
  // the way up.
  EXPECT_NEAR(Find("ValueSlider/Handle").Position().y, bar.min.y + bar.Size().y / 4, 0.1);

  // The first tap takes the dress off and the second puts it on again, which brings back the
  // presets.
  TapThumbnail(*this, dress);
  TapThumbnail(*this, dress);
  EXPECT_THAT(ZoneColor(Category::dress, 1), IsAbout(preset));
}

TEST_F(Palette, OnceClosedItOpensOnlyByItsOwnButton) {
  OpenAtDresses();
  playedSounds.clear();
  Tap("ClosePalette");
  EXPECT_FALSE(AreSlidersOpen());
  EXPECT_THAT(playedSounds, Contains(HasSubstr("swing")).Times(1));
  TapThumbnail(*this, 2);
  EXPECT_FALSE(AreSlidersOpen());
  EXPECT_THAT(ZoneColor(Category::dress, 1),
              IsAbout(Doll()
                          .dependencies.colorsForItems->GetPreviewColorsItem(Category::dress, 2, true)
                          ->at(0)
                          .GetColorInRGB()));
  // The button works as a switch, and the loop ends with the palette open, so the eye page below
  // has something to close.
  for (const bool isOpen : {true, false, true}) {
    TapPaletteButton(2);
    EXPECT_EQ(AreSlidersOpen(), isOpen);
  }
  GoToCategory(*this, Category::eye);
  EXPECT_FALSE(AreSlidersOpen()) << "eyes have no zones";
  EXPECT_FALSE(IsShown("ZoneButton"));
  EXPECT_FALSE(IsShown("PaletteButton"));
}

TEST_F(Palette, AZoneWithoutASlotOrAPresetIsLoggedAndSkipped) {
  Open();
  const auto dress = Doll().GetActiveItem(Category::dress);
  ASSERT_EQ(dress->CountColors, 3);
  const Color first = ZoneColor(Category::dress, 1), third = ZoneColor(Category::dress, 3);
  // The worn item is changed before its page opens, because the zones are looked through then.
  // Zone 2 loses its slots, and zone 1 keeps its slots but loses their colour.
  std::erase_if(dress->SlotsList, [](const auto& entry) { return entry.NumberColor == 2; });
  for (SkeletonSlotWithColorData& entry : dress->SlotsList) {
    if (entry.NumberColor == 1) entry.Color = nullptr;
  }
  GoToCategory(*this, Category::dress);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("zone 1"), HasSubstr("zone 2")));
  for (const char* zone : {"Zone1/ZoneButton", "Zone2/ZoneButton"}) {
    Tap(zone);
    DragSlider(*this, "ValueSlider", 1);
  }
  EXPECT_EQ(ZoneColor(Category::dress, 1), first);
  // The drags made for the two broken zones must not land on the one that works.
  EXPECT_THAT(ZoneColor(Category::dress, 3), IsAbout(third));
  Tap("Zone3/ZoneButton");
  DragSlider(*this, "ValueSlider", 1);
  EXPECT_THAT(ZoneColor(Category::dress, 3), IsAbout({0, 0, 0, 1}));
}

TEST_F(Palette, TheCurrentZoneEndsWithItsPetOrDoll) {
  Open();
  TapThumbnail(*this, 1);
  ASSERT_TRUE(AreSlidersOpen());
  // Behind the list's back, so that the sliders stay within reach.
  EventBus::Send(&IPetsController::RemovePet);
  // With the pet gone there is no zone to paint, and a drag must pass without an error.
  DragSlider(*this, "HueSlider", 0.3f);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  GoToCategory(*this, Category::dress);
  GoHome(*this);
  Open("zuri");
  EXPECT_FALSE(AreSlidersOpen());
  // The event is sent with the palette closed and another doll on stage. A zone kept from the last
  // doll would be painted here after its slots are gone.
  EventBus::Send(&IColorSetter::OnValueSliderChanged);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
