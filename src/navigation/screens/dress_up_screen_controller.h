#pragma once

#include <vector>

#include "core/events/navigation_events.h"
#include "core/events/screen_changer_events.h"

namespace ribbon {

// Joins the screen changers into one index: the skin-care screens, then the dress-up pages, then the photo.
class DressUpScreenController final : public IDressUpScreenController {
 public:
  int CurrentIndex() const override { return _currentIndex; }
  int MaxIndex() const override { return _maxIndex - 1; }

  // A step past either end is ignored: a button acts after its press animation, so a quick second tap can
  // arrive when the first has already reached the end.
  void OnNextButtonClick() override;
  void OnPrevButtonClick() override;
  void OnClickMainMenu() override;

  void AddScreenChanger(Ref<IScreenChanger> screenChanger, int countScreen) override;
  void DelayUntilAction(Ref<IWaitebleBool> waitUntil) override;
  void RecalculateMaxIndex() override;

 private:
  IScreenChanger& CurrentScreenChanger() const { return *_screenChangers.at(_currIndexScreenChanger); }
  void EnterNeighbour(bool isNextElem);
  Task<> FreezeButtonsWhile(Ref<IWaitebleBool> busy);

  std::vector<Ref<IScreenChanger>> _screenChangers;
  int _currentIndex = 0;
  int _currIndexScreenChanger = 0;
  int _curAddedSceneNameIndex = static_cast<int>(SceneNames::SkinCare);
  // One past the last valid index.
  int _maxIndex = 0;
};

}  // namespace ribbon
