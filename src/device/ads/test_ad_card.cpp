/*
 * Builds the test ad from a template, with the network's name on it if there is a label for that.
 */
#include "device/ads/test_ad_card.h"

#include "engine/assets/bundle.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

using namespace engine;

namespace device {

Ref<Node> ShowTestAdCard(const std::string& networkName, Ref<Object> owner, std::function<void()> onClose) {
  const auto look = Resources().Load<Template>("device/test_ad");
  if (!look) return nullptr;
  Node& card = look->Instantiate(nullptr);
  if (const Node* label = card.Find("#Network")) label->GetComponent<Text>()->SetText(networkName);
  // Every button of the template closes the card, so its layout can change without changes here.
  for (const Ref<Button>& button : card.GetComponentsInChildren<Button>()) {
    button->clicked.Connect(owner, onClose);
  }
  return &card;
}

}  // namespace device
