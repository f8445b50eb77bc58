/*
 * Fetches the offers document through LTVClient, parses it, and hands the same config object to
 * the cross-promotion grid and the ads controller. Picture downloads need both the config and a
 * call of LoadCrossPromoImages, and whichever comes second starts them.
 */
#include "services/crosspromo/cross_promo_loader.h"

#include "content/download_manager.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/services_events.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "services/analytics/ltv_client.h"
#include "services/crosspromo/cross_promo_downloader.h"

namespace ribbon {

Task<> CrossPromoLoader::RequestOffers() {
  // The test scene has no analytics, and so no offers.
  if (!LTVClient::IsInit()) {
    // Set ahead of the wait, so that HasFailed gives its answer even if analytics never starts. A
    // later success does not clear it.
    _hasFailed = true;
    co_await Until(LTVClient::IsInit);
  }
  try {
    // Handling the document is inside the try as well, so an exception from OnSuccessDownload also
    // counts as a failed load.
    OnSuccessDownload(co_await LTVClient::GetLocalCreativesListWithException(true));
  } catch (const std::exception&) {
    _hasFailed = true;
    OnError("", CachingStrategy::None).Forget();
    LogError("load cross promo config");
  }
}

void CrossPromoLoader::OnSuccessDownload(const std::string& json) {
  AbstractTextLoader::OnSuccessDownload(json);
  LoadConfig(json);
  if (_mayLoadImages) LoadCrossPromoImages();
}

void CrossPromoLoader::LoadConfig(const std::string& json) {
  _config = std::make_shared<CrossPromoOffersConfig>(CrossPromoOffersConfig::Parse(json));
  RaiseIfHeard<ICrossPromoManager>([this](ICrossPromoManager& grid) { grid.SetConfig(_config); });
  RaiseIfHeard<IAdsController>([this](IAdsController& ads) { ads.OnCrossPromoConfigLoad(_config); });
}

void CrossPromoLoader::LoadCrossPromoImages() {
  _mayLoadImages = true;
  if (!_config || !DownloadManager::MainGameConfig().isCrossPromoEnabled) return;
  CrossPromoDownloader::LoadCrossPromoImages(_config->ItemsList);
}

}  // namespace ribbon
