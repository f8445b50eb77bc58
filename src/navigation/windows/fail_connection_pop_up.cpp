/*
 * Moves the notice into view and aside again, keeping one window for later calls.
 */
#include "navigation/windows/fail_connection_pop_up.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void FailConnectionPopUp::Awake() {
  actionButton->Init([this] { OnRetryClick(); });
}

// Sets x and z to 0 but keeps y, which is 0 too once the window has been parked.
void FailConnectionPopUp::Show() { node().SetLocalPosition(Vec3(0, node().LocalPosition().y, 0)); }

void FailConnectionPopUp::Close() {
  PopUp::Close();
  node().SetLocalPosition(Vec2(kParkedX, 0));
}

void FailConnectionPopUp::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("actionButton", actionButton);
}

}  // namespace ribbon
