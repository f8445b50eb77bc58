#include "contest/photo/screen_shot_button.h"

#include "contest/photo/photo_album.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/audio_events.h"
#include "core/events/localization_events.h"
#include "core/events/mainmenu_events.h"
#include "core/platform/market_settings.h"
#include "device/gallery.h"
#include "dressup/doll_dress_up.h"
#include "dressup/placing.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene_fields.h"
#include "navigation/screens/shown_screen.h"

namespace ribbon {

namespace {

// For her photo pose to settle.
constexpr int kPosingFrames = 5;
// A keepsake should be sharp however small the window is.
constexpr int kPhotoHeight = 1920;

Vec2i PhotoSize() {
  return {std::min(Screen::Width() * kPhotoHeight / Screen::Height(), Pixmap::kMaxSide), kPhotoHeight};
}

std::string DollName() {
  std::string name = "Doll";
  RaiseIfHeard<ICreatedDollsController>(
      [&](ICreatedDollsController& dolls) { name = dolls.GetCurrentNameMainDoll(); });
  return name;
}

}  // namespace

Task<std::shared_ptr<Texture>> ScreenShotButton::ScreenShotDollWithoutBackground() {
  EventBus::Send(&IWhiteScreenForPhoto::SetIsAlreadyPhoto, true);
  EventBus::Send(&IDollDressedUp::OnMakeScreenShot);
  backgroundImage->SetEnabled(false);
  std::shared_ptr<Texture> picture;
  RunLogged([&] { picture = GetTexture(*contestCamera, Vec2i(kContestPictureSide)); });
  backgroundImage->SetEnabled(true);
  co_return picture;
}

void ScreenShotButton::GetRequiredPosSettings() {
  node().SetLocalPosition(Vec3(GetPosSettings().screenShotSettings.takePhoto, 1));
  node().SetLocalScale(GetPosSettings().screenShotSettings.takePhotoScale);
}

void ScreenShotButton::DeclareFields(Fields& fields) {
  CustomButton::DeclareFields(fields);
  fields("photoCamera", photoCamera);
  fields("contestCamera", contestCamera);
  fields("photoDollPlace", photoDollPlace);
  fields("photoPetPlace", photoPetPlace);
  fields("backgroundImage", backgroundImage);
  fields("dollParent", dollParent);
  fields("petParent", petParent);
  fields("particleSystemOnPhotoScene", particleSystemOnPhotoScene);
}

Task<> ScreenShotButton::TakeScreenShot() {
  // The player can leave the screen between the tap and the picture.
  if (ShownScreen() != SceneNames::ScreenShot) co_return;
  EventBus::Query(&IDollDressedUp::GetThisDoll)->OnMakeScreenShot();
  co_await Frames(kPosingFrames);
  co_await EndOfFrame();
  if (ShownScreen() != SceneNames::ScreenShot) co_return;

  particleSystemOnPhotoScene->Play();
  device::Gallery::RequestWritePermission();
  EventBus::Send(&IAudioManger::PlaySound, SoundName::photo);
  EventBus::Send(&IWhiteScreenForPhoto::TakeScreenShot);
  bool isSaved = false;
  RunLogged([&] { isSaved = SavePhoto(*GetTexture(*photoCamera, PhotoSize()), DollName()); });
  // Only a photo that she can find again keeps the way home from asking before her outfit is lost.
  if (isSaved) EventBus::Send(&IWhiteScreenForPhoto::SetIsAlreadyPhoto, true);
  MarketSettings::Platform().ShowToast(
      EventBus::Query(&ILocalizationManager::GetText, isSaved ? "key.photo_saved" : "key.photo_not_saved"));
}

// They are on the stage only within this call, so the screen never misses them.
std::shared_ptr<Texture> ScreenShotButton::GetTexture(const Camera& camera, Vec2i textureSize) const {
  PlaceDollAndPet(*photoDollPlace, *photoPetPlace);
  std::shared_ptr<Texture> picture;
  RunLogged([&] { picture = camera.Render(textureSize); });
  PlaceDollAndPet(*dollParent, *petParent);
  if (!picture) throw InvalidOperationError("the picture could not be rendered");
  return picture;
}

}  // namespace ribbon
