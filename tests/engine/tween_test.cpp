/*
 * Starts tweens and sequences on a node, steps the engine by simulated frames and checks where the
 * node stands at chosen moments. AwaitTween turns the end of a tween into the end of a Task, so
 * the tests can also see when waiters are released. The curve test runs without the engine
 * fixture.
 */
#include "engine/tween/tween.h"

#include "engine/data/records.h"
#include "engine/scene/node.h"
#include "engine/tween/animation_curve.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

Task<> AwaitTween(Tween tween) { co_await tween; }

class Tweens : public support::EngineTest {
 protected:
  float X() const { return _node->LocalPosition().x; }

  Ref<Node> _node = &Node::Create("target");
};

TEST_F(Tweens, EasesOutByDefaultAndEndsExactlyOnTime) {
  int completions = 0;
  const Tween tween = TweenLocalMoveX(*_node, 8, 1).OnComplete(_node, [&] { ++completions; });
  const Task<> waiter = AwaitTween(tween);
  // The default ease has covered 1 - (1 - 0.5)^2 = 0.75 of the 8 units by half time. With 30
  // frames gone, 29 more leave the tween one frame short of its second.
  StepSeconds(0.5);
  EXPECT_NEAR(X(), 6, 1e-3);
  Step(29);
  EXPECT_TRUE(waiter.IsRunning());
  Step();
  EXPECT_EQ(X(), 8);
  EXPECT_FALSE(tween.IsActive() || waiter.IsRunning());
  Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(AwaitTween(tween).IsRunning());
}

TEST_F(Tweens, SpeedIsMeasuredFromWhereTheTargetIsAfterTheDelay) {
  Node& parent = Node::Create("parent");
  parent.SetLocalScale(2);
  _node->SetParent(&parent, Keep::Local);
  // The start is read after the delay, at x = 2, which leaves 8 units or 2 s at speed 4. So it
  // stands at 6 after 1.5 s and ends at 2.5 s; measured from 0 it would last until 3 s.
  const Tween tween = TweenMoveX(*_node, 10, 4).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.5f);
  StepSeconds(0.25);
  _node->SetPosition(Vec2(2, 3));
  StepSeconds(1.25);
  EXPECT_NEAR(_node->Position().x, 6, 1e-3);
  EXPECT_NEAR(_node->Position().y, 3, 1e-3);
  StepSeconds(1.02);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, TurnsTheWayThatIsAsked) {
  const auto halfway = [&](float start, float end, RotateMode mode, bool isRelative) {
    _node->SetRotation({0, 0, start});
    const Tween tween = TweenRotate(*_node, {0, 0, end}, 1, mode).SetEase(Ease::Linear);
    if (isRelative) tween.SetRelative();
    StepSeconds(0.5);
    tween.Kill();
    return _node->Rotation().z;
  };
  // The shortest way is +40, so halfway is 370, read back as 10. Beyond360 takes the plain
  // difference: 350 - 160 = 190, and relatively 20 - 180 = -160, read back as 200.
  EXPECT_NEAR(halfway(350, 30, RotateMode::ShortestWay, false), 10, 0.01);
  EXPECT_NEAR(halfway(350, 30, RotateMode::Beyond360, false), 190, 0.01);
  EXPECT_NEAR(halfway(20, -360, RotateMode::Beyond360, true), 200, 0.01);
}

