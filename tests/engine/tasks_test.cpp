/*
 * Checks when tasks resume, where their failures go and what ends them. Small coroutines wait,
 * count frames or throw, and the tests either await them or let them go and read the error log.
 * Counters are shared pointers, so the use count also tells whether an ended task has freed its
 * locals.
 */
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"
#include "support/engine_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Tasks = support::EngineTest;

struct Worker : Component {
  Task<> Count(std::shared_ptr<int> steps) {
    // The count rises after each wait, so it equals the number of frames the task has woken in.
    for (;; ++*steps) co_await NextFrame();
  }
  // Adds a nested task, so a stop has to reach the inner one too.
  Task<> CountWithin(std::shared_ptr<int> steps) { co_await Count(steps); }
  Task<> CancelItself(std::shared_ptr<int> steps) {
    co_await NextFrame();
    CancelTasks();
    // The cancelled task must not get past this wait, so the steps stay at 0.
    co_await CountWithin(steps);
  }
};

Task<int> After(double seconds, int value) {
  co_await Delay(seconds);
  if (value < 0) throw ArgumentError("negative " + std::to_string(value));
  co_return value;
}

Task<> Finish(Task<int> task) { co_await task; }
Task<> ThrowAfter(double seconds, int thrown) {
  co_await Delay(seconds);
  throw thrown;
}
// Belongs to no component, so it outlives the node and then fails on the empty reference.
Task<> Watch(Ref<Node> node) {
  co_await Until([node] { return node->Name() == "never"; });
}
// Takes the wait and the name by value because the coroutine runs on after the call returns; the
// list must outlive it.
Task<> Note(Wait wait, std::string name, std::vector<std::string>* order) {
  co_await wait;
  order->push_back(name);
}

Worker& NewWorker() { return Node::Create("Worker").AddComponent<Worker>(); }

TEST_F(Tasks, WaitsEndInTheOrderOfTheFrame) {
  std::vector<std::string> order;
  Step();
  // The waits are started in the reverse of the expected order, so the result cannot come from the
  // order of starting.
  Note(Frames(2), "second frame", &order).Forget();
  Note(EndOfFrame(), "end", &order).Forget();
  Note(EndOfUpdate(), "late", &order).Forget();
  Note(Until([] { return true; }), "update", &order).Forget();
  Note(FixedStep(), "fixed", &order).Forget();
  Step(2);
  EXPECT_THAT(order, ElementsAre("fixed", "update", "late", "end", "second frame"));
}

TEST_F(Tasks, ADelayTakesItsGameTime) {
  EXPECT_EQ(Await(After(1, 7)), 7);
  // One second of game time takes 60 steps, which makes a frame 1/60 s.
  EXPECT_EQ(Clock::FrameCount(), 60);
}

TEST_F(Tasks, AFailureReachesTheAwaiterOrElseTheLogOnce) {
  EXPECT_THROW(Await(Finish(After(0, -1))), ArgumentError);
  // The failure passes through two tasks but is logged only for the outer one, which nobody
  // awaits.
  Finish(After(0, -2)).Forget();
  (void)After(0, -3);
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("negative -2"), HasSubstr("negative -3")));
}

TEST_F(Tasks, WhateverATaskThrowsReachesTheAwaiterOrElseTheLog) {
  EXPECT_THROW(Await(ThrowAfter(0, 1)), int);
  ThrowAfter(0, 2).Forget();
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("int")));
}

TEST_F(Tasks, WhenAllWaitsForEveryoneAndWhenAnyForTheFirst) {
  // The result is the index of the winner: the second task needs 1 s, the first 2 s.
  EXPECT_EQ(Await(WhenAny({Finish(After(2, 1)), Finish(After(1, 1))})), 1);
  const double start = Clock::Now();
  EXPECT_THROW(Await(WhenAll({Finish(After(0, -1)), Finish(After(1, -2))})), ArgumentError);
  // The first task fails at once, yet the wait lasts until the second has ended. The awaiter gets
  // the first failure and the log the other.
  EXPECT_NEAR(Clock::Now() - start, 1, 0.02);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("negative -2")));
}

TEST_F(Tasks, WhenAnyEndsTheOthersWithTheFirst) {
  // The rival either returns or throws; the counting task must be ended in both cases, though its
  // worker lives on.
  for (const int first : {1, -1}) {
    const auto steps = std::make_shared<int>();
    const Task<int> race = WhenAny({NewWorker().Count(steps), Finish(After(0.1, first))});
    if (first > 0) {
      EXPECT_EQ(Await(race), 1);
    } else {
      EXPECT_THROW(Await(race), ArgumentError);
    }
    const int stepsAtTheEnd = *steps;
    Step(3);
    EXPECT_EQ(*steps, stepsAtTheEnd);
    EXPECT_EQ(steps.use_count(), 1) << "the loser's locals are freed";
  }
}

TEST_F(Tasks, ATaskEndsWithItsOwnerAndItsAwaiterIsTold) {
  const auto steps = std::make_shared<int>();
  Worker& worker = NewWorker();
  const Task<> all = WhenAll({worker.Count(steps)});
  Watch(&worker.node()).Forget();
  worker.node().Destroy();
  worker.node().Destroy();
  EXPECT_THROW(Await(all), TaskCancelled);
  Step(3);
  // Destruction takes effect at the end of the frame, so the task still wakes once.
  EXPECT_EQ(*steps, 1);
  EXPECT_EQ(steps.use_count(), 1) << "the task's locals are freed";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NullReferenceError")));
}

TEST_F(Tasks, DeactivationStopsRoutinesButNotTasks) {
  const auto routineSteps = std::make_shared<int>(), taskSteps = std::make_shared<int>();
  Worker& worker = NewWorker();
  const Routine routine = worker.StartRoutine(worker.CountWithin(routineSteps));
  worker.Count(taskSteps).Forget();
  Step(2);
  worker.node().SetActive(false);
  Step(3);
  EXPECT_FALSE(routine.IsRunning());
  // The routine stops at the 2 steps made before deactivation, while the plain task goes on to 2 +
  // 3 = 5.
  EXPECT_EQ(*routineSteps, 2);
  EXPECT_EQ(*taskSteps, 5);
}

TEST_F(Tasks, ATaskMayCancelItself) {
  const auto steps = std::make_shared<int>();
  NewWorker().CancelItself(steps).Forget();
  Step(5);
  EXPECT_EQ(*steps, 0);
  EXPECT_EQ(steps.use_count(), 1);
}

}  // namespace
