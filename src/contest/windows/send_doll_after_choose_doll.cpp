/*
 * Loads the sent picture into dollImage, and drops the registration when the panel is disabled.
 */
#include "contest/windows/send_doll_after_choose_doll.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

Task<> SendDollAfterChooseDoll::RegisterInImageHandler(std::string requaredImageURL) {
  const std::shared_ptr<Texture> picture = co_await Register(requaredImageURL);
  // The required image may have changed during the wait; an answer for the earlier URL is then
  // dropped.
  if (!picture || RequaredImageName() != requaredImageURL) co_return;
  dollImage->SetSprite(Sprite::Create(picture));
  dollImage->SetColor({});
}

void SendDollAfterChooseDoll::DeclareFields(Fields& fields) {
  Panel::DeclareFields(fields);
  fields("dollImage", dollImage);
}

void SendDollAfterChooseDoll::OnDisable() {
  Unregister();
  Subscribed::OnDisable();
}

}  // namespace ribbon
