#pragma once

#include "core/bus/event_bus.h"
#include "core/entities/interfaces.h"
#include "core/types/pop_up_name.h"
#include "core/types/scene_names.h"
#include "engine/tasks/task.h"

namespace engine {
class Camera;
}

namespace ribbon {

class EntityBehaviour;
class PopUp;
class PopUpHolder;
class Scene;
struct IScreenChanger;

// The one index over the skin-care screens, the dress-up pages and the photo screen.
struct IDressUpScreenController : EventInterface<IDressUpScreenController> {
  virtual int CurrentIndex() const = 0;
  virtual int MaxIndex() const = 0;
  virtual void OnNextButtonClick() = 0;
  virtual void OnPrevButtonClick() = 0;
  virtual void OnClickMainMenu() = 0;
  virtual void AddScreenChanger(Ref<IScreenChanger> screenChanger, int countScreen) = 0;
  virtual void DelayUntilAction(Ref<IWaitebleBool> waitUntil) = 0;
  virtual void RecalculateMaxIndex() = 0;
};

struct IPopUpManager : EventInterface<IPopUpManager> {
  virtual void OnCallPopUp(PopUpName popUpName) = 0;
  virtual bool IsAcceptedPrivacyPolicy() const = 0;
  virtual void SetIsAcceptedPrivacyPolicy(bool isAccepted) = 0;
  virtual void OnMoveNewScene(SceneNames sceneName) = 0;
  // A window reports that it closes.
  virtual void OnClosePopUp(Ref<PopUp> popUp) = 0;
  // Closes that window.
  virtual void OnClosePopUp(PopUpName popUpName) = 0;
  virtual Ref<PopUpHolder> CurrentPopUpHolder() const = 0;
};

struct ISceneController : EventInterface<ISceneController> {
  virtual Ref<Scene> CurrScene() const = 0;
  // The way home.
  virtual Task<> EnableStartScreen() = 0;
  virtual void EnableNewScreen(SceneNames sceneName) = 0;
  virtual Ref<Camera> GetCamera(SceneNames sceneName) const = 0;
};

struct ISenderEventsDragHandler : EventInterface<ISenderEventsDragHandler> {
  virtual void OnBeginDrag(Vec3 pos) = 0;
  virtual void OnDrag(Vec3 deviation) = 0;
  virtual void OnEndDrag(Vec3 pos) = 0;
};

struct ISenderEventsDragHandlerEntity : EventInterface<ISenderEventsDragHandlerEntity>,
                                        virtual ISenderEventsDragHandler {
  // Aims the next drag at the carousel.
  virtual void GetMover() = 0;
  // Aims the next drag at a tool or a slider. False while another drag runs.
  virtual bool SetEntity(Ref<EntityBehaviour> entity, SceneNames sceneName,
                         Ref<EntityBehaviour>& movingEntity) = 0;
};

struct IStartOverPopUp : EventInterface<IStartOverPopUp> {
  // Ends when the window has left the screen.
  virtual Task<> IsAlreadyOnScreen() = 0;
  virtual bool IsGoToMainMenu() const = 0;
};

struct IUpButtonsController : EventInterface<IUpButtonsController> {
  virtual void CheckEnableDisableByScreenIndex(int index, int maxIndex) = 0;
  virtual void DisableButtons() = 0;
  virtual void EnableButtons() = 0;
  virtual void MoveOnDifferentCanvas(Ref<Node> parent, SceneNames sceneName) = 0;
  virtual void OnNextButtonClick() = 0;
  virtual void OnPrevButtonClick() = 0;
  virtual void OnAllBadOnFaceDestroy() = 0;
  virtual void CheckAnimateState() = 0;
};

}  // namespace ribbon
