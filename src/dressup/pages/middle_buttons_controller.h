#pragma once

#include "core/events/dressup_events.h"
#include "dressup/pages/middle_buttons_controller_data.h"

namespace ribbon {

// The pages of category buttons, for one doll's visit.
class MiddleButtonsController final : public IMiddleButtonsController {
 public:
  MiddleButtonsController(std::shared_ptr<DollItemCategories> dollItemCategories,
                          MiddleButtonsControllerData data)
      : _data(std::move(data)), _dollItemCategories(std::move(dollItemCategories)) {}

  void OnStart() override;
  // Slides the page in and selects its first category. Of two overlapping swaps the newer wins.
  void OnSwapScreen(int index) override;
  void OnClickSomeButton(int instanceId, Category category) override;
  void OnMainMenuClick() override;
  void OnMoveOnOtherScreen() override;

 private:
  Task<> Swap(int page);
  void StopSwap();
  std::vector<CategoryWithButtons> GetSlotsOnCurrentScreen(int page) const;
  void RightButtonCheck(int count, int page, float offset);
  void SetPosButtons(int count, float offset);
  void SetParamsToButtons(const std::vector<CategoryWithButtons>& categories);
  // Moves the shown buttons and arrows together so that they stand in the middle, with an arrow hidden too.
  void CentreRow(int count);
  Task<> StartNewMoveSequence(float offset, float time);

  MiddleButtonsControllerData _data;
  std::shared_ptr<DollItemCategories> _dollItemCategories;
  std::optional<LeftRightButtonHandler> _leftRightButtonHandler;
  // From left to right.
  std::vector<Ref<MiddleButton>> _middleButtons;
  int _lastInstanceId = 0;
  Category _lastCategory = Category::None;
  int _currentIndex = 0;
  Sequence _moveSequence;
};

}  // namespace ribbon
