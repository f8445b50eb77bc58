/*
 * Makes, places and fades the two arrows beside the category buttons. A click on an arrow changes
 * no page itself but sends a navigation event. The handler places the arrows around the row's
 * resting ends and reports the bounds of those shown, which the page controller uses to centre
 * arrows and buttons together.
 */
#include "dressup/pages/page_arrows.h"

#include "core/entities/entity_creator.h"
#include "core/events/navigation_events.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/colliders.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void LeftRightButton::SetInvisibleState(bool isInvisible) {
  // An earlier fade may still be running and would pull the opacity the other way.
  _fade.Kill();
  _fade = TweenFade(*spriteRenderer, isInvisible ? 0 : 1, _timeChangeState);
  // Changes at once, without waiting for the fade, so a half-faded arrow can't be tapped.
  node().GetComponent<BoxCollider2D>()->SetEnabled(!isInvisible);
}

void LeftRightButton::DeclareFields(Fields& fields) {
  CustomButton::DeclareFields(fields);
  fields("timeChangeState", _timeChangeState);
}

void LeftBtn::OnClick() { EventBus::Send(&IUpButtonsController::OnPrevButtonClick); }
void RightBtn::OnClick() { EventBus::Send(&IUpButtonsController::OnNextButtonClick); }

// Measures in the parent's space at a given x, not the node's own, as the button may be off screen
// just then. At x 3 and scale 2, a picture from -1 to 1 spans 1 to 5.
Rect RestingBounds(const CustomButton& button, float localX) {
  const Node& node = button.node();
  const Vec2 place(localX, node.LocalPosition().y);
  return Affine::Of(place, 0, Vec2(node.LocalScale())) * node.GetComponent<SpriteRenderer>()->LocalBounds();
}

void LeftRightButtonHandlerData::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().dressUpSettings.middleButtonsSettings;
  Scale = layout.scale;
  OffsetForNextPrevBtn = layout.offsetForNextPrevBtn;
}

void LeftRightButtonHandlerData::DeclareFields(Fields& fields) {
  fields("leftBtn", leftBtn);
  fields("rightBtn", rightBtn);
}

LeftRightButtonHandler::LeftRightButtonHandler(LeftRightButtonHandlerData data, const Ref<Node>& parent)
    : _data(std::move(data)),
      leftBtn(EntityCreator::CreateEntity(_data.leftBtn, parent)),
      rightBtn(EntityCreator::CreateEntity(_data.rightBtn, parent)) {
  _data.GetRequiredPosSettings();
  leftBtn->node().SetLocalScale(_data.Scale);
  rightBtn->node().SetLocalScale(_data.Scale);
}

// With the row's ends at -4 and 4 and an offset of 2, the arrows stand at -6 and 6.
void LeftRightButtonHandler::SetPositionsToNextPrevButtons(float leftPos, float rightPos) const {
  leftBtn->node().SetLocalPosition(
      Vec2(leftPos - _data.OffsetForNextPrevBtn, leftBtn->node().LocalPosition().y));
  rightBtn->node().SetLocalPosition(
      Vec2(rightPos + _data.OffsetForNextPrevBtn, rightBtn->node().LocalPosition().y));
}

void LeftRightButtonHandler::SetActive(bool isLeftActive, bool isRightActive) const {
  leftBtn->node().SetActive(isLeftActive);
  rightBtn->node().SetActive(isRightActive);
}

Rect LeftRightButtonHandler::ShownBounds() const {
  // Stays empty when both arrows are hidden; the caller then starts from the first button's box.
  Rect bounds;
  const auto add = [&bounds](const LeftRightButton& arrow) {
    if (!arrow.node().IsActiveSelf()) return;
    const Rect box = RestingBounds(arrow, arrow.node().LocalPosition().x);
    bounds = bounds.IsEmpty() ? box : bounds.Union(box);
  };
  add(*leftBtn);
  add(*rightBtn);
  return bounds;
}

void LeftRightButtonHandler::ShiftX(float shift) const {
  // A hidden arrow moves as well, so the pair keeps its distance from the row.
  for (Node* arrow : {&leftBtn->node(), &rightBtn->node()}) {
    arrow->SetLocalPosition(arrow->LocalPosition() + Vec3(shift, 0, 0));
  }
}

void LeftRightButtonHandler::SetInvisibleState(bool isInvisible) const {
  leftBtn->SetInvisibleState(isInvisible);
  rightBtn->SetInvisibleState(isInvisible);
}

void LeftRightButtonHandler::Destroy() const {
  leftBtn->node().Destroy();
  rightBtn->node().Destroy();
}

}  // namespace ribbon
