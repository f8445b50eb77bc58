/*
 * Checks how EventBus delivers a call to the subscribers of an interface: in which order, how
 * often, and what happens when a handler fails, joins, leaves, raises again or destroys another in
 * the middle of a raise. The bells write their ids into one shared list, which therefore shows who
 * was reached and when. The onRing hook lets a test act from inside a raise, and RingAll empties
 * the list before it raises.
 */
#include "core/entities/entity_behaviour.h"
#include "engine/base/errors.h"
#include "support/engine_test.h"

namespace ribbon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct IBell : EventInterface<IBell> {
  virtual int Ring() = 0;
};
// The virtual base lets a class that derives from both Bell and IChurchBell hold a single IBell,
// for which Bell's Ring serves as the override.
struct IChurchBell : EventInterface<IChurchBell>, virtual IBell {};

struct Bell : virtual IBell {
  Bell(int id, std::vector<int>& heard) : id(id), heard(heard) {}
  int Ring() override {
    // The id is noted before the hook runs, so a bell that throws still appears in the list.
    heard.push_back(id);
    // The hook is emptied before it is called and so runs once. Without that, a hook that raises
    // Ring again would call itself without end.
    if (onRing) std::exchange(onRing, {})();
    return id;
  }

  int id;
  std::vector<int>& heard;
  std::function<void()> onRing;
};

class EventBusTest : public support::EngineTest {
 protected:
  std::vector<int> RingAll() {
    heard.clear();
    EventBus::Send(&IBell::Ring);
    return heard;
  }

  void SubscribeAll() {
    for (Bell* bell : {&first, &second, &third}) bell->Subscribe();
  }

  // Declared before the bells, which hold a reference to it, so that it is built first and
  // destroyed last.
  std::vector<int> heard;
  Bell first{1, heard}, second{2, heard}, third{3, heard};
};

TEST_F(EventBusTest, OnlyAnInterfaceThatNeverHadASubscriberFails) {
  // Leaving without having joined is harmless and does not make the interface known. After one
  // real subscription it stays known, so a raise without listeners passes quietly and Query gives
  // 0.
  first.Unsubscribe();
  EXPECT_THROW(RingAll(), KeyNotFoundError);
  first.Subscribe();
  first.Unsubscribe();
  EXPECT_THAT(RingAll(), IsEmpty());
  EXPECT_EQ(EventBus::Query(&IBell::Ring), 0);
}

TEST_F(EventBusTest, EachSubscriptionDeliversOnceAndTheLastAnswerWins) {
  SubscribeAll();
  first.Subscribe();
  EXPECT_THAT(RingAll(), ElementsAre(1, 2, 3, 1));
  // Of the two subscriptions of the first bell the earlier one goes, which leaves 2, 3, 1 and
  // makes 1 the last answer.
  first.Unsubscribe();
  EXPECT_THAT(RingAll(), ElementsAre(2, 3, 1));
  EXPECT_EQ(EventBus::Query(&IBell::Ring), 1);
}

TEST_F(EventBusTest, ASubscriberIsFiledUnderInheritedInterfacesToo) {
  struct ChurchBell : Bell, IChurchBell {
    using Bell::Bell;
  } church(9, heard);
  first.Subscribe();
  church.Subscribe();
  EventBus::Send<IChurchBell>(&IBell::Ring);
  EXPECT_THAT(heard, ElementsAre(9));
  EXPECT_THAT(RingAll(), ElementsAre(1, 9));
}

TEST_F(EventBusTest, AFailingHandlerIsLoggedAndTheRestAreReached) {
  SubscribeAll();
  first.onRing = [] { throw ArgumentError("cracked"); };
  EXPECT_THAT(RingAll(), ElementsAre(1, 2, 3));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cracked")));
}

TEST_F(EventBusTest, WhateverAHandlerThrowsIsLoggedAndTheRaiseEnds) {
  SubscribeAll();
  // An int is no std::exception and has no message, so the log names its type.
  second.onRing = [] { throw 42; };
  EXPECT_THAT(RingAll(), ElementsAre(1, 2, 3));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("int")));
  // The raise has ended, so a leaver goes at once and is not heard again.
  second.Unsubscribe();
  EXPECT_THAT(RingAll(), ElementsAre(1, 3));
}

TEST_F(EventBusTest, JoiningAndLeavingCountFromTheNextRaise) {
  first.Subscribe();
  second.Subscribe();
  first.onRing = [&] {
    second.Unsubscribe();
    third.Subscribe();
  };
  // The second bell has left but is still reached by the running raise; the third has joined but
  // must wait for the next.
  EXPECT_THAT(RingAll(), ElementsAre(1, 2));
  EXPECT_THAT(RingAll(), ElementsAre(1, 3));
}

TEST_F(EventBusTest, ANestedRaiseRunsToItsEndFirst) {
  SubscribeAll();
  first.onRing = [&] {
    second.Unsubscribe();
    EventBus::Send(&IBell::Ring);
  };
  // The outer raise rings 1, whose hook removes the second bell and raises again. That inner raise
  // already goes without it and rings 1, 3; then the outer one resumes with its own 2, 3.
  EXPECT_THAT(RingAll(), ElementsAre(1, 1, 3, 2, 3));
}

TEST_F(EventBusTest, ASubscriberDestroyedDuringARaiseIsSkipped) {
  auto doomed = std::make_unique<Bell>(7, heard);
  first.Subscribe();
  doomed->Subscribe();
  second.Subscribe();
  // Unlike a bell that merely leaves, a destroyed one must be skipped within the running raise,
  // because there is no object left to call.
  first.onRing = [&] { doomed.reset(); };
  EXPECT_THAT(RingAll(), ElementsAre(1, 2));
}

TEST_F(EventBusTest, ADelayedRaiseWaitsForTheFirstSubscriberOnly) {
  const auto ring = [](IBell& bell) { bell.Ring(); };
  EventBus::RaiseEventAfterObjectInitialize<IBell>(ring);
  Step(3);
  first.Subscribe();
  // Subscribing does not deliver the waiting raise on the spot; it arrives in the steps after.
  // Once a subscriber exists, a further raise is delivered immediately.
  EXPECT_THAT(heard, IsEmpty());
  Step(3);
  EXPECT_THAT(heard, ElementsAre(1));
  EventBus::RaiseEventAfterObjectInitialize<IBell>(ring);
  EXPECT_THAT(heard, ElementsAre(1, 1));
}

TEST_F(EventBusTest, AComponentListensWhileItIsEnabled) {
  struct Doorbell : Subscribed<>, IBell {
    int Ring() override { return 5; }
  };
  Node& door = Node::Create("Door");
  door.AddComponent<Doorbell>();
  EXPECT_EQ(EventBus::Query(&IBell::Ring), 5);
  door.SetActive(false);
  EXPECT_EQ(EventBus::Query(&IBell::Ring), 0);
  door.SetActive(true);
  EXPECT_EQ(EventBus::Query(&IBell::Ring), 5);
}

}  // namespace
}  // namespace ribbon
