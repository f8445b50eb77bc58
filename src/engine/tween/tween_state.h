#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace engine::detail {

// What all tweens have in common: a delay, a number of passes, and an end.
class TweenState {
 public:
  virtual ~TweenState() = default;

  // Hands a new tween to the frame loop.
  static void Launch(std::shared_ptr<TweenState> tween);

  // Lets time pass. Once the tween has ended, gives the part of it that was not needed.
  std::optional<float> Advance(float seconds);
  // For a sequence that plays its steps again.
  void Rewind(bool isBackward);
  void Kill();
  bool IsActive() const { return _status == Status::Running && !HasLostTarget(); }
  bool IsOrphaned() const { return _status == Status::Running && HasLostTarget(); }

  Ease ease = Ease::OutQuad;
  bool isSpeedBased = false;
  bool isRelative = false;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Signal<> completed;
  // A sequence advances it, not the frame loop.
  bool isStep = false;

 protected:
  virtual bool HasLostTarget() const = 0;
  virtual void BeginPass(bool isBackward) = 0;
  // Like `Advance`, for one pass.
  virtual std::optional<float> AdvancePass(float seconds) = 0;
  virtual void OnKilled() {}

 private:
  enum class Status { Running, Completed, Killed };

  Status _status = Status::Running;
  float _delayed = 0;
  int _passesDone = 0;
  bool _isBackward = false;
};

// Up to four numbers of one object.
struct TweenedProperty {
  Ref<Object> target;
  std::function<glm::vec4()> get;
  std::function<void(glm::vec4)> set;
  bool takesShortestTurn = false;
};

class PropertyTween final : public TweenState {
 public:
  PropertyTween(TweenedProperty property, glm::vec4 end, float seconds)
      : _property(std::move(property)), _end(end), _duration(seconds) {}

 private:
  bool HasLostTarget() const override { return !_property.target; }
  void BeginPass(bool isBackward) override;
  std::optional<float> AdvancePass(float seconds) override;
  void TakeStartValue();

  TweenedProperty _property;
  std::optional<glm::vec4> _start;
  glm::vec4 _end;
  float _duration;
  float _elapsed = 0;
  bool _runsBackward = false;
};

class SequenceTween final : public TweenState {
 public:
  void Add(std::shared_ptr<TweenState> step, bool joinsLast);

 private:
  // Steps that start together.
  using Group = std::vector<std::shared_ptr<TweenState>>;

  bool HasLostTarget() const override;
  void BeginPass(bool isBackward) override;
  std::optional<float> AdvancePass(float seconds) override;
  void OnKilled() override;

  std::vector<Group> _groups;
  std::size_t _groupsDone = 0;
  bool _runsBackward = false;
};

}  // namespace engine::detail
