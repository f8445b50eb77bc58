/*
 * Spoils small, valid content in one way after another and checks that the packer reports each
 * fault with the file to blame and a reason. Problems are collected in the result of PackIt
 * instead of being thrown, so several can be found at once. The sound measures are also tested on
 * their own, with signals whose levels can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "packer/sound/measures.h"
#include "small_content.h"

namespace packer {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// One replacement of text in one file, and the report it must lead to.
struct Fault {
  std::string file, from, to;
  std::string reason;
  // Defaults to the edited file, which works because file is declared first and so is set by then.
  // A row names another where the fault comes to light elsewhere, as when a change to the rig
  // makes body.svg unreadable.
  std::string blamed = file;
};

TEST_F(SmallContent, RefusesWhatWouldFailInPlay) {
  const std::string doll = "dolls/ada/doll.json", gown = "wardrobe/dress/gown.svg",
                    rig = "dolls/shared/rig.json";
  const std::string texts = "translations/all.json", sound = "resources/sounds/button.sound.json";
  // Each row needs its text to occur in the file as it stands. Removing the second colour, for
  // example, leaves two zones and one colour. In the row on the peak, the level leaps from 0.05 to
  // 1 and back between 0.3 and 0.30025, too briefly to count as much in loudness as in peak.
  const Fault faults[] = {
      {doll, R"([["dress"]])", R"([["scarf"]])", "would not parse"},
      {rig, R"("lids")", R"("left_arm")", "does not parse", "body.svg"},
      {"dolls/ada/wardrobe/dress/own.svg", "white", "none", "no thumbnail"},
      {gown, " #0000ff", "", "2 colour zones but 1 colours"},
      {gown, R"(data-zone="2")", R"(data-zone="3")", "gap in the zone numbers"},
      {gown, "head", "tail", "no bone \"tail\""},
      {gown, "back", "middle", "no layer \"middle\""},
      {gown, "</svg>", "", "malformed XML"},
      {"dolls/shared/categories.json", R"(["dress"])", "[]", "conflict entry"},
      {doll, R"([["dress"]])", R"([["dress"],[]])", "page 2 must have one to three"},
      {doll, R"([["dress"]])", R"([["dress","top","hat","bag"]])", "page 1 must have one to three"},
      {doll, R"(:"gown")", R"(:"robe")", "which her pages lack"},
      {doll, "park", "moon", "the background \"moon\" is missing"},
      {doll, "dust", "snow", "the particle effect \"snow\" is missing"},
      {rig, "happy_up", "sad", "the animation \"happy_up\" is missing"},
      {"pets/cat_1/pet.rig.json", "idle1", "idle", "the animation \"idle1\" is missing"},
      {"bundles/particle/dust/dust.template.json", "{}", R"({"clip": "sounds/moo"})",
       "\"sounds/moo\" is missing"},
      {"bundles/particle/dust/dust.template.json", "{}", R"({"text": "key.moo"})", "\"key.moo\" is missing"},
      {"dolls/shared/dressup/doll.template.json", "${order}", "${height}", "nothing is known for ${height}"},
      {texts, "key.music", "key.tune", "\"key.music\" is missing", "translations"},
      {texts, R"("de")", R"("fr")", "no German text"},
      {texts, R"("ru":"text")", R"("ru":"ミ")", "the Russian font lacks \"ミ\""},
      {sound, "[0, 0]", "[0, 1]", "starts with a click"},
      {sound, "{", R"({"loudness": -10, )", "its loudness is -10.0 dB"},
      {sound, "[0.1, 1], [0.3, 0]", "[0.1, 0.05], [0.3, 0.05], [0.300125, 1], [0.30025, 0.05], [0.5, 0]",
       "its peak is"},
      {sound, "{", R"({"loop": 2, )", "jumps by"},
  };
  // The untouched content must pack without a problem, or a report found below might have nothing
  // to do with its fault.
  ASSERT_THAT(PackIt().problems, IsEmpty());
  for (const Fault& fault : faults) {
    const std::string original = ReadFile(folder_ / "assets" / fault.file);
    Edit(fault.file, fault.from, fault.to);
    // Other problems may come along with the expected one, but a single message must hold both the
    // blamed file and the reason.
    EXPECT_THAT(PackIt().problems, Contains(AllOf(HasSubstr(fault.blamed + ": "), HasSubstr(fault.reason))));
    // Restores the file so that faults do not add up from row to row.
    Write(fault.file, original);
  }
}

TEST_F(SmallContent, RefusesAGapInThePetsAndADownloadThatAShippedDollNeeds) {
  // Renaming the first pet leaves number 1 empty, which is the gap. The next line moves the
  // background of a shipped doll to the server, and one packing must report both.
  std::filesystem::rename(folder_ / "assets/pets/cat_1", folder_ / "assets/pets/cat_2");
  Write("bundles/textures/park/bundle.json", R"({"delivery": "server"})");
  EXPECT_THAT(PackIt().problems, AllOf(Contains(HasSubstr("cat_2: there is a gap")),
                                       Contains(HasSubstr("must play without it"))));
}

TEST(SoundMeasures, JudgeASnapByItsLoudestHundredthOfASecond) {
  Signal snap(kSampleRate / 2);
  // Five milliseconds at 0.5 fill half of a hundredth of a second, giving a mean square of 0.125,
  // or -9.03 dB. The same snap over a fifth of a second gives 0.00625, about -22 dB. The hundredth
  // wins even with the 5 dB taken off it.
  for (size_t n = 0; n < Samples(0.005); ++n) snap[Samples(0.1) + n] = n % 2 ? 0.5f : -0.5f;
  // Its loudest hundredth is at -9 dB, its loudest fifth at -22 dB.
  EXPECT_NEAR(Loudness({snap}), -9.03 - 5, 0.01);
}

TEST(SoundMeasures, ALoopMustJoinUp) {
  // One second of a sine with a peak of 0.1, so the number of cycles is also its frequency.
  const auto tone = [](double cycles) {
    Signal signal(kSampleRate);
    for (size_t n = 0; n < signal.size(); ++n)
      signal[n] = static_cast<float>(0.1 * std::sin(kTurn * cycles * Seconds(n)));
    return Channels{signal};
  };
  EXPECT_NEAR(Peak(tone(200)), -20, 0.01);
  // A sine's mean level lies 3.01 dB below its peak of -20. A steady tone measures the same over
  // long and short stretches, so the 5 dB taken off the short one does not show.
  EXPECT_NEAR(Loudness(tone(200)), -23.01, 0.01);
  EXPECT_NO_THROW(CheckSound(tone(200), true));
  // After 200 whole cycles the end meets the start near 0. A quarter cycle more ends near the peak
  // of 0.1, and the leap back to 0 would be heard at each repeat.
  EXPECT_THROW(CheckSound(tone(200.25), true), std::runtime_error);
}

}  // namespace
}  // namespace packer
