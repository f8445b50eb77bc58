/*
 * Brings offer pictures from the web into cache files, and from there into sprites.
 * LoadCrossPromoImage leaves its result in the offer itself, where ReadPicture waits for it, so
 * the two may start in either order. An offer whose load is never started keeps ReadPicture
 * waiting.
 */
#include "services/crosspromo/cross_promo_downloader.h"

#include "content/web/web_asset_loader.h"
#include "core/saved/local_path_storage.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/sprite.h"
#include "engine/tasks/waits.h"

namespace ribbon {

Task<> CrossPromoDownloader::LoadCrossPromoImage(std::shared_ptr<PromotedOffer> offer) {
  bool hasFailed = false;
  try {
    const std::string path = LocalPathStorage::GetCacheLocationFromUrl(offer->ImagePath);
    if (!FileExists(path)) {
      const WebResponse picture =
          co_await WebAssetLoader::Get(offer->ImagePath)
              ->AssetType(WebAssetContentType::Texture)
              .Caching(CachingStrategy::LocalFirst, LocalPathStorage::GetCacheLocationFromUrl)
              .Run();
      hasFailed = picture.Failed();
    }
    // Set even after a failed download, when there may be no file behind it; ReadPicture turns the
    // read error into null.
    offer->imageSpritePath = path;
  } catch (const ArgumentError& error) {
    LogWarning(Describe(error));
    hasFailed = true;
  }
  if (hasFailed) Log(offer->Name + " Crosspromo load fail");
  // Raised last, since a waiting ReadPicture uses imageSpritePath once it sees the flag.
  offer->isDownloadImage = true;
}

Task<std::shared_ptr<Sprite>> CrossPromoDownloader::ReadPicture(std::shared_ptr<PromotedOffer> offer) {
  co_await Until([offer] { return offer->isDownloadImage; });
  try {
    co_return Sprite::Create(Texture::FromBytes(ReadFile(offer->imageSpritePath), offer->imageSpritePath));
  } catch (const Error& error) {
    LogWarning(Describe(error));
    co_return nullptr;
  }
}

}  // namespace ribbon
