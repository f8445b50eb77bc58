/*
 * Checks the curves that move windows and the coroutines that play them. The first test refits a
 * curve's keys to new start and end points; the other plays a position and a rotation on a bare
 * node and compares where it stands during and after the move.
 */
#include "navigation/windows/show_close_animation.h"

#include "support/engine_test.h"

using namespace ribbon;
using namespace testing;

namespace {

using engine::Ref;

TEST(TwoAxisCurve, ARefitKeepsTheOrderOfKeysThatWereDrawnCloseTogether) {
  TwoAxisAnimationCurve curve{.Direction = AnimationAxisDirection::VERTICAL,
                              .Duration = 3,
                              .Vertical = AnimationCurve({{0, 10}, {0.1f, 20}, {0.2f, 30}, {0.3f, 40}})};
  // The keys at 0.1, 0.2 and 0.3 are spread over the duration of 3 to 1, 2 and 3. Moving 0.1 to 1
  // first would carry it past its neighbours, yet each value must stay with its key. The last
  // value, 40, becomes 5, the y of the end point.
  curve.SetAnimationCurveKeyFramesSettins({1, 2, 3}, {4, 5, 6}, false);
  EXPECT_THAT(curve.Vertical.Keys(), ElementsAre(FieldsAre(0, 10, 0, 0), FieldsAre(FloatEq(1), 20, 0, 0),
                                                 FieldsAre(FloatEq(2), 30, 0, 0), FieldsAre(3, 5, 0, 0)));

  curve.SetAnimationCurveKeyFramesSettins({1, 2, 3}, {4, 5, 6}, true);
  // With true, the start is refitted too: its value becomes the y of {1, 2, 3}, and a vertical
  // curve replaces just the y of the vector passed in.
  EXPECT_EQ(curve.GetStartValue({7, 8, 9}), Vec3(7, 2, 9));
}

struct Window final : IHaveShowCloseAnimation {
  void ShowAnimation(Callback, Ref<Node>, const TwoAxisAnimationCurve&, Callback) override {}
  void CloseAnimation(Callback, Ref<Node>, const TwoAxisAnimationCurve&, Callback) override {}
};

using ShowCloseAnimation = support::EngineTest;

TEST_F(ShowCloseAnimation, StartsAtOnceAndReachesTheEndBeforeItSaysSo) {
  Step();
  Window window;
  Node& panel = Node::Create("Panel");
  panel.SetLocalRotation({0, -90, 0});
  const TwoAxisAnimationCurve curve{.Duration = 0.2f, .Horizontal = AnimationCurve({{0, 0}, {0.2f, 8}})};

  float atEnd = 0;
  const Task<> move =
      window.StartPositionAnimationCo({}, &panel, curve, [&] { atEnd = panel.LocalPosition().x; });
  // Nothing has been awaited yet, so the coroutine must have made its first small move within the
  // call itself.
  EXPECT_THAT(panel.LocalPosition().x, AllOf(Gt(0), Lt(1)));
  Await(move);
  EXPECT_EQ(atEnd, 8);

  Await(window.StartRotationAnimationCo({}, &panel, curve, {}));
  // The curve's end value goes to x, while the y of -90 is kept and reads back as 270.
  EXPECT_EQ(panel.LocalRotation(), Vec3(8, 270, 0));
}

}  // namespace
