#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/mainmenu_events.h"
#include "core/layout/scale_and_pos_on_start_setter.h"

namespace ribbon {

struct MoveCoroutineControllerData : IEntityDependedOnResolution {
  // From the layout.
  float distanceBetweenDolls = 0;
  // The intro spin's speed at its start and at its end, as factors of `normalSpeed`.
  float firstLaunchStartSpeed = 10;
  float firstLaunchEndSpeed = 3;
  float normalSpeed = 6;

  void GetRequiredPosSettings() override {
    distanceBetweenDolls = GetPosSettings().mainMenuSettings.distanceBetweenDollsX;
  }
  void DeclareFields(Fields& fields);
};

// Moves the carousel by itself, in fixed steps: either a snap that brings one doll to the centre, or the
// intro spin. Starting either stops the other.
class MoveMoveCoroutineController : public Subscribed<>, public IMoveCoroutineController {
 public:
  void Init(const MoveCoroutineControllerData& data);
  bool IsMoving() const { return _moveCoroutine.IsRunning(); }

  bool OnClickOnDoll(Ref<ITransformable> doll) override;
  // Heads for the centre, whichever side it is given: the wrong one would carry the row away for ever.
  void StartMoveCoroutine(Ref<ITransformable> newMainDoll, SidesEnum side) override;
  void StartMoveOnStartGame() override;
  void StopMoveCoroutine() override { _moveCoroutine.Stop(); }

 private:
  Task<> Snap(Ref<ITransformable> doll);
  Task<> Spin();
  void CentreNearestDoll();

  MoveCoroutineControllerData _data;
  Routine _moveCoroutine;
};

}  // namespace ribbon
