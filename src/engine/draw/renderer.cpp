/*
 * Tells where a renderer lies in the world and whether a camera on screen sees it, and raises a
 * signal when it comes into view. Asking for the signal enters the renderer in a list kept for the
 * run. The frame loop's report walks that list and compares each one's visibility with what the
 * last report found.
 */
#include "engine/draw/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/base/run_state.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Only those whose signal somebody has asked for.
struct WatchedRenderers {
  std::vector<Ref<Renderer>> list;
};

}  // namespace

Rect Renderer::Bounds() const { return node().LocalToWorld() * LocalBounds(); }

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  return std::ranges::any_of(Camera::OnScreen(), [&](const Ref<Camera>& camera) {
    if (!camera->Sees(node().Layer())) return false;
    const Rect view = camera->WorldRect();
    return Bounds().Overlaps(view.Intersection(ClipOf(node()).value_or(view)));
  });
}

Signal<>& Renderer::BecameVisible() {
  // The flag keeps a renderer that is asked again from being listed twice.
  if (!std::exchange(_isWatched, true)) RunState<WatchedRenderers>().list.push_back(this);
  return _becameVisible;
}

void Renderer::ReportVisibility() {
  std::vector<Ref<Renderer>>& watched = RunState<WatchedRenderers>().list;
  // Empty references go first, since the loop uses each without a check.
  std::erase(watched, Ref<Renderer>());
  // A copy, since a listener may ask for another renderer's signal.
  for (const Ref<Renderer>& renderer : std::vector(watched)) {
    const bool wasVisible = std::exchange(renderer->_wasVisible, renderer->IsVisible());
    if (renderer->_wasVisible && !wasVisible) renderer->_becameVisible();
  }
}

void Renderer::DeclareFields(Fields& fields) { fields("color", _color); }

}  // namespace engine
