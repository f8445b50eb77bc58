#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/mainmenu_events.h"

namespace ribbon {

class DollsStateController;
class MainMenuSettings;
class MoveMoveCoroutineController;
class UIControllerMainMenu;

// The main menu: builds the carousel when start-up says so, and puts into it what the download hub hands
// over.
//
// Fields: mainMenuSettings, moveMoveCoroutineController.
class MainMenuController : public EntityBehaviour, public IMainMenuController {
 public:
  MainMenuController();
  ~MainMenuController() override;

  Ref<MainMenuSettings> mainMenuSettings;

  // Once, after the layouts have been handed over.
  void InitializeComponents();
  // The intro spin, a frame after every listed doll has her place.
  void StartInitialMoveCoroutine() { SpinWhenDollsArePlaced().Forget(); }

  std::vector<std::string> dollsOnStart() const override;
  Task<> SwapFromLoadingToDoll(std::string dollName) override;
  Task<> AddDoll(std::string dollName) override;
  Task<> AddLoadingDoll(std::string dollName) override;
  void ShowLoading() override;
  void HideLoading() override;

  void DeclareFields(Fields& fields) override;

 protected:
  void OnEnable() override { SubscribeComponents(); }
  void OnDisable() override;

 private:
  void SubscribeComponents();
  Task<> SpinWhenDollsArePlaced();

  Ref<MoveMoveCoroutineController> moveMoveCoroutineController;
  std::unique_ptr<DollsStateController> _dollsStateController;
  std::unique_ptr<UIControllerMainMenu> _uiControllerMainMenu;
  std::unique_ptr<ISenderEventsDragHandlerInMainMenu> _senderEvents;
  bool _isInitializeComponents = false;
};

}  // namespace ribbon
