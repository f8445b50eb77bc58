#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/event_bus.h"
#include "core/entities/interfaces.h"
#include "core/types/sides_enum.h"
#include "core/types/system_language.h"
#include "engine/tasks/task.h"

namespace engine {
class Font;
}

namespace ribbon {

class DollInMainMenu;

// A doll of the carousel, or the placeholder of one that is being downloaded. Not an event interface.
struct IDollInMainMenu : virtual ITransformable {
  virtual const std::string& uniqueName() const = 0;
  virtual void SetUniqueName(std::string name) = 0;
  // The doll's place in the row, from the left.
  virtual int LocalId() const = 0;
  virtual void SetLocalId(int id) = 0;
  // The name that the title shows.
  virtual std::string CurrentName() const = 0;
  virtual void SetLocalizationName(SystemLanguage language) = 0;
  virtual void EnableDisableAnim() = 0;
};

struct ICalculatorScrollDeviation : EventInterface<ICalculatorScrollDeviation> {
  virtual void OnBeginningDragging(Vec2 startPos) = 0;
  virtual void OnDragEnded(Vec2 posEnd) = 0;
};

struct ICreatedDollsController : EventInterface<ICreatedDollsController> {
  // The doll in the centre, if any.
  virtual Ref<IDollInMainMenu> MainDoll() const = 0;
  virtual void SetMainDoll(Ref<IDollInMainMenu> doll) = 0;
  virtual void OnMainDollIndexChanged(Ref<IDollInMainMenu> doll, SidesEnum side) = 0;
  virtual Ref<IDollInMainMenu> FindNewMainDoll(int shift) = 0;
  // Opens the doll when it is the main one, and moves towards it otherwise.
  virtual bool IsMainDoll(Ref<IDollInMainMenu> doll) = 0;
  virtual std::string GetCurrentNameMainDoll() const = 0;
  virtual void OnDollDownload(Ref<IDollInMainMenu> newDoll) = 0;
};

struct IDollScaleSwapper : EventInterface<IDollScaleSwapper> {
  virtual void OnMoveDoll(Ref<ITransformable> doll, bool isFirstStart) = 0;
};

struct ICreatedDollsList : EventInterface<ICreatedDollsList>,
                           virtual IDataSettable<Ref<ICreatedDollsController>> {
  // In the order of their creation.
  virtual const std::vector<Ref<IDollInMainMenu>>& DollsInMainMenu() const = 0;
  // From left to right.
  virtual std::list<Ref<IDollInMainMenu>>& DollsLinkedList() = 0;
  virtual void AddCreatedDollElement(Ref<IDollInMainMenu> doll) = 0;
  virtual Task<> SwapFromLoadToDoll(std::string uniqueName, Ref<IDollScaleSwapper> scaleSwapper) = 0;
};

struct IDollNameTitle : EventInterface<IDollNameTitle> {
  virtual void OnMainDollSwap(const std::string& name) = 0;
  virtual void OnLanguageSwap(std::shared_ptr<Font> font) = 0;
};

struct IGManager : EventInterface<IGManager> {
  // A doll is being opened.
  virtual bool IsMainDollAlreadyLoaded() const = 0;
  // Start-up is over.
  virtual bool AllWasLoaded() const = 0;
  virtual void OnChoseDoll(Ref<DollInMainMenu> doll) = 0;
  virtual void OnBackToMainMenu() = 0;
  virtual void OnDollNamesDownload(const std::vector<std::string>& names) = 0;
  virtual void OnAgeConfirm(bool isUnder16) = 0;
};

struct IMainMenuController : EventInterface<IMainMenuController> {
  // The dolls that ship with the game.
  virtual std::vector<std::string> dollsOnStart() const = 0;
  virtual Task<> SwapFromLoadingToDoll(std::string dollName) = 0;
  virtual Task<> AddDoll(std::string dollName) = 0;
  virtual Task<> AddLoadingDoll(std::string dollName) = 0;
  virtual void ShowLoading() = 0;
  virtual void HideLoading() = 0;
};

struct IMoveCoroutineController : EventInterface<IMoveCoroutineController> {
  // True when the carousel was moving, and now heads for that doll.
  virtual bool OnClickOnDoll(Ref<ITransformable> doll) = 0;
  virtual void StartMoveCoroutine(Ref<ITransformable> newMainDoll, SidesEnum side) = 0;
  virtual void StartMoveOnStartGame() = 0;
  virtual void StopMoveCoroutine() = 0;
};

struct IPositionSwapperX : EventInterface<IPositionSwapperX> {
  virtual void OnDollCreated(Ref<IDollInMainMenu> doll) = 0;
  virtual void OnDragged(Vec3 dragPos) = 0;
  virtual void RecalculatePos(const std::list<Ref<IDollInMainMenu>>& dolls, SidesEnum side,
                              Ref<ITransformable> currDoll) = 0;
  virtual void ShiftUpToInitialDoll(int index) = 0;
};

struct ISenderEventsDragHandlerInMainMenu : EventInterface<ISenderEventsDragHandlerInMainMenu>,
                                            virtual IMover {};

}  // namespace ribbon
