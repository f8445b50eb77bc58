#include "device/toast.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/base/run_state.h"
#include "engine/draw/text.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace device {
namespace {

using engine::Node;
using engine::Ref;

constexpr float kFadeSeconds = 0.2f;
constexpr engine::Vec2 kPadding{130, 50};
// From each side of the screen; and a line of any longer would be hard to read on a tablet.
constexpr float kMargin = 40;
constexpr float kMaxLine = 1300;

struct ShownToast {
  Ref<Node> root;
};

void FadeInAndOut(engine::Renderer& renderer, Node& root, float seconds) {
  const float alpha = renderer.GetColor().a;
  renderer.SetAlpha(0);
  engine::Sequence::Create()
      .Append(TweenFade(renderer, alpha, kFadeSeconds))
      .AppendInterval(seconds - 2 * kFadeSeconds)
      .Append(TweenFade(renderer, 0, kFadeSeconds))
      .OnComplete(&root, [&root] { root.Destroy(); });
}

}  // namespace

void ShowToast(const std::string& message, float height, float seconds) {
  const auto look = engine::Resources().Load<engine::Template>("device/toast");
  if (!look) return;
  Ref<Node>& root = engine::RunState<ShownToast>().root;
  if (root) root->Destroy();
  root = &look->Instantiate(nullptr);

  const Ref<engine::Text> text = root->GetComponentInChildren<engine::Text>();
  text->SetText(message);
  const float room = root->Size().x - 2 * kMargin - kPadding.x;
  text->node().SetSize({std::min(kMaxLine, room), 0});
  Node& plate = *text->node().Parent();
  plate.SetAnchors({0.5f, height}, {0.5f, height});
  plate.SetSize(text->LocalBounds().Size() + kPadding);

  for (const auto& renderer : root->GetComponentsInChildren<engine::Renderer>()) {
    FadeInAndOut(*renderer, *root, seconds);
  }
}

}  // namespace device
