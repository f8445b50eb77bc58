#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/web/web_types.h"
#include "engine/base/signal.h"

namespace ribbon {

// One request. Get it from `WebAssetLoader`, set it up, and run it; then either await the result or let
// callbacks take it. A failure is never thrown, and nothing is retried.
//
//   const WebResponse answer = co_await WebAssetLoader::Get(url)->Timeout(20).Run();
//   WebAssetLoader::Post(url, form)->OnTextReceived(this, [this](const std::string& text) { ... }).Run();
class WebAssetRequest : public virtual Object, public std::enable_shared_from_this<WebAssetRequest> {
 public:
  using CachePathProvider = std::function<std::string(const std::string& url)>;
  // Throws when a body is of no use.
  using BodyCheck = std::function<void(const std::string& body)>;
  using RoutineFactory = std::function<Task<>(WebResponse)>;
  template <class... Args>
  using Callback = std::function<void(const Args&...)>;

  // Throws `ArgumentError` for an empty address and `FormatError` for one that is not absolute.
  WebAssetRequest(std::string url, HttpMethod method);

  // While its own transfer is in flight. The settings are then refused.
  bool Active() const { return _flight != nullptr; }
  const std::string& URL() const { return _uri; }
  void SetURL(std::string url);

  WebAssetRequest& Body(std::string data);
  WebAssetRequest& Body(std::vector<FormSection> data);
  WebAssetRequest& SetHeader(std::string name, std::string value);
  // In seconds. With 0 the request fails only when it has stalled.
  WebAssetRequest& Timeout(int timeout);
  // A longer answer, from the server or the cache file, is a failure as soon as it passes this.
  WebAssetRequest& MaxBytes(std::size_t maxBytes);
  // Asks the provider at once, so it throws what that throws. Bundles have no cache file: see `KeptBundles`.
  WebAssetRequest& Caching(CachingStrategy strategy, CachePathProvider cachePathProvider);
  // A body that fails the check is a failed attempt, from the server and from the cache file alike.
  WebAssetRequest& Expecting(BodyCheck check);
  // A bundle that fails the check is refused, as one whose assets do not load is.
  WebAssetRequest& Holding(BundleCheck check);
  // A bundle whose version is not 0 is downloaded only once. A checksum of 0 is not checked.
  WebAssetRequest& Version(std::uint32_t bundleVersion, std::uint32_t bundleCRC);
  WebAssetRequest& AssetType(WebAssetContentType assetContentType);
  WebAssetRequest& AudioClipType(AudioType type);

  // A callback whose owner is gone is skipped. After a success: `OnSuccess`, `OnBytesReceived`, the one for
  // the content type, `OnCompleted`. After a failure: `OnError`, `OnCompleted`.
  WebAssetRequest& OnStart(Ref<Object> owner, Callback<> callback);
  WebAssetRequest& OnSuccess(Ref<Object> owner, Callback<WebResponse> callback);
  WebAssetRequest& OnBytesReceived(Ref<Object> owner, Callback<std::string> callback);
  WebAssetRequest& OnTextReceived(Ref<Object> owner, Callback<std::string> callback);
  WebAssetRequest& OnTextureReceived(Ref<Object> owner, Callback<std::shared_ptr<Texture>> callback);
  WebAssetRequest& OnAssetBundleReceived(Ref<Object> owner, Callback<std::shared_ptr<Bundle>> callback);
  WebAssetRequest& OnAudioClipReceived(Ref<Object> owner, Callback<std::shared_ptr<AudioClip>> callback);
  WebAssetRequest& OnError(Ref<Object> owner, Callback<WebResponse> callback);
  WebAssetRequest& OnCompleted(Ref<Object> owner, Callback<> callback);
  // Run one after another once the callbacks are done, except when the cache file stands in for the server.
  WebAssetRequest& AfterSuccess(RoutineFactory factory);
  WebAssetRequest& AfterError(PendingRoutine routine);

  // Ends after the callbacks and the routines above. The request goes on if its caller does not.
  RunHandle<WebResponse> Run();

 private:
  friend class WebAssetLoader;
  enum class PostBodyType { String = 0, IMultipartFormSectionList = 1 };

  bool MayChange(std::string_view operation, std::string_view refusal) const;

  // One transfer, and telling the callbacks about it: web_asset_request_transfer.cpp.
  Task<WebResponse> Execute(bool savesToCache = false);
  Task<WebResponse> Transfer();
  HttpRequest MakeHttpRequest() const;
  void Decode(WebResponse& response) const;
  void CompleteRequest(const WebResponse& response);
  void LogOutcome(const WebResponse& response, std::size_t received) const;
  void RaiseSuccessEvents(const WebResponse& response) const;
  Task<> RunAfterRoutines(WebResponse response);

  // The strategies: web_asset_request_cache.cpp.
  Task<WebResponse> Start();
  Task<WebResponse> StartLocalFirst();
  Task<WebResponse> StartRemoteFirst();
  Task<WebResponse> StartNewerFirst();
  Task<WebResponse> FallBackToCache();
  Task<WebResponse> RequestFromCache() const;
  Task<WebResponse> RequestFromRemote(HttpMethod method) const;
  CachingStrategy CompareWithLocal(const WebResponse& probe) const;
  bool SaveToCache(const WebResponse& response) const;

  // Holds the outcome for those who join a transfer in flight.
  std::shared_ptr<std::optional<WebResponse>> _flight;
  std::uint32_t _id;
  std::string _url;
  std::string _uri;
  HttpMethod _method;
  PostBodyType _postBodyType = PostBodyType::String;
  HttpHeaders _headers;
  std::string _body;
  std::vector<FormSection> _bodyIMultipartFormSectionList;
  int _requestTimeout = 0;
  std::size_t _maxBytes = HttpRequest{}.maxResponseBytes;
  bool _requestFromCache = false;
  std::string _cachePath;
  CachingStrategy _cacheStrategy = CachingStrategy::None;
  BodyCheck _check;
  BundleCheck _bundleCheck;
  WebAssetContentType _contentType = WebAssetContentType::Default;
  AudioType _audioType = AudioType::Unknown;
  std::uint32_t _crc = 0;
  std::uint32_t _version = 0;
  std::vector<PendingRoutine> _afterError;
  std::vector<RoutineFactory> _afterSuccess;

  Signal<> _actionOnStart;
  Signal<const WebResponse&> _actionOnSuccess;
  Signal<const std::string&> _actionOnBytesReceived;
  Signal<const std::string&> _actionOnTextReceived;
  Signal<const std::shared_ptr<Texture>&> _actionOnTextureReceived;
  Signal<const std::shared_ptr<Bundle>&> _actionOnAssetBundleReceived;
  Signal<const std::shared_ptr<AudioClip>&> _actionOnAudioClipReceived;
  Signal<const WebResponse&> _actionOnRequestError;
  Signal<> _actionOnCompleted;
};

}  // namespace ribbon
