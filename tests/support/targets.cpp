/*
 * Lists what the pointer can reach by walking the drawn nodes from front to back. CatchingArea
 * tells whether and where a node catches the pointer, the click and drag handlers are sought among
 * the node and its parents, and WindowOf names the place. The walk ends at the first node that
 * covers the whole view.
 */
#include "support/targets.h"

#include <optional>

#include "engine/base/enum_names.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/image.h"
#include "engine/input/colliders.h"
#include "engine/input/pointer_events.h"
#include "navigation/screens/shown_screen.h"
#include "navigation/windows/pop_up.h"

using namespace engine;

namespace support {
namespace {

// The sorting order from which an overlay lies above every window: ads and the consent form.
constexpr int kOverlayOrder = 4000;

// The first enabled image or collider that is a raycast target decides; one that is not is passed
// over. An image catches over the node's whole rectangle, a collider over its own bounds.
std::optional<Rect> CatchingArea(const Node& node) {
  for (const auto& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      if (image->RaycastTarget()) return node.WorldRect();
    } else if (const auto* collider = dynamic_cast<const Collider2D*>(component.get())) {
      if (collider->RaycastTarget()) return collider->Bounds();
    }
  }
  return std::nullopt;
}

std::string WindowOf(const Node& control) {
  if (const auto window = control.GetComponentInParent<ribbon::PopUp>()) {
    return std::string(EnumName(window->popUpName));
  }
  // Outside a pop-up, the nearest node on the way up with an order of 4000 or more gives its name.
  // An empty result means neither was found, and the caller then uses the screen's name.
  for (const Node* node = &control; node; node = node->Parent()) {
    if (node->SortingOrder() >= kOverlayOrder) return node->Name();
  }
  return {};
}

}  // namespace

std::vector<Target> TargetsOnScreen() {
  const Ref<Camera> camera = Camera::Main();
  const Rect view = camera->WorldRect();
  const std::string screen(EnumName(ribbon::ShownScreen()));
  const std::vector<DrawnNode> nodes = NodesInDrawOrder(*camera);
  std::vector<Target> targets;
  for (auto drawn = nodes.rbegin(); drawn != nodes.rend(); ++drawn) {
    const std::optional<Rect> whole = CatchingArea(*drawn->node);
    if (!whole) continue;
    // Cutting to the view as well drops nodes that lie off the screen, and lets a backdrop larger
    // than the view count as covering it.
    const Rect area = whole->Intersection(drawn->clip.value_or(view)).Intersection(view);
    if (area.IsEmpty()) continue;
    const auto tapped = drawn->node->GetComponentInParent<IPointerClickHandler>().As<Component>();
    const auto dragged = drawn->node->GetComponentInParent<IDragHandler>().As<Component>();
    const bool coversScreen = area.Size() == view.Size();
    if (tapped || dragged || coversScreen) {
      const std::string window = WindowOf(*drawn->node);
      // The name is that of the handling node, often a parent of the one drawn. The click handler
      // wins over the drag handler, and a bare backdrop goes by its own name, with both flags
      // false.
      const Node& handler = tapped ? tapped->node() : dragged ? dragged->node() : *drawn->node;
      targets.push_back(
          {window.empty() ? screen : window, handler.Name(), area, !window.empty(), !!tapped, !!dragged});
    }
    if (coversScreen) break;
  }
  return targets;
}

}  // namespace support
