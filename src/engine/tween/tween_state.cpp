#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::detail {
namespace {

// Six frames of 1/60 s must end a tween of 0.1 s, however their sum is rounded.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

std::optional<float> TweenState::Advance(float seconds) {
  if (!IsActive()) return seconds;
  const float waited = std::clamp(delay - _delayed, 0.f, seconds);
  _delayed += waited;
  seconds -= waited;
  if (_delayed + kTimeTolerance < delay) return std::nullopt;

  while (const std::optional<float> left = AdvancePass(seconds)) {
    if (_status != Status::Running) return left;
    ++_passesDone;
    if (loops != Tween::kForever && _passesDone >= loops) {
      _status = Status::Completed;
      completed();
      return left;
    }
    BeginPass(_isBackward != (loopType == LoopType::Yoyo && _passesDone % 2 == 1));
    // An endless loop of passes that take no time would never give the frame back.
    if (*left >= seconds && loops == Tween::kForever) break;
    seconds = *left;
  }
  return std::nullopt;
}

void TweenState::Rewind(bool isBackward) {
  if (_status == Status::Killed) return;
  _status = Status::Running;
  _delayed = 0;
  _passesDone = 0;
  _isBackward = isBackward;
  BeginPass(isBackward);
}

void TweenState::Kill() {
  _status = Status::Killed;
  // A callback may hold a handle to its own tween.
  completed = {};
  OnKilled();
}

void PropertyTween::BeginPass(bool isBackward) {
  _elapsed = 0;
  _runsBackward = isBackward;
}

std::optional<float> PropertyTween::AdvancePass(float seconds) {
  if (!IsActive()) return std::nullopt;
  if (!_start) TakeStartValue();
  _elapsed += seconds;
  if (_elapsed + kTimeTolerance >= _duration) {
    _property.set(_runsBackward ? *_start : _end);
    return std::clamp(_elapsed - _duration, 0.f, seconds);
  }
  const float fraction = _elapsed / _duration;
  _property.set(*_start + (_end - *_start) * Eased(ease, _runsBackward ? 1 - fraction : fraction));
  return std::nullopt;
}

void PropertyTween::TakeStartValue() {
  glm::vec4 start = _property.get();
  if (isRelative) {
    _end += start;
  } else if (_property.takesShortestTurn) {
    // Whole turns are taken off the start, so that the end is exactly the angle asked for.
    for (int axis = 0; axis < 3; ++axis)
      start[axis] = _end[axis] - std::remainder(_end[axis] - start[axis], 360.f);
  }
  if (isSpeedBased && _duration > 0) _duration = glm::distance(start, _end) / _duration;
  _start = start;
}

void SequenceTween::Add(std::shared_ptr<TweenState> step, bool joinsLast) {
  step->isStep = true;
  if (!joinsLast || _groups.empty()) _groups.emplace_back();
  _groups.back().push_back(std::move(step));
}

bool SequenceTween::HasLostTarget() const {
  return std::ranges::any_of(
      _groups, [](const Group& group) { return std::ranges::any_of(group, &TweenState::IsOrphaned); });
}

void SequenceTween::BeginPass(bool isBackward) {
  _groupsDone = 0;
  _runsBackward = isBackward;
  for (const Group& group : _groups) {
    for (const auto& step : group) step->Rewind(isBackward);
  }
}

std::optional<float> SequenceTween::AdvancePass(float seconds) {
  for (; _groupsDone < _groups.size(); ++_groupsDone) {
    // A copy, since a step's callback may add steps or kill the sequence.
    const Group group = _groups[_runsBackward ? _groups.size() - 1 - _groupsDone : _groupsDone];
    bool isOver = true;
    float left = seconds;
    for (const auto& step : group) {
      const std::optional<float> stepLeft = step->Advance(seconds);
      if (!IsActive()) return std::nullopt;
      isOver = isOver && stepLeft;
      left = std::min(left, stepLeft.value_or(0));
    }
    if (!isOver) return std::nullopt;
    seconds = left;
  }
  return seconds;
}

void SequenceTween::OnKilled() {
  for (const Group& group : std::exchange(_groups, {})) {
    for (const auto& step : group) step->Kill();
  }
}

}  // namespace engine::detail
