#include "services/ads/coroutine_runner.h"

#include <gmock/gmock.h>

#include <thread>

#include "device/ads/vungle_stand_in.h"
#include "device/lifecycle.h"
#include "support/device_test.h"

namespace ribbon {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

class CoroutineRunnerTest : public support::DeviceTest {
 protected:
  std::function<void()> Note(int number) {
    return [this, number] { notes.push_back(number); };
  }

  Ref<CoroutineRunner> runner = CoroutineRunner::Instance();
  Object owner;
  std::vector<int> notes;
};

TEST_F(CoroutineRunnerTest, ActionsRunInOrderAndOneThatThrowsDefersTheRest) {
  // This action queues another while the queue is being run. The new one goes behind the waiting
  // Note(1) but still runs in the same step, hence 1 before 2.
  runner->Enqueue([this] { runner->Enqueue(Note(2)); });
  runner->Enqueue(Note(1));
  Step();
  EXPECT_THAT(notes, ElementsAre(1, 2));

  runner->Enqueue([] { throw ArgumentError("broken"); });
  runner->Enqueue(Note(3));
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
  // The throw ended this step's run before Note(3), which stays queued and runs in the next step.
  EXPECT_THAT(notes, SizeIs(2));
  Step();
  EXPECT_THAT(notes, ElementsAre(1, 2, 3));
}

TEST_F(CoroutineRunnerTest, TimersCountFromTheStepThatStartedThem) {
  runner->Enqueue([this] {
    // The first Step starts the timer and does not count towards it. The 5 seconds then take 1 +
    // 298 + 1 = 300 steps, 60 to a second, so 7 arrives with the very last one.
    runner->StartDelayedAction(5, 7, [this](int loadID) { notes.push_back(loadID); });
    runner->StartDelayedAction(1, nullptr);
    runner->ActionInMainThread([this](bool status) { notes.push_back(status); }, true);
  });
  Step();
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre(1));
  Step(298);
  EXPECT_THAT(notes, SizeIs(1));
  Step();
  EXPECT_THAT(notes, ElementsAre(1, 7));
}

TEST_F(CoroutineRunnerTest, CallsFromOtherThreadsArriveOnThisOneInTheirOrder) {
  constexpr int kCalls = 2000;
  std::vector<int> arrived[2];
  const auto callback = CoroutineRunner::OnMainThread(
      &owner, [&, mainThread = std::this_thread::get_id()](int sender, int call) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        arrived[sender].push_back(call);
      });
  {
    const auto send = [callback](int sender) {
      for (int call = 0; call < kCalls; ++call) callback(sender, call);
    };
    const std::jthread first(send, 0), second(send, 1);
    // Stepping while both threads still send makes queueing and running overlap. The lists need no
    // lock, because the callback touches them on this thread alone. The threads join at the
    // closing brace, so the Step after it finds the complete queue.
    Step(50);
  }
  Step();
  for (const std::vector<int>& calls : arrived) {
    EXPECT_THAT(calls, SizeIs(kCalls));
    EXPECT_TRUE(std::ranges::is_sorted(calls));
  }
}

TEST_F(CoroutineRunnerTest, CallsAreDroppedOnceTheOwnerOrTheRunnerIsGone) {
  auto shortLived = std::make_unique<Object>();
  // The call is queued while its owner lives and the owner dies before the step, so the owner has
  // to be checked when the call runs, not just when it is made.
  CoroutineRunner::OnMainThread(shortLived.get(), Note(1))();
  shortLived.reset();
  Step();

  const auto late = CoroutineRunner::OnMainThread(&owner, Note(2));
  runner->node().Destroy();
  Step();
  EXPECT_FALSE(CoroutineRunner::Instance());
  CoroutineRunner::OnMainThread(&owner, Note(3))();
  RestartDevice();
  CoroutineRunner::Instance();
  // This callback was wrapped for the destroyed runner. Called after the restart, it must not slip
  // into the new runner's queue.
  std::thread(late).join();
  Step();
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(CoroutineRunnerTest, PauseAndResumeReachTheNetworkThatNeedsThem) {
  for (const bool isPaused : {true, false}) {
    device::Lifecycle::Current().SetPaused(isPaused);
    EXPECT_EQ(device::VungleStandIn::Current().IsPaused(), isPaused);
  }
}

}  // namespace
}  // namespace ribbon
