#pragma once

#include <vector>

#include "core/entities/entity_behaviour.h"
#include "engine/data/fields.h"
#include "navigation/windows/pop_up_holder.h"

namespace ribbon {

// The title ribbon and the close button of a window. Of the windows open on one screen, only the one on top
// shows them: one beneath would put a second title and a second close button above the top one's. Windows
// outside the screens' holders keep theirs. The ribbon grows with its title as far as the middle of the close
// button, which hides the end of its tail: its band and its words end where the button begins.
class WindowFrame final : public EntityBehaviour {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Once the frame's windows have opened and closed, before drawing.
  void LateUpdate() override;

  // Keeps its place in the list of the holder that it is in now, having perhaps been moved to another screen.
  void JoinHolder();
  void LeaveHolder();
  bool IsCovered();
  // Where the window shows: the frame itself spans the whole screen with its backdrop.
  Rect PanelRect();
  void SetCovered(bool isCovered);
  // Lets the ribbon grow no further than the close button's middle, or its own limit where there is none.
  void FitTitle();

  Ref<Node> title;
  Ref<Node> close;
  // What this frame has switched off, which is all that it switches on again.
  std::vector<Ref<Node>> _hidden;
  Ref<PopUpHolder> _holder;
  // The ribbon's own limit, for a window without a close button.
  float _titleMaxSize = -1;
};

}  // namespace ribbon