TEST_F(Tweens, ASequenceRunsItsStepsInTurnAndJoinedOnesTogether) {
  std::vector<float> seen;
  // The callback waits for the longer of the joined tweens, until 1 s. The last move starts at 1.5
  // s, is halfway at 2 s and ends at 2.5 s.
  const Sequence sequence = Sequence::Create()
                                .Append(TweenLocalMoveX(*_node, 4, 0.5f))
                                .Join(TweenScale(*_node, 3, 1))
                                .AppendCallback(_node, [&] { seen = {X(), _node->LocalScale().x}; })
                                .AppendInterval(0.5f)
                                .Append(TweenLocalMoveX(*_node, 0, 1).SetEase(Ease::Linear));
  StepSeconds(0.9);
  EXPECT_TRUE(seen.empty());
  StepSeconds(1.1);
  EXPECT_THAT(seen, ElementsAre(4, 3));
  EXPECT_NEAR(X(), 2, 1e-3);
  StepSeconds(0.5);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, LoopsRestartOrComeBack) {
  const Tween yoyo = TweenLocalMoveX(*_node, 4, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  StepSeconds(1.25);
  EXPECT_NEAR(X(), 3, 1e-3);
  StepSeconds(0.75);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(yoyo.IsActive());

  Sequence::Create().Append(TweenLocalMoveX(*_node, 4, 1).SetEase(Ease::Linear)).SetLoops(Tween::kForever);
  // This sequence takes no time, so looping it forever must not trap a step in an endless loop.
  const Tween instant = Sequence::Create().SetLoops(Tween::kForever);
  StepSeconds(3.25);
  EXPECT_NEAR(X(), 1, 1e-2);
  EXPECT_TRUE(instant.IsActive());
}

TEST_F(Tweens, KillingStopsInPlaceAndReleasesTheWaiter) {
  const Sequence sequence = Sequence::Create();
  // The zero-length move to 9 would show at once if the sequence outlived the kill from its own
  // callback.
  sequence.Append(TweenLocalMoveX(*_node, 4, 0.5f))
      .AppendCallback(_node, [sequence] { sequence.Kill(); })
      .Append(TweenLocalMoveX(*_node, 9, 0))
      .OnComplete(_node, [] { ADD_FAILURE(); });
  Await(AwaitTween(sequence));
  Step(5);
  EXPECT_EQ(X(), 4);
}

TEST_F(Tweens, ADestroyedTargetOrCallbackOwnerIsNeverTouched) {
  Node& survivor = Node::Create("survivor");
  const auto fail = [] { ADD_FAILURE(); };
  const Task<> single = AwaitTween(TweenScale(*_node, 2, 1).OnComplete(&survivor, fail));
  const Task<> sequence = AwaitTween(Sequence::Create()
                                         .AppendInterval(0.5f)
                                         .AppendCallback(&survivor, fail)
                                         .Append(TweenMoveY(*_node, 1, 1)));
  TweenScale(survivor, 2, 1).OnComplete(_node, fail);
  Step(3);
  // The sequence is still in its interval here, so losing the target of a later step must end it
  // before survivor's callback is due.
  _node->Destroy();
  Step(2);
  EXPECT_FALSE(single.IsRunning() || sequence.IsRunning());
  StepSeconds(2);
  EXPECT_EQ(survivor.LocalScale().x, 2);
}

TEST_F(Tweens, OneThatThrowsIsLoggedAndTheOthersGoOn) {
  TweenFloat(_node, [] { return 0.f; }, [](float) { throw ArgumentError("broken setter"); }, 1, 1);
  TweenLocalMoveX(*_node, 1, 0.1f);
  StepSeconds(0.1);
  EXPECT_EQ(X(), 1);
  // One error, not one for each frame, shows that the tween is dropped after its first throw.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken setter")));
}

TEST_F(Tweens, WhateverOneThrowsIsLogged) {
  TweenFloat(_node, [] { return 0.f; }, [](float) { throw 'x'; }, 1, 1);
  TweenLocalMoveX(*_node, 1, 0.1f);
  StepSeconds(0.1);
  EXPECT_EQ(X(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("char")));
}

TEST(AnimationCurves, FollowTangentsBetweenSortedKeysAndHoldOutsideThem) {
  auto curve = FromJson<AnimationCurve>(
      R"([{"time": 2, "value": 4, "inTangent": 4}, {"time": 0, "value": 0}])", "parabola");
  // A flat start and slope 4 at time 2 make the cubic between the keys equal to time squared.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2.25f);
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(9), 4);

  EXPECT_EQ(curve.AddKey({.time = 1, .value = 7}), 1);
  EXPECT_EQ(curve.Evaluate(1), 7);
  curve.RemoveKey(2);
  EXPECT_EQ(curve.Evaluate(9), 7);
  EXPECT_THROW(curve.RemoveKey(2), OutOfRangeError);
}

}  // namespace
}  // namespace engine
