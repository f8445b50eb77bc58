/*
 * Shares downloaded contest pictures among the elements that show them, by keeping a list of users
 * for each address. Register adds the element to the new address's list, gets the shared download
 * task, and only then gives up the former address and waits. When the last user of an address
 * leaves, its stored task goes too, so a later request starts a new download.
 */
#include "contest/contest_image_controller.h"

#include <algorithm>

#include "content/download_manager.h"

namespace ribbon {

Task<std::shared_ptr<Texture>> IHaveContestDollImage::Register(std::string requaredImageName) {
  if (requaredImageName.empty()) {
    Unregister();
    co_return nullptr;
  }
  // Before letting go, so that taking the same picture again does not drop it.
  const auto picture = GetContestImageController()->RegisterCallImage(requaredImageName, this);
  // Still lets go of the former address, as the new one is stored below. For an unchanged address
  // the list briefly holds this element twice, and one item remains.
  Unregister();
  _requaredImageName = requaredImageName;
  co_return co_await picture;
}

void IHaveContestDollImage::Unregister() {
  // Emptied before the cache is called, so a second call returns early instead of reaching the
  // throw in RemoveUseImage.
  const std::string held = std::exchange(_requaredImageName, "");
  if (held.empty()) return;
  // The cache is gone first when the game ends.
  if (const auto cache = GetContestImageController()) cache->RemoveUseImage(held, this);
}

Ref<IContestImageController> IHaveContestDollImage::GetContestImageController() {
  return EventBus::Query(&IContestImageController::ImageController);
}

Task<std::shared_ptr<Texture>> ContestImageController::RegisterCallImage(
    std::string imageName, Ref<IHaveContestDollImage> haveContestDollImage) {
  imageUsers[imageName].push_back(haveContestDollImage);
  const auto known = loadedTextures.find(imageName);
  // A picture that could not be had is asked for again.
  if (known != loadedTextures.end() && (known->second.IsRunning() || known->second.Result()))
    return known->second;
  return loadedTextures[imageName] = DownloadManager::DownloadContestPictures(imageName);
}

void ContestImageController::RemoveUseImage(const std::string& imageName,
                                            Ref<IHaveContestDollImage> haveContestDollImage) {
  const auto users = imageUsers.find(imageName);
  if (users == imageUsers.end()) throw ArgumentError();
  const auto user = std::ranges::find(users->second, haveContestDollImage);
  if (user == users->second.end()) throw ArgumentError();
  users->second.erase(user);
  if (!users->second.empty()) return;
  imageUsers.erase(users);
  loadedTextures.erase(imageName);
}

}  // namespace ribbon
