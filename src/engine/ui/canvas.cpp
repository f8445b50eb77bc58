/*
 * Sizes, scales and centres the node to cover the camera's view, again in each LateUpdate so that
 * it follows the camera and the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene_fields.h"

namespace engine {

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = std::move(camera);
  Fit();
}

void Canvas::DeclareFields(Fields& fields) {
  fields("camera", _camera);
  fields("keepCentered", _keepCentered);
}

void Canvas::Fit() {
  const Node* parent = node().Parent();
  // A parent scaled to zero would make the division by its scale below meaningless.
  if (parent && !parent->LocalToWorld().IsInvertible()) return;
  const Ref<Camera> camera = _camera ? _camera : Camera::Main();
  const Vec2 center = camera ? Vec2(camera->node().Position()) : Vec2();
  const float viewHeight = 2 * (camera ? camera->OrthographicSize() : 10);
  const Vec2 screen(Screen::Size());
  const Vec2 size(kHeight * screen.x / screen.y, kHeight);
  // The parent's scale is divided out: a view 20 high gives 20 / 2000 = 0.01, or 0.005 under a
  // parent of scale 2.
  const Vec3 scale(viewHeight / kHeight / (parent ? Vec2(parent->WorldScale()) : Vec2(1)), 1);

  // Only on a change, since each of these has the whole subtree placed anew.
  if (node().Size() != size) node().SetSize(size);
  if (node().LocalScale() != scale) node().SetLocalScale(scale);
  if (_keepCentered && Vec2(node().Position()) != center) node().SetPosition(center);
}

}  // namespace engine
