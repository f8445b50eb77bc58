/*
 * Decides whether a request is answered from its cache file or from the server, and falls back to
 * the other source where the strategy allows it. Cache reads, probes and the remote-first download
 * run on short-lived helper requests through `Transfer`, which raises no events. The outer request
 * then announces the one final outcome through `CompleteRequest`.
 */
#include "content/web/web_asset_request.h"
#include "core/logging/debug_log.h"
#include "engine/base/enum_names.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"

namespace ribbon {

Task<WebResponse> WebAssetRequest::Start() {
  if (_contentType == WebAssetContentType::AssetBundle) _cacheStrategy = CachingStrategy::None;
  // With no cache file there is nothing to compare, so the HEAD probe is skipped.
  if (_cacheStrategy == CachingStrategy::NewerFirst && !FileExists(_cachePath)) {
    _cacheStrategy = CachingStrategy::RemoteFirst;
  }
  switch (_cacheStrategy) {
    case CachingStrategy::None: return Execute();
    case CachingStrategy::LocalFirst: return StartLocalFirst();
    case CachingStrategy::RemoteFirst: return StartRemoteFirst();
    case CachingStrategy::NewerFirst: return StartNewerFirst();
  }
  throw OutOfRangeError("CacheStrategy");
}

Task<WebResponse> WebAssetRequest::StartLocalFirst() {
  const WebResponse cached = co_await RequestFromCache();
  // The failed read is not announced; `Execute` raises the events for the download, so listeners
  // hear of one outcome.
  if (cached.Failed()) co_return co_await Execute(/*savesToCache=*/true);
  CompleteRequest(cached);
  co_await RunAfterRoutines(cached);
  co_return cached;
}

Task<WebResponse> WebAssetRequest::StartRemoteFirst() {
  WebResponse fetched = co_await RequestFromRemote(HttpMethod::Get);
  if (fetched.Failed()) co_return co_await FallBackToCache();
  CompleteRequest(fetched);
  // Saved after the events, so only the after-routines and the caller see the flag set.
  fetched.wasSavedToCache = SaveToCache(fetched);
  co_await RunAfterRoutines(fetched);
  co_return fetched;
}

Task<WebResponse> WebAssetRequest::StartNewerFirst() {
  const WebResponse probe = co_await RequestFromRemote(HttpMethod::Head);
  if (probe.Failed()) co_return co_await FallBackToCache();
  // The result is either remote first or local first, so calling `Start` again cannot lead back
  // here.
  _cacheStrategy = CompareWithLocal(probe);
  co_return co_await Start();
}

Task<WebResponse> WebAssetRequest::FallBackToCache() {
  const WebResponse cached = co_await RequestFromCache();
  CompleteRequest(cached);
  co_return cached;
}

Task<WebResponse> WebAssetRequest::RequestFromCache() const {
  WebAssetRequest read(FileUrl(_cachePath), _method == HttpMethod::Head ? _method : HttpMethod::Get);
  read.AssetType(_contentType).Expecting(_check).MaxBytes(_maxBytes);
  read._requestFromCache = true;
  read._cachePath = _cachePath;
  co_return co_await read.Transfer();
}

Task<WebResponse> WebAssetRequest::RequestFromRemote(HttpMethod method) const {
  DebugLog::LogFormat("WebAssetRequest.RequestFromRemote #{0} ({1} : \"{2}\") cachePath: \"{3}\"", _id,
                      EnumName(method), _url, _cachePath);
  WebAssetRequest fetch(_url, method);
  fetch.Timeout(_requestTimeout).MaxBytes(_maxBytes);
  // A HEAD answer has no body to check or decode. Its content type is also left alone because
  // `MakeHttpRequest` passes the method on only for the default type.
  if (method != HttpMethod::Head) fetch.AssetType(_contentType).Expecting(_check);
  co_return co_await fetch.Transfer();
}

CachingStrategy WebAssetRequest::CompareWithLocal(const WebResponse& probe) const {
  const std::optional<std::int64_t> local = FileWriteTime(_cachePath);
  const std::optional<std::int64_t> remote = ParseHttpDate(probe.Header("Last-Modified").value_or(""));
  // A local time of 1000 against a remote 2000 downloads. Equal times, or a date that is missing
  // or unreadable, use the local file.
  return local && remote && *local < *remote ? CachingStrategy::RemoteFirst : CachingStrategy::LocalFirst;
}

bool WebAssetRequest::SaveToCache(const WebResponse& response) const {
  const std::size_t folderEnd = _cachePath.rfind('/');
  // "pics/a.png" has the folder "pics"; "a.png" and "/a.png" have none and are not saved.
  if (folderEnd == std::string::npos || Trim(std::string_view(_cachePath).substr(0, folderEnd)).empty()) {
    LogError("WebAssetLoader.SaveToCache Error: Caching path directory is null or empty!");
    return false;
  }
  bool isSaved = false;
  RunLogged([&] {
    WriteFile(_cachePath, response.body);
    // Reached only if the write did not throw, so a logged failure leaves the result false.
    isSaved = true;
  });
  return isSaved;
}

}  // namespace ribbon
