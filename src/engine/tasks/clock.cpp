/*
 * Keeps the run's game time in one `State`, which `BeginFrame` moves on. After it, `NextFixedStep`
 * is to be called until it returns false, which also switches `DeltaTime` back to the frame's
 * length.
 */
#include "engine/tasks/clock.h"

#include <chrono>

#include "engine/base/run_state.h"

namespace engine::Clock {
namespace {

struct State {
  double now = 0;
  float frameSeconds = 0;
  std::int64_t frameCount = 0;
  std::int64_t fixedSteps = 0;
  bool isInFixedStep = false;
  std::optional<std::int64_t> calendarAtTimeZero;
};

State& Current() { return RunState<State>(); }
std::int64_t ElapsedMillis() { return static_cast<std::int64_t>(Now() * 1000); }

}  // namespace

double Now() { return Current().now; }
float DeltaTime() { return Current().isInFixedStep ? kFixedDeltaTime : Current().frameSeconds; }
std::int64_t FrameCount() { return Current().frameCount; }

std::int64_t UnixMillis() {
  using namespace std::chrono;
  if (const auto start = Current().calendarAtTimeZero) return *start + ElapsedMillis();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetCalendar(std::optional<std::int64_t> unixMillis) {
  // Stores what the calendar read at game time zero: 10000 set at 3 seconds is kept as 7000, and
  // reads 12000 at 5 seconds.
  if (unixMillis) *unixMillis -= ElapsedMillis();
  Current().calendarAtTimeZero = unixMillis;
}

void BeginFrame(float seconds) {
  State& state = Current();
  state.now += seconds;
  state.frameSeconds = seconds;
  ++state.frameCount;
}

bool NextFixedStep() {
  State& state = Current();
  // Multiplying a step count avoids adding up rounding errors. At 0.05 seconds two steps are due,
  // and the third waits for 0.06.
  state.isInFixedStep = static_cast<double>(state.fixedSteps + 1) * kFixedDeltaTime <= state.now;
  if (state.isInFixedStep) ++state.fixedSteps;
  return state.isInFixedStep;
}

}  // namespace engine::Clock
