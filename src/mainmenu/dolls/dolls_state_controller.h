#pragma once

#include <set>

#include "mainmenu/carousel/calculator_scroll_deviation.h"
#include "mainmenu/carousel/doll_scale_swapper.h"
#include "mainmenu/carousel/position_swapper_x.h"
#include "mainmenu/dolls/crated_dolls_list.h"
#include "mainmenu/dolls/created_dolls_controller.h"

namespace ribbon {

class MainMenuSettings;

// Owns the carousel's parts, and fills it: with the shipped dolls at once, then with what the download hub
// hands over.
class DollsStateController : public IGlobalControllerSubscriber {
 public:
  explicit DollsStateController(MainMenuSettings& settings);

  ICalculatorScrollDeviation& CalculatorScrollDeviation() { return _calculator; }
  IPositionSwapperX& PositionSwapper() { return _positionSwapper; }

  // A doll whose content is at hand.
  Task<> AddNewDoll(std::string dollName);
  // A placeholder, once the shipped dolls are there and fewer than five placeholders are.
  Task<> AddLoadedDoll(std::string dollName);
  // A doll who arrives before her placeholder is simply added, and the placeholder never is.
  Task<> SwapFromLoadingToDoll(std::string dollName);

  void SubscribeComponent() override;
  void UnsubscribeComponent() override;

 private:
  Task<> CreateLocalDolls();
  Task<> SubscribePositionSwapper();
  void Append(Ref<IDollInMainMenu> doll, std::string name);

  Ref<MainMenuSettings> _mainMenuSettings;
  CratedDollsList _dollsList;
  DollScaleSwapper _scaleSwapper;
  CreatedDollsController _createdDollsListData{&_dollsList};
  ribbon::CalculatorScrollDeviation _calculator;
  PositionSwapperX _positionSwapper{&_dollsList};

  bool _localDollsInitialized = false;
  int _loadedDollsCount = 0;
  std::set<std::string> _earlyArrivals;
  Routine _lateSubscription;
};

}  // namespace ribbon
