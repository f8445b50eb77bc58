/*
 * Checks skeleton playback by sampling pixels and bounds of one small figure described in JSON.
 * The figure has an arm bone with two slots, whose square attachments sit at the same spot, so
 * drawing order, tint and rotation can each be read from a single point. The last test breaks that
 * same text in one place at a time and expects loading to fail.
 */
#include "engine/base/errors.h"
#include "engine/base/strings.h"
#include "engine/draw/drawing_test.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {
namespace {

// The arm is at x = 2 and the attachments 4 further, so both squares centre on (6, 0). Only the
// hand slot starts with an attachment.
constexpr char kFigure[] = R"({"atlas": "parts",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [2, 0]}],
  "slots": [
    {"name": "hand", "bone": "arm", "color": "#ff0000", "attachment": "hand",
     "attachments": [{"name": "hand", "sprite": "square", "position": [4, 0]}]},
    {"name": "glove", "bone": "arm", "attachments": [{"name": "glove", "sprite": "square", "position": [4, 0]}]}],
  "animations": {"idle": {"duration": 1},
    "wave": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}},
    "blink": {"duration": 1, "slots": {"hand": {"alpha": [[0, 0.5]]}}}}})";

class Skeletons : public DrawingTest {
 protected:
  static void ProvideFigure(const std::string& text = kFigure) {
    Provide(
        {{"figure.skeleton.json", text},
         {"parts.png", Picture({{kWhite}}, 20)->EncodePng()},
         {"parts.atlas.json",
          R"({"sprites": [{"name": "square", "texture": "parts.png", "rect": [0, 0, 20, 20], "pixelsPerUnit": 10}]})"}});
  }

  static SkeletonAnimation& Figure() {
    ProvideFigure();
    return *Build(R"({"components": {"SkeletonAnimation": {"skeleton": "figure"}}})")
                .GetComponent<SkeletonAnimation>();
  }
};

TEST_F(Skeletons, SlotsShowTintedAttachmentsInOrder) {
  SkeletonAnimation& figure = Figure();
  Skeleton& skeleton = figure.GetSkeleton();
  EXPECT_EQ(At(6, 0), kRed);
  const Ref<Slot> glove = skeleton.FindSlot("glove");
  skeleton.SetAttachment("glove", "glove");
  glove->SetColor({0, 0, 1});
  // The glove slot comes after the hand, so its square covers the red one.
  EXPECT_EQ(At(6, 0), kBlue);
  glove->ClearAttachment();
  figure.SetAnimation("blink", true);
  EXPECT_THAT(At(6, 0), IsAbout(Pixel{128, 0, 0, 255}));

  EXPECT_THROW(skeleton.SetAttachment("hat", "hat"), KeyNotFoundError);
  // That attachment exists, but in the other slot; names are looked up within a slot.
  EXPECT_THROW(skeleton.SetAttachment("glove", "hand"), KeyNotFoundError);
  EXPECT_THROW(figure.SetAnimation("dance", false), KeyNotFoundError);
  figure.node().Destroy();
  Step();
  EXPECT_FALSE(glove);
}

TEST_F(Skeletons, AnimationsCompleteAndFadeIntoEachOther) {
  SkeletonAnimation& figure = Figure();
  figure.SetTimeScale(2);
  const auto wave = figure.SetAnimation("wave", false);
  // At double speed 0.45 s plays 0.9 of the one-second wave, and the next 0.1 s carries it past
  // the end.
  StepSeconds(0.45);
  EXPECT_FALSE(wave->IsComplete());
  StepSeconds(0.1);
  EXPECT_TRUE(wave->IsComplete());
  // The finished wave holds its last pose: turned by 90 degrees, the hand is 4 above the arm.
  EXPECT_EQ(At(2, 4), kRed);

  const auto idle = figure.SetAnimation("idle", true);
  Step(3);
  // Halfway through the fade the arm stands at 45 degrees, and 4 * sin 45 is about 2.83.
  EXPECT_NEAR(figure.Bounds().Center().y, 2.83f, 0.05f) << "half way down";
  Step(4);
  EXPECT_EQ(figure.Bounds().Center(), Vec2(6, 0));
  figure.ClearTrack();
  // A looping animation has no end of its own, so clearing the track completes it.
  EXPECT_TRUE(idle->IsComplete());
}

TEST_F(Skeletons, AreDrawnWhileOnlyALimbIsOnScreen) {
  Figure().node().SetLocalPosition(Vec2(-16.5f, 0));
  // The hand now covers x from -11.5 to -9.5, so even its centre is left of the sampled point.
  EXPECT_EQ(At(-9.8f, 0), kRed);
}

TEST_F(Skeletons, AGraphicFitsItsRectangle) {
  ProvideFigure();
  Node& node = Build(R"({"size": [16, 8], "components": {"SkeletonGraphic": {"skeleton": "figure"}}})");
  // The square of 2 by 2 grows to the rectangle's height of 8 and stays centred, so it covers -4
  // to 4 and leaves the sides black.
  EXPECT_EQ(At(-3.8f, 3.8f), kRed);
  EXPECT_EQ(At(4.2f, 0), kBlack);
  node.GetComponent<SkeletonGraphic>()->MatchRectWithBounds();
  // The rectangle takes the figure's own bounds, 5 to 7 and -1 to 1, at 100 to a unit.
  EXPECT_EQ(node.WorldRect().min, Vec2(500, -100));
  EXPECT_EQ(node.GetComponent<SkeletonGraphic>()->Bounds().max, Vec2(700, 100));
}

TEST_F(Skeletons, HostileOnesAreRefusedByName) {
  // Each first text must occur in the figure exactly as written, or the replacement changes
  // nothing and the load succeeds. The first two cases make a bone its own parent and a circle of
  // two.
  const std::pair<const char*, const char*> faults[] = {
      {R"("parent": "root")", R"("parent": "arm")"},
      {R"({"name": "root"})", R"({"name": "root", "parent": "arm"})"},
      {R"("bone": "arm")", R"("bone": "leg")"},
      {R"("name": "glove", "bone")", R"("name": "hand", "bone")"},
      {R"("attachment": "hand")", R"("attachment": "foot")"},
      {R"("atlas": "parts")", R"("atlas": "none")"},
      {"[1, 90]", "[1]"},
      {"[1, 90]", "[-1, 90]"},
      {"[1, 90]", R"("soon")"},
      {R"({"arm": {)", R"({"leg": {)"},
      {R"("duration": 1)", R"("duration": -1)"}};
  for (const auto& [sound, faulty] : faults) {
    ProvideFigure(ReplaceAll(kFigure, sound, faulty));
    EXPECT_THAT([] { Resources().Load<SkeletonData>("figure"); },
                ::testing::ThrowsMessage<FormatError>(::testing::HasSubstr("figure.skeleton.json")))
        << faulty;
  }
}

}  // namespace
}  // namespace engine
