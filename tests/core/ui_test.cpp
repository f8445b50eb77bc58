/*
 * Checks how a button answers clicks, how the layout is chosen from the screen's shape, and how
 * two animated components move over time. The button tests step through the squeeze that lies
 * between a click and its action. The layout and animator tests share a fixture that restarts with
 * a screen size and then hands over the layouts, in that order, because a choice once made
 * outlives a change of the screen.
 */
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/custom_button.h"
#include "core/ui/loading_circle_rotation_ui.h"
#include "core_scene_test.h"
#include "engine/draw/material.h"
#include "engine/draw/screen.h"

namespace ribbon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct CountingButton : CustomButton {
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

class ButtonTest : public CoreSceneTest {
 protected:
  ButtonTest() {
    StartCore();
    button = &Node::Create("Button").AddComponent<CountingButton>();
    button->node().SetLocalScale(kScale);
  }

  // The sides differ so that a squeeze or a return that mixes up x and y shows.
  static constexpr Vec3 kScale{2, 1, 1};
  Ref<CountingButton> button;
};

TEST_F(ButtonTest, ATapSoundsAndSqueezesBeforeItActs) {
  button->OnPointerClick({});
  EXPECT_THAT(playedSounds, ElementsAre("button"));
  StepSeconds(0.05);
  // Both sides reach 1.8, which is 0.9 of the x scale of 2, although y started at 1.
  EXPECT_NEAR(button->node().LocalScale().x, 1.8, 0.02);
  EXPECT_NEAR(button->node().LocalScale().y, 1.8, 0.02);
  EXPECT_EQ(button->clicks, 0);
  // The action comes between 0.05 and 0.15 seconds after the click, and by then the scale is whole
  // again.
  StepSeconds(0.1);
  EXPECT_EQ(button->clicks, 1);
  EXPECT_EQ(button->node().LocalScale(), kScale);
}

TEST_F(ButtonTest, TheEndOfADragDoesNothingAndTheGamesOwnClickIsSilent) {
  // This click is ignored, so the one counted below comes from ClickWithoutSound.
  button->OnPointerClick({.dragging = true});
  button->ClickWithoutSound();
  StepSeconds(1);
  EXPECT_EQ(button->clicks, 1);
  EXPECT_THAT(playedSounds, IsEmpty());
}

TEST_F(ButtonTest, QuickClicksAllActAndLeaveTheScaleAsItWas) {
  for (int i = 0; i < 2; ++i) {
    button->OnPointerClick({});
    Step(2);
  }
  // A third click right after the others. The scale must return to the one before the first click,
  // not to one picked up in the middle of a squeeze.
  button->ClickWithoutSound();
  StepSeconds(1);
  EXPECT_EQ(button->clicks, 3);
  EXPECT_THAT(playedSounds, ElementsAre("button", "button"));
  EXPECT_EQ(button->node().LocalScale(), kScale);
}

class LayoutTest : public CoreSceneTest {
 protected:
  // The default size has a height of 1.78 times its width, which falls under ratio9x16.
  void Start(Vec2i screenSize = {540, 960}) {
    Restart(screenSize);
    ScaleAndPosOnStartSetter::Init(*Resources().Load<PositionsSettings>("layouts/all"));
  }
};

TEST_F(LayoutTest, ABoundaryBelongsToTheWiderShape) {
  using enum PositionsSettingsEnum;
  // With a width of 100 the height reads as the ratio in hundredths. The limits are 1.40, 1.61,
  // 1.80 and 2.10, and a screen exactly on one takes the shape before it, so 140 is still ratio3x4
  // and 141 is not.
  const std::pair<int, PositionsSettingsEnum> cases[] = {
      {50, ratio3x4},   {140, ratio3x4},  {141, ration10x16}, {161, ration10x16}, {162, ratio9x16},
      {180, ratio9x16}, {181, ratio9x18}, {210, ratio9x18},   {211, ratio9x20}};
  for (const auto& [height, shape] : cases) {
    Start({100, height});
    EXPECT_EQ(ScaleAndPosOnStartSetter::GetPositionsSetting().ratioValue, shape) << height;
  }
}

TEST_F(LayoutTest, TheChoiceNeedsTheLayoutsAndThenHoldsForTheRun) {
  EXPECT_THROW(ScaleAndPosOnStartSetter::GetPositionsSetting(), NullReferenceError);
  Start({300, 400});
  const float width = ScaleAndPosOnStartSetter::GetPositionsSetting().mainMenuSettings.screenWight;
  EXPECT_NE(width, ScriptableSettings::MainMenuSettings().screenWight);
  // 200 / 90 is 2.22, which would give ratio9x20 in a new run, but the choice made at 300 x 400
  // stays.
  Screen::SetSize({90, 200});
  EXPECT_EQ(ScaleAndPosOnStartSetter::GetPositionsSetting().ratioValue, PositionsSettingsEnum::ratio3x4);
}

using AnimatorsTest = LayoutTest;

TEST_F(AnimatorsTest, TheShineSweepsJustPastItsEndAndRestarts) {
  Start();
  // This bundle holds nothing but the material, so it goes in after Start, which loads the
  // layouts.
  SetResources(Bundle::FromEntries("resources", {{"shine.asset.json", "{}"}}));
  const auto material = Resources().Load<Material>("shine");
  Create(R"({"components": {"ShaderAnimator": {"material": "shine", "max": 1}}})");
  Step(5);
  // The animation is off unless asked for, so the property was never written and the fallback of
  // -1 comes back.
  EXPECT_EQ(material->GetFloat("_fld", -1), -1);

  Create(
      R"({"components": {"ShaderAnimator": {"material": "shine", "isPlayAnim": true, "speedAnim": 2, "max": 5}}})");
  std::vector<float> values;
  // Notes a value only when it changes, and gives up after 20 frames so that a shine that stands
  // still cannot hang the test.
  for (int frame = 0; frame < 20 && values.size() < 5; ++frame) {
    Step();
    if (values.empty() || values.back() != material->GetFloat("_fld"))
      values.push_back(material->GetFloat("_fld"));
  }
  // The step is 2 and the end is 5: 6 is the first value past the end and is still shown, then the
  // sweep begins again at 2.
  EXPECT_THAT(values, ElementsAre(2, 4, 6, 2, 4));
}

TEST_F(AnimatorsTest, TheLoadingCircleTurnsClockwiseOnceASecondUntilItIsHidden) {
  Start();
  Node& window = Create(R"({
    "components": {"LoadingCircleRotationUI": {"loadingPanel": "Panel", "loadingCircle": "Circle"}},
    "children": [{"name": "Panel", "active": false}, {"name": "Circle", "active": false}]})");
  const auto loading = window.GetComponent<LoadingCircleRotationUI>();
  Node& circle = *window.Find("Circle");

  loading->StartRotate();
  StepSeconds(0.5);
  loading->StartRotate();
  StepSeconds(0.75);
  EXPECT_TRUE(window.Find("Panel")->IsActiveSelf());
  // 1.25 turns clockwise are -450 degrees, which is 270. Had the second StartRotate begun again
  // from zero, 0.75 of a turn would give 90.
  EXPECT_NEAR(circle.Rotation().z, 270, 7);

  loading->SetEnabled(false);
  StepSeconds(0.3);
  EXPECT_FALSE(circle.IsActiveSelf());
  EXPECT_EQ(circle.Rotation().z, 0);
}

}  // namespace
}  // namespace ribbon
