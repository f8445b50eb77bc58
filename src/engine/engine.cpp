/*
 * Builds the state of one run, drives it frame by frame and tears it down. Step holds the order of
 * a frame: clock, pointer reports, fixed steps, transfers and tweens, tasks and component updates,
 * drawing, and last the flush of what was destroyed. Run passes window events on and then calls
 * Step, so a caller without a window can call Step itself.
 */
#include "engine/engine.h"

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/base/heap.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/components.h"
#include "engine/draw/renderer.h"
#include "engine/draw/screen.h"
#include "engine/input/pointer.h"
#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

void RunTasks(Phase phase) { RunState<detail::Scheduler>().Run(phase); }

}  // namespace

Engine::Engine(const EngineOptions& options) {
  KeepFreedMemory();
  if (options.randomSeed) Random::Seed(*options.randomSeed);
  Clock::SetCalendar(options.calendarUnixMillis);
  RegisterEngineComponents();
  // The destructor does not run for an object whose constructor throws, so the run state is reset
  // here before the error goes on.
  try {
    Screen::SetSize(options.screenSize);
    if (!options.resourcesFolder.empty()) SetResources(Bundle::FromFolder(options.resourcesFolder));
    if (options.window) _window = std::make_unique<Window>(*options.window);
  } catch (...) {
    ResetRunState();
    throw;
  }
}

Engine::~Engine() {
  // The world and the tasks go while the run state still exists; the window, a member, is
  // destroyed only after this body.
  World::Current().Clear();
  RunState<detail::Scheduler>().CancelAll();
  ResetRunState();
}

void Engine::Step(float seconds, Drawing drawing) {
  World& world = World::Current();
  Clock::BeginFrame(seconds);
  Pointer::Dispatch();
  // The clock decides how many fixed steps a frame holds, and each runs its updates before its
  // tasks.
  while (Clock::NextFixedStep()) {
    world.RunFixedUpdates();
    RunTasks(Phase::FixedStep);
  }
  world.RunStarts();
  // Before the tasks, so that one which awaits a tween or a transfer goes on in the frame that ends it.
  UpdateTransfers();
  UpdateTweens();
  RunTasks(Phase::Update);
  world.RunUpdates();
  // What was made during the update is set up before it is first drawn.
  world.RunStarts();
  RunTasks(Phase::LateUpdate);
  world.RunLateUpdates();
  Renderer::ReportVisibility();
  if (drawing == Drawing::On) Screen::DrawFrame();
  RunTasks(Phase::EndOfFrame);
  world.FlushDestroyed();
}

void Engine::Run(const std::function<void(bool isPaused)>& onPauseChanged) {
  if (!_window) throw InvalidOperationError("there is no window to play in");
  using enum WindowEvent::Kind;
  for (;;) {
    const float seconds = _window->AwaitNextFrame();
    for (const auto& [kind, position] : _window->TakeEvents()) {
      switch (kind) {
        case PointerDown: Pointer::Press(position); break;
        case PointerMove: Pointer::Move(position); break;
        case PointerUp: Pointer::Release(position); break;
        case FocusLost: Pointer::Cancel(); break;
        case Paused:
        case Resumed:
          Pointer::Cancel();
          if (onPauseChanged) onPauseChanged(kind == Paused);
          break;
        case Quit: return;
      }
    }
    // Events are taken even while minimised, but no game time passes then.
    if (!_window->IsMinimized()) Step(seconds, Drawing::On);
  }
}

}  // namespace engine
