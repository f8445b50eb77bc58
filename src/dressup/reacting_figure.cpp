/*
 * Plays a figure's looping and one-off animations, returning to idle after a reaction.
 */
#include "dressup/reacting_figure.h"

#include "engine/tasks/waits.h"

namespace ribbon {

void ReactingFigure::Loop(std::string_view animation) {
  CancelTasks();
  _skeleton->SetAnimation(animation, true);
}

void ReactingFigure::React(std::string_view animation) {
  const std::shared_ptr<TrackEntry> entry = _skeleton->SetAnimation(animation, false);
  // Ends an earlier reaction's wait before the new one starts, or the old one could cut this
  // animation short.
  CancelTasks();
  IdleAfter(entry).Forget();
}

Task<> ReactingFigure::IdleAfter(std::shared_ptr<TrackEntry> entry) {
  co_await Until([entry] { return entry->IsComplete(); });
  Idle();
}

}  // namespace ribbon
