/*
 * Fades the white renderer in and out again, with whiteScreenTime for each half, so 0.2 makes 0.4
 * in all; the renderer is enabled only around the fades.
 */
#include "contest/photo/white_screen_for_photo.h"

#include "engine/data/fields.h"
#include "engine/draw/renderer.h"
#include "engine/tween/tween.h"

namespace ribbon {

void WhiteScreenForPhoto::DeclareFields(Fields& fields) { fields("whiteScreenTime", whiteScreenTime); }

Task<> WhiteScreenForPhoto::Flash() {
  const Ref<Renderer> white = node().GetComponent<Renderer>();
  white->SetEnabled(true);
  co_await TweenFade(*white, 1, whiteScreenTime);
  co_await TweenFade(*white, 0, whiteScreenTime);
  white->SetEnabled(false);
}

}  // namespace ribbon
