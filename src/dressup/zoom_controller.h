#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/dressup_events.h"
#include "engine/tween/tween.h"

namespace ribbon {

// The close-up for head categories: it takes the doll, the background and the pet beneath itself and grows. A
// new request carries on from wherever the running one has got to.
class ZoomController final : public Subscribed<>, public IZoomController {
 public:
  void InitZoomableObjects(std::vector<Ref<Node>> objects);

  void OnCategoryButtonClick(bool isNeedZoom) override;
  // The zoomed objects stay beneath this node, at their normal size and place.
  void OnChangeScreen(bool isDressUp) override;

  void DeclareFields(Fields& fields) override;

 private:
  void ZoomIn();
  Task<> ZoomOut();
  void MoveTo(float scale, float y);
  void StopMoving();
  void ResetTransform();

  float defaultScale = 1;
  float zoomedScale = 3;
  float timeToZoom = 1;
  // This node's local height in the close-up.
  float zoomedObjectOffset = -20;
  // The pet's holder.
  Ref<Node> Pet;
  // Where her face is in the close-up, as a local height.
  float closeUpFaceHeight = 0;
  // Where she stands, which a doll drawn smaller is zoomed about.
  Ref<Node> dollPlace;

  Ref<Node> defaultParentForPet;
  std::vector<Ref<Node>> _objectsWhomZoomed;
  std::vector<Ref<Node>> _defaultParents;
  Tween _zoomTween;
  Tween _moveTween;
  bool _isZoomed = false;
  bool isOnDreesUpScreen = false;
};

}  // namespace ribbon
