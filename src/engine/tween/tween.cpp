/*
 * Keeps the running tweens and implements the handles to them. Launch puts a new state on a list
 * in the run state, and UpdateTweens advances that list by the frame's time and drops what has
 * ended. A handle shares its state with the list, so the setters change the very object that runs.
 * A tween added to a sequence becomes a step: it leaves the list at the next update, and the
 * sequence advances it from then on.
 */
#include "engine/tween/tween.h"

#include "engine/base/run_state.h"
#include "engine/tasks/clock.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

struct RunningTweens : Object {
  ~RunningTweens() override {
    for (const auto& tween : std::exchange(list, {})) tween->Kill();
  }

  std::vector<std::shared_ptr<detail::TweenState>> list;
};

// A tween that changes nothing and lasts as long as the run.
Tween Interval(float seconds) {
  return TweenFloat(&RunState<RunningTweens>(), [] { return 0.f; }, [](float) {}, 0, seconds);
}

}  // namespace

void detail::TweenState::Launch(std::shared_ptr<TweenState> tween) {
  RunState<RunningTweens>().list.push_back(std::move(tween));
}

void UpdateTweens() {
  auto& list = RunState<RunningTweens>().list;
  // Tweens that callbacks add meanwhile start in the next frame.
  for (const auto& tween : std::vector(list)) {
    // A callback earlier in this loop may have made it a step; advancing it here too would give it
    // the frame's time twice.
    if (tween->isStep) continue;
    try {
      tween->Advance(Clock::DeltaTime());
    } catch (...) {
      LogError(DescribeCurrentError());
      tween->Kill();
    }
    if (!tween->IsActive()) tween->Kill();
  }
  std::erase_if(list, [](const auto& tween) { return tween->isStep || !tween->IsActive(); });
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetSpeedBased() const {
  // Read once, when the tween takes its start value; setting it later changes nothing.
  if (_state) _state->isSpeedBased = true;
  return *this;
}

Tween Tween::SetRelative() const {
  if (_state) _state->isRelative = true;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (_state) {
    _state->loops = count;
    _state->loopType = type;
  }
  return *this;
}

Tween Tween::OnComplete(Ref<Object> owner, std::function<void()> callback) const {
  if (IsActive()) _state->completed.Connect(std::move(owner), std::move(callback));
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Kill() const {
  if (_state) _state->Kill();
}

ConditionalWait Tween::operator co_await() const {
  return ConditionalWait([tween = *this] { return !tween.IsActive(); });
}

Sequence Sequence::Create() {
  Sequence sequence;
  sequence._state = std::make_shared<detail::SequenceTween>();
  detail::TweenState::Launch(sequence._state);
  return sequence;
}

Sequence Sequence::Append(const Tween& step) const { return Add(step, false); }

Sequence Sequence::Join(const Tween& step) const { return Add(step, true); }

Sequence Sequence::AppendInterval(float seconds) const { return Append(Interval(seconds)); }

Sequence Sequence::AppendCallback(Ref<Object> owner, std::function<void()> callback) const {
  // The callback is the completion of an interval of no length, so it runs when the sequence gets
  // there, and again in each further pass.
  return Append(Interval(0).OnComplete(std::move(owner), std::move(callback)));
}

Sequence Sequence::Add(const Tween& step, bool joinsLast) const {
  if (!IsActive()) {
    // The step was launched when it was made, so it would run on its own if left alive.
    step.Kill();
  } else if (step._state) {
    static_cast<detail::SequenceTween&>(*_state).Add(step._state, joinsLast);
  }
  return *this;
}

}  // namespace engine
