/*
 * Slides the rules panel in when the window is shown and connects the close button; Awake fits the
 * curves that the slides use.
 */
#include "contest/windows/contest_info.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void ContestInfo::Show() {
  SlideIn(node());
  PutAtRest();
}

void ContestInfo::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("closeBtn", closeBtn);
  DeclareSlideFields(fields, "panelTransformToAnimate");
}

void ContestInfo::Awake() {
  closeBtn->Init([this] { Close(); });
  FitCurves();
}

}  // namespace ribbon
