#include "engine/engine.h"

#include "engine/assets/bundle.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/scene/world.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/scheduler.h"

namespace engine {
namespace {

void RunTasks(Phase phase) { RunState<detail::Scheduler>().Run(phase); }

}  // namespace

Engine::Engine(const EngineOptions& options) {
  if (options.randomSeed) Random::Seed(*options.randomSeed);
  Clock::SetCalendar(options.calendarUnixMillis);
  if (!options.resourcesFolder.empty()) SetResources(Bundle::FromFolder(options.resourcesFolder));
}

Engine::~Engine() {
  World::Current().Clear();
  RunState<detail::Scheduler>().CancelAll();
  ResetRunState();
}

void Engine::Step(float seconds) {
  World& world = World::Current();
  Clock::BeginFrame(seconds);
  while (Clock::NextFixedStep()) {
    world.RunFixedUpdates();
    RunTasks(Phase::FixedStep);
  }
  world.RunStarts();
  RunTasks(Phase::Update);
  world.RunUpdates();
  // What was made during the update is set up before it is first drawn.
  world.RunStarts();
  RunTasks(Phase::LateUpdate);
  world.RunLateUpdates();
  RunTasks(Phase::EndOfFrame);
  world.FlushDestroyed();
}

}  // namespace engine
