#include "services/crosspromo/cross_promo_offers.h"

#include "content/web/web_asset_loader.h"
#include "core/platform/market_settings.h"
#include "core/saved/local_path_storage.h"
#include "engine/base/files.h"
#include "engine/data/records.h"

namespace ribbon {
namespace {

struct OffersDocument {
  std::vector<CrossPromoOffer> ItemsList;
  std::vector<CrossPromoCreativeOffer> FullScreenItemsList;

  void DeclareFields(Fields& fields) {
    fields("ItemsList", ItemsList);
    fields("FullScreenItemsList", FullScreenItemsList);
  }
};

// Whoever shows an offer waits for its picture, which an unusable address would never bring.
bool HasPictureAddress(const PromotedOffer& offer) {
  try {
    LocalPathStorage::GetCacheLocationFromUrl(offer.ImagePath);
    return true;
  } catch (const ArgumentError& error) {
    LogWarning(Describe(error));
    return false;
  }
}

template <class Offer>
std::vector<std::shared_ptr<Offer>> Showable(const std::vector<Offer>& offers) {
  std::vector<std::shared_ptr<Offer>> shared;
  for (const Offer& offer : offers) {
    if (HasPictureAddress(offer)) shared.push_back(std::make_shared<Offer>(offer));
  }
  return shared;
}

Task<> CachePicture(std::shared_ptr<PromotedOffer> offer) {
  const std::string path = LocalPathStorage::GetCacheLocationFromUrl(offer->ImagePath);
  if (!FileExists(path)) {
    const WebResponse picture =
        co_await WebAssetLoader::Get(offer->ImagePath)
            ->AssetType(WebAssetContentType::Texture)
            .Caching(CachingStrategy::LocalFirst, LocalPathStorage::GetCacheLocationFromUrl)
            .Run();
    if (picture.Failed()) Log(offer->Name + " Crosspromo load fail");
  }
  offer->imageSpritePath = path;
  offer->isDownloadImage = true;
}

}  // namespace

bool PromotedOffer::IsValid() const { return !MarketSettings::Platform().IsPackageInstalled(PackageName); }

void PromotedOffer::DeclareFields(Fields& fields) {
  fields("Name", Name);
  fields("ImagePath", ImagePath);
  fields("PackageName", PackageName);
  fields("URL", URL);
  fields("Payload", Payload);
  fields("Platform", Platform);
  fields("Safe", Safe);
  fields("W", W);
}

CrossPromoOffersConfig CrossPromoOffersConfig::Parse(std::string_view json) {
  try {
    const auto document = FromJson<OffersDocument>(json, "the offers");
    return {Showable(document.ItemsList), Showable(document.FullScreenItemsList)};
  } catch (const FormatError& error) {
    LogWarning(Describe(error));
    return {};
  }
}

void LoadCrossPromoImage(std::shared_ptr<PromotedOffer> offer) { CachePicture(std::move(offer)).Forget(); }

}  // namespace ribbon
