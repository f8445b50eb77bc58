/*
 * Shows the category buttons one page at a time, using a fixed set of buttons that is refilled for
 * each page. A swap slides the old row out, fills and centres the new one off screen, slides it in
 * and clicks its first button. That click comes back as an event to `OnClickSomeButton`, which
 * resets the other buttons and passes the category to the thumbnails. `OnStart` has to run before
 * any swap, since it makes the buttons and arrows.
 */
#include "dressup/pages/middle_buttons_controller.h"

#include <algorithm>

#include "core/entities/entity_creator.h"

namespace ribbon {

namespace {

constexpr float kOffScreen = 20;

}  // namespace

void MiddleButtonsController::OnStart() {
  // Read before anything is made, as the scale and positions below come from it.
  _data.GetRequiredPosSettings();
  for (int i = 0; i < _data.countMiddleButtons; ++i) {
    _middleButtons.emplace_back(EntityCreator::CreateEntity(_data.middleButton, _data.parent))
        ->node()
        .SetLocalScale(_data.Scale);
  }
  _leftRightButtonHandler.emplace(_data.leftRightButtonHandlerData, _data.parent);
  SetPosButtons(_data.countMiddleButtons, 0);
  SetParamsToButtons(GetSlotsOnCurrentScreen(0));
}

void MiddleButtonsController::OnSwapScreen(int index) {
  StopSwap();
  Swap(index).Forget();
}

void MiddleButtonsController::OnClickSomeButton(int instanceId, Category category) {
  // The category is compared too, because the same button stands for another category on another
  // page.
  if (instanceId == _lastInstanceId && category == _lastCategory) return;
  _lastInstanceId = instanceId;
  _lastCategory = category;
  for (const Ref<MiddleButton>& button : _middleButtons) {
    if (button->InstanceId() != instanceId) button->OnClickAnotherButton();
  }
  EventBus::Send(&IPreviewItemController::OnChoseNewCategory, category);
}

void MiddleButtonsController::OnMainMenuClick() {
  StopSwap();
  for (const Ref<MiddleButton>& button : std::exchange(_middleButtons, {})) button->node().Destroy();
  if (const auto arrows = std::exchange(_leftRightButtonHandler, std::nullopt)) arrows->Destroy();
}

void MiddleButtonsController::OnMoveOnOtherScreen() {
  // Or it would open a category, sliders and all, behind the other screen.
  StopSwap();
  // Forgets the button, so that choosing the same category on return is announced again.
  _lastInstanceId = 0;
}

Task<> MiddleButtonsController::Swap(int page) {
  const std::vector<CategoryWithButtons> categories = GetSlotsOnCurrentScreen(page);
  // Going from page 1 to 2, the old row leaves to -20 and the new one comes in from 20; going
  // back, the signs are swapped. Page 0 has no slide out.
  const float entrySide = page < _currentIndex ? -kOffScreen : kOffScreen;
  _currentIndex = page;
  if (page != 0) co_await StartNewMoveSequence(-entrySide, _data.timeSwitchingCategories);
  // The order matters: centring measures the pictures and the visible arrows, so both must be set
  // by then.
  RightButtonCheck(static_cast<int>(categories.size()), page, entrySide);
  SetParamsToButtons(categories);
  CentreRow(static_cast<int>(categories.size()));
  co_await StartNewMoveSequence(0, _data.timeSwitchingCategories);
  _middleButtons.at(0)->ClickWithoutSound();
}

void MiddleButtonsController::StopSwap() {
  // Stops the waiting coroutine, while the next line stops the movement itself.
  CancelTasks();
  _moveSequence.Kill();
}

std::vector<CategoryWithButtons> MiddleButtonsController::GetSlotsOnCurrentScreen(int page) const {
  std::vector<CategoryWithButtons> categories = _dollItemCategories->categories;
  std::erase_if(categories, [page](const CategoryWithButtons& slot) { return slot.onWhichScreen != page; });
  return categories;
}

void MiddleButtonsController::RightButtonCheck(int count, int page, float offset) {
  // Positions are later read at `count - 1`, so an empty page can't be laid out, nor one with more
  // categories than buttons.
  if (count < 1 || count > std::ssize(_middleButtons))
    throw ArgumentError("Middle buttons controller ON NEXT SCREEN");
  for (int i = 0; i < std::ssize(_middleButtons); ++i) _middleButtons[i]->node().SetActive(i < count);
  SetPosButtons(count, offset);
  // Of 3 pages, the first shows only the right arrow, the second both and the last only the left.
  _leftRightButtonHandler.value().SetActive(page != 0, page + 1 != _dollItemCategories->countScreens);
}

void MiddleButtonsController::SetPosButtons(int count, float offset) {
  float x = count == 3 ? _data.PosXThree : count == 2 ? _data.PosXTwo : count == 1 ? _data.posXOne : 0;
  for (const Ref<MiddleButton>& button : _middleButtons) {
    // The resting place is kept without the offset, so that a slide can end there: a start of -4
    // and a step of 4 give -4, 0 and 4, wherever the row waits.
    button->LocalPosX = x;
    button->node().SetLocalPosition(Vec2(x + offset, button->node().LocalPosition().y));
    x += _data.Offset;
  }
  _leftRightButtonHandler.value().SetPositionsToNextPrevButtons(_middleButtons.at(0)->LocalPosX,
                                                                _middleButtons.at(count - 1)->LocalPosX);
}

void MiddleButtonsController::SetParamsToButtons(const std::vector<CategoryWithButtons>& categories) {
  for (std::size_t i = 0; i < std::min(categories.size(), _middleButtons.size()); ++i)
    _middleButtons[i]->SetImagesAndSlot(categories[i]);
}

void MiddleButtonsController::CentreRow(int count) {
  Rect row = _leftRightButtonHandler.value().ShownBounds();
  for (int i = 0; i < count; ++i) {
    const Rect box = RestingBounds(*_middleButtons[i], _middleButtons[i]->LocalPosX);
    row = row.IsEmpty() ? box : row.Union(box);
  }
  // A row reaching from -5 to 7 has its centre at 1, so everything moves by -1.
  const float shift = -row.Center().x;
  for (const Ref<MiddleButton>& button : _middleButtons) {
    button->LocalPosX += shift;
    button->node().SetLocalPosition(button->node().LocalPosition() + Vec3(shift, 0, 0));
  }
  _leftRightButtonHandler.value().ShiftX(shift);
}

Task<> MiddleButtonsController::StartNewMoveSequence(float offset, float time) {
  // The arrows don't slide with the row; they fade out and take no taps until it has arrived.
  _leftRightButtonHandler.value().SetInvisibleState(true);
  _moveSequence = Sequence::Create();
  for (const Ref<MiddleButton>& button : _middleButtons) {
    _moveSequence.Join(TweenLocalMoveX(button->node(), button->LocalPosX + offset, time));
  }
  co_await _moveSequence;
  _leftRightButtonHandler.value().SetInvisibleState(false);
}

}  // namespace ribbon
