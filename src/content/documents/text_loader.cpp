/*
 * Downloads a text document and keeps trying until it arrives. `Load` sets up and starts a
 * request; success raises the success action, while failure goes to `OnError`, which waits and
 * calls `Load` again with the same address and strategy.
 */
#include "content/documents/text_loader.h"

#include <algorithm>

#include "content/web/web_asset_loader.h"
#include "core/saved/local_path_storage.h"
#include "engine/data/json.h"
#include "engine/net/url.h"
#include "engine/tasks/waits.h"

namespace ribbon {

AbstractTextLoader::AbstractTextLoader(std::function<void()> onDownloadError,
                                       std::function<void()> onDownloadSuccess)
    : _onDownloadError(std::move(onDownloadError)), _onDownloadSuccess(std::move(onDownloadSuccess)) {}

void AbstractTextLoader::Load(const std::string& url, CachingStrategy cachingStrategy) {
  _isSuccessDownload = false;
  _hasRefreshedCache = false;
  const std::shared_ptr<WebAssetRequest> request = WebAssetLoader::Get(url);
  // Thrown to the caller at once, because no retry could mend such an address.
  if (!Url::Parse(url).value().IsWeb()) throw ArgumentError("not a web address: " + url);
  request->Caching(cachingStrategy, LocalPathStorage::GetCacheLocationFromUrl)
      .Timeout(_timeoutSeconds)
      .MaxBytes(kMaxJsonBytes)
      .Expecting(Check())
      .OnTextReceived(this, [this](const std::string& json) { OnSuccessDownload(json); })
      .OnError(this, [=, this](const WebResponse&) { OnError(url, cachingStrategy).Forget(); });
  NoteCacheWrite(request->Run()).Forget();
}

void AbstractTextLoader::OnSuccessDownload(const std::string&) {
  _isSuccessDownload = true;
  // A later `Load` starts from the short timeout again.
  _timeoutSeconds = kTimeoutSeconds;
  if (_onDownloadSuccess) _onDownloadSuccess();
}

Task<> AbstractTextLoader::OnError(std::string url, CachingStrategy cachingStrategy) {
  if (_onDownloadError) RunLogged(_onDownloadError);
  // Repeated failures give timeouts of 4, 8, 16, 32 and then 60 seconds, where doubling to 64 is
  // capped.
  _timeoutSeconds = std::min(2 * _timeoutSeconds, kLongestTimeoutSeconds);
  co_await Delay(kRetrySeconds);
  Load(url, cachingStrategy);
}

Task<> AbstractTextLoader::NoteCacheWrite(Task<WebResponse> run) {
  // Known only once the whole run has ended.
  _hasRefreshedCache = (co_await run).wasSavedToCache;
}

}  // namespace ribbon
