/*
 * Finds the node under a screen point by asking each camera on screen in turn. A camera's
 * raycaster components decide whether colliders, images or both count, and its drawn nodes are
 * searched from front to back.
 */
#include "engine/input/raycasters.h"

#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/image.h"
#include "engine/input/colliders.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

template <class Raycaster>
bool IsCasting(const Camera& camera) {
  const Ref<Raycaster> raycaster = camera.node().GetComponent<Raycaster>();
  return raycaster && raycaster->IsActiveAndEnabled();
}

bool HitsCollider(const Node& node, Vec2 point) {
  for (const auto& component : node.Components()) {
    const auto* collider = dynamic_cast<const Collider2D*>(component.get());
    if (collider && collider->RaycastTarget() && collider->OverlapPoint(point)) return true;
  }
  return false;
}

// The transform is checked before it is inverted, so a node scaled to nothing is never hit.
bool HitsImage(const Node& node, Vec2 point) {
  const Ref<Image> image = node.GetComponent<Image>();
  return image && image->IsActiveAndEnabled() && image->RaycastTarget() &&
         node.LocalToWorld().IsInvertible() &&
         node.LocalRect().Contains(node.LocalToWorld().Inverse() * point);
}

Node* Raycast(const Camera& camera, Vec2 point) {
  const bool colliders = IsCasting<PhysicsRaycaster>(camera);
  const bool images = IsCasting<GraphicRaycaster>(camera);
  const std::vector<DrawnNode> nodes = NodesInDrawOrder(camera);
  // What is drawn last lies in front, so the walk goes backwards and stops at the first hit. A
  // node clipped away at this point lets the pointer through to those behind.
  for (auto drawn = nodes.rbegin(); drawn != nodes.rend(); ++drawn) {
    if (drawn->clip && !drawn->clip->Contains(point)) continue;
    if ((colliders && HitsCollider(*drawn->node, point)) || (images && HitsImage(*drawn->node, point))) {
      return drawn->node;
    }
  }
  return nullptr;
}

}  // namespace

Node* Raycast(Vec2 screenPoint) {
  Node* hit = nullptr;
  for (const Ref<Camera>& camera : Camera::OnScreen()) {
    // A hit of a later camera replaces that of an earlier one.
    if (Node* nearer = Raycast(*camera, camera->ScreenToWorldPoint(screenPoint))) hit = nearer;
  }
  return hit;
}

}  // namespace engine
