/*
 * Steps through a list of background pictures, one at each click, and gives the same picture to
 * two images. SetData fills the list and shows its first picture. OnExitToMainMenu empties the
 * list and both images, and clicks then do nothing until SetData is called again.
 */
#include "contest/photo/back_ground_button.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void BackGroundButton::SetData(std::vector<std::shared_ptr<Sprite>> data) {
  backgroundNamesList = std::move(data);
  // A download that failed comes back empty.
  std::erase(backgroundNamesList, nullptr);
  if (backgroundNamesList.empty()) backgroundNamesList = {plainBg};
  _currBg = 0;
  ShowPicture(backgroundNamesList.front());
}

void BackGroundButton::OnExitToMainMenu() {
  backgroundNamesList.clear();
  ShowPicture(nullptr);
}

void BackGroundButton::OnClick() {
  if (backgroundNamesList.empty()) return;
  // Wraps round: with three pictures the index runs 0, 1, 2, 0. The check for an empty list also
  // prevents a division by zero here.
  _currBg = (_currBg + 1) % backgroundNamesList.size();
  ShowPicture(backgroundNamesList[_currBg]);
}

void BackGroundButton::EnableDisable(bool isEnable) { spriteRenderer->SetEnabled(isEnable); }

void BackGroundButton::GetRequiredPosSettings() {
  node().SetLocalPosition(GetPosSettings().screenShotSettings.backgroundButtonPos);
  node().SetLocalScale(GetPosSettings().screenShotSettings.backGroundScale);
}

void BackGroundButton::DeclareFields(Fields& fields) {
  CustomButton::DeclareFields(fields);
  fields("mainBg", mainBg);
  fields("secondBg", secondBg);
  fields("plainBg", plainBg);
}

void BackGroundButton::ShowPicture(const std::shared_ptr<Sprite>& picture) const {
  mainBg->SetSprite(picture);
  secondBg->SetSprite(picture);
}

}  // namespace ribbon
