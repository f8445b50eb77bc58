/*
 * Switches between the normal view and a close-up by scaling and moving one node. Zooming in hangs
 * the objects under it; zooming out waits for the tweens, then returns them to the parents noted
 * by InitZoomableObjects. _isZoomed holds the view last asked for, even while the node is still
 * moving.
 */
#include "dressup/zoom_controller.h"

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

// Call this while the objects are under their own parents. Both lists share one order, so an index
// pairs an object with its parent.
void ZoomController::InitZoomableObjects(std::vector<Ref<Node>> objects) {
  _objectsWhomZoomed = std::move(objects);
  _defaultParents.clear();
  for (const Ref<Node>& object : _objectsWhomZoomed) _defaultParents.emplace_back(object->Parent());
}

void ZoomController::OnCategoryButtonClick(bool isNeedZoom) {
  if (!isOnDreesUpScreen || isNeedZoom == _isZoomed) return;
  _isZoomed = isNeedZoom;
  // A ZoomOut still waiting would otherwise finish later and take the objects out of the new
  // close-up.
  StopMoving();
  isNeedZoom ? ZoomIn() : ZoomOut().Forget();
}

void ZoomController::OnChangeScreen(bool isDressUp) {
  StopMoving();
  isOnDreesUpScreen = isDressUp;
  if (std::exchange(_isZoomed, false)) EventBus::Send(&IDollDressedUp::OnZoomOutDoll);
  ResetTransform();
}

void ZoomController::DeclareFields(Fields& fields) {
  fields("defaultScale", defaultScale);
  fields("zoomedScale", zoomedScale);
  fields("timeToZoom", timeToZoom);
  fields("zoomedObjectOffset", zoomedObjectOffset);
  fields("Pet", Pet);
  fields("closeUpFaceHeight", closeUpFaceHeight);
  fields("dollPlace", dollPlace);
}

void ZoomController::ZoomIn() {
  for (const Ref<Node>& object : _objectsWhomZoomed) object->SetParent(&node(), Keep::World);
  if (Pet) {
    defaultParentForPet = Pet->Parent();
    Pet->SetParent(&node(), Keep::World);
  }
  EventBus::Send(&IDollDressedUp::OnZoomDoll);
  // A narrow screen's close-up shrinks about her face, which stays where it is on any other screen.
  const auto& layout = IEntityDependedOnResolution::GetPosSettings().dressUpSettings;
  const float scale = zoomedScale * layout.zoomFit;
  // With zoomedScale 2, zoomFit 0.5, offset -4 and face height 1, scale is 1 and y is -2 + 0.5 =
  // -1.5. A face at 2.5 lands at 1 with or without the fit.
  const float y = zoomedObjectOffset * layout.zoomFit + (1 - layout.zoomFit) * closeUpFaceHeight;
  // A doll drawn smaller is zoomed more, about where she stands, for the same close-up.
  const float stand = dollPlace ? dollPlace->Position().y : 0;
  // Continuing, a stand of -3 and a dollFit of 0.5 give scale 2 and y -1.5 + 3 = 1.5, so the point
  // at -3 still lands at -4.5.
  MoveTo(scale / layout.dollFit, y + scale * stand * (1 - 1 / layout.dollFit));
}

Task<> ZoomController::ZoomOut() {
  EventBus::Send(&IDollDressedUp::OnZoomOutDoll);
  MoveTo(defaultScale, 0);
  co_await _zoomTween;
  co_await _moveTween;
  // Reset before the objects leave, since Keep::World would carry any scale left on this node over
  // to them.
  ResetTransform();
  for (std::size_t i = 0; i < _objectsWhomZoomed.size(); ++i) {
    _objectsWhomZoomed[i]->SetParent(_defaultParents.at(i).get(), Keep::World);
  }
  if (Pet) Pet->SetParent(defaultParentForPet.get(), Keep::World);
}

void ZoomController::MoveTo(float scale, float y) {
  _zoomTween = TweenScale(node(), scale, timeToZoom);
  _moveTween = TweenLocalMove(node(), Vec3(0, y, 0), timeToZoom);
}

void ZoomController::StopMoving() {
  CancelTasks();
  _zoomTween.Kill();
  _moveTween.Kill();
}

void ZoomController::ResetTransform() {
  node().SetLocalScale(1);
  node().SetLocalPosition(Vec3());
}

}  // namespace ribbon
