/*
 * Queues pointer reports as they come and turns them into taps and drags once a frame. Press,
 * Move, Release and Cancel only add to the list in the run state; Dispatch plays it back in order
 * through Handle, which keeps at most one Gesture alive. The gesture picks its handlers at the
 * press and calls them through RunLogged.
 */
#include "engine/input/pointer.h"

#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/input/pointer_events.h"
#include "engine/input/raycasters.h"
#include "engine/scene/node.h"

namespace engine::Pointer {
namespace {

// Of the screen's height: a child's finger wobbles, and that must still be a tap.
constexpr float kDragThreshold = 0.011f;

// Climbs from the node to the root and takes the first enabled handler, so a disabled one lets its
// ancestors have the event. A null node gives null.
template <class Handler>
Ref<Handler> HandlerAbove(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* handler = dynamic_cast<Handler*>(component.get());
      if (handler && component->IsActiveAndEnabled()) return handler;
    }
  }
  return nullptr;
}

Vec2 ToWorld(Vec2 position) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->ScreenToWorldPoint(position) : Vec2();
}

// From a press to its release.
class Gesture {
 public:
  explicit Gesture(Vec2 position) : _pressPosition(position) {
    _event = {
        .position = position, .worldPosition = ToWorld(position), .worldPressPosition = ToWorld(position)};
    Node* hit = Raycast(position);
    _tapped = HandlerAbove<IPointerClickHandler>(hit);
    _dragged = HandlerAbove<IDragHandler>(hit);
  }

  void MoveTo(Vec2 position) {
    if (position == _event.position) return;
    _event.position = position;
    _event.worldPosition = ToWorld(position);
    if (!IsDraggedActive()) return;
    if (!_event.dragging) {
      const Vec2 travel = position - _pressPosition;
      // The distance is measured from the press, not from the last move. On a screen 960 high the
      // drag begins at about 10.6 pixels, and that same move brings both OnBeginDrag and OnDrag.
      if (std::hypot(travel.x, travel.y) < kDragThreshold * static_cast<float>(Screen::Height())) return;
      _event.dragging = true;
      RunLogged([&] { _dragged->OnBeginDrag(_event); });
    }
    RunLogged([&] { _dragged->OnDrag(_event); });
  }

  // Casts again at the release point, since the pointer may have left the handler or the scene may
  // have changed since the press.
  void Tap() const {
    if (!_tapped || HandlerAbove<IPointerClickHandler>(Raycast(_event.position)) != _tapped) return;
    RunLogged([&] { _tapped->OnPointerClick(_event); });
  }

  // Asks only whether the handler still exists, so one that was disabled during the drag still
  // gets its end.
  void EndDrag() const {
    if (_event.dragging && _dragged) RunLogged([&] { _dragged->OnEndDrag(_event); });
  }

 private:
  bool IsDraggedActive() const { return _dragged && _dragged.As<Component>()->IsActiveAndEnabled(); }

  Vec2 _pressPosition;
  PointerEventData _event;
  Ref<IPointerClickHandler> _tapped;
  Ref<IDragHandler> _dragged;
};

enum class Kind { Press, Move, Release, Cancel };

struct Report {
  Kind kind;
  Vec2 position;
};

struct State {
  std::vector<Report> reports;
  std::optional<Gesture> gesture;
};

// A release first moves to its own position, then taps, then ends the drag. A press during a
// gesture ends the old one without a tap before it starts the new one; other reports without a
// gesture do nothing.
void Handle(const Report& report, std::optional<Gesture>& gesture) {
  if (gesture) {
    if (report.kind == Kind::Move || report.kind == Kind::Release) gesture->MoveTo(report.position);
    if (report.kind == Kind::Move) return;
    if (report.kind == Kind::Release) gesture->Tap();
    gesture->EndDrag();
    gesture.reset();
  }
  if (report.kind == Kind::Press) gesture.emplace(report.position);
}

std::vector<Report>& Reports() { return RunState<State>().reports; }

}  // namespace

void Press(Vec2 position) { Reports().push_back({Kind::Press, position}); }
void Release(Vec2 position) { Reports().push_back({Kind::Release, position}); }
void Cancel() { Reports().push_back({Kind::Cancel, {}}); }

void Move(Vec2 position) {
  // A mouse reports far more often than frames come, and a handler needs one step a frame.
  if (!Reports().empty() && Reports().back().kind == Kind::Move) Reports().pop_back();
  Reports().push_back({Kind::Move, position});
}

void Dispatch() {
  // The list is taken out first, so a report made by a handler waits for the next call.
  for (const Report& report : std::exchange(Reports(), {})) Handle(report, RunState<State>().gesture);
}

}  // namespace engine::Pointer
