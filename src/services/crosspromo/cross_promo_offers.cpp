/*
 * Parses the offers document and describes the JSON fields of an offer. OffersDocument receives
 * plain values, and Shared copies each into an object of its own behind a shared_ptr, so that the
 * downloader's changes to an offer are seen by those who show it.
 */
#include "services/crosspromo/cross_promo_offers.h"

#include "core/platform/market_settings.h"
#include "engine/base/log.h"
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

template <class Offer>
std::vector<std::shared_ptr<Offer>> Shared(const std::vector<Offer>& offers) {
  std::vector<std::shared_ptr<Offer>> shared;
  for (const Offer& offer : offers) shared.push_back(std::make_shared<Offer>(offer));
  return shared;
}

}  // namespace

// OfferDeck asks this at each refill, so an app installed since the last one drops out then, while
// cards already drawn are still dealt.
bool CrossPromoOffer::IsValid() const { return !MarketSettings::Platform().IsPackageInstalled(PackageName); }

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
    return {Shared(document.ItemsList), Shared(document.FullScreenItemsList)};
  } catch (const FormatError& error) {
    LogWarning(Describe(error));
    return {};
  }
}

}  // namespace ribbon
