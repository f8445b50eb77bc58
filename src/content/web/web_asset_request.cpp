#include "content/web/web_asset_request.h"

#include "content/web/web_asset_loader.h"
#include "core/logging/debug_log.h"
#include "engine/net/url.h"

namespace ribbon {
namespace {

struct RequestNumbers {
  std::uint32_t ids = 0;
};

constexpr std::string_view kBodyRefusal = "can't change body of sent request.";

}  // namespace

WebAssetRequest::WebAssetRequest(std::string url, HttpMethod method)
    : _id(RunState<RequestNumbers>().ids++), _method(method) {
  if (url.empty()) throw ArgumentError("url");
  SetURL(std::move(url));
}

void WebAssetRequest::SetURL(std::string url) {
  const std::optional<Url> parsed = Url::Parse(url);
  if (!parsed) throw FormatError("not an absolute address: " + url);
  _uri = parsed->absolute;
  _url = std::move(url);
}

bool WebAssetRequest::MayChange(std::string_view operation, std::string_view refusal) const {
  if (Active()) DebugLog::LogErrorFormat("WebAssetRequest.{0} non-critical error: {1}", operation, refusal);
  return !Active();
}

WebAssetRequest& WebAssetRequest::Body(std::string data) {
  if (!MayChange("Body", kBodyRefusal)) return *this;
  _body = std::move(data);
  _postBodyType = PostBodyType::String;
  return *this;
}

WebAssetRequest& WebAssetRequest::Body(std::vector<FormSection> data) {
  if (!MayChange("Body", kBodyRefusal)) return *this;
  _bodyIMultipartFormSectionList = std::move(data);
  _postBodyType = PostBodyType::IMultipartFormSectionList;
  return *this;
}

WebAssetRequest& WebAssetRequest::SetHeader(std::string name, std::string value) {
  if (MayChange("SetHeader", "can't change headers of sent request.")) {
    _headers.emplace_back(std::move(name), std::move(value));
  }
  return *this;
}

WebAssetRequest& WebAssetRequest::Timeout(int timeout) {
  if (timeout != _requestTimeout && MayChange("Timeout", "can't change timeout for sent request.")) {
    _requestTimeout = timeout;
  }
  return *this;
}

WebAssetRequest& WebAssetRequest::MaxBytes(std::size_t maxBytes) {
  if (maxBytes != _maxBytes && MayChange("MaxBytes", "can't change the size limit of sent request.")) {
    _maxBytes = maxBytes;
  }
  return *this;
}

WebAssetRequest& WebAssetRequest::Caching(CachingStrategy strategy, CachePathProvider cachePathProvider) {
  if (!MayChange("Caching", "can't caching strategy for sent request.")) return *this;
  if (strategy != CachingStrategy::None) _cachePath = cachePathProvider(_uri);
  _cacheStrategy = strategy;
  return *this;
}

WebAssetRequest& WebAssetRequest::Expecting(BodyCheck check) {
  if (MayChange("Expecting", "can't change the check of sent request.")) _check = std::move(check);
  return *this;
}

WebAssetRequest& WebAssetRequest::Holding(BundleCheck check) {
  if (MayChange("Holding", "can't change the check of sent request.")) _bundleCheck = std::move(check);
  return *this;
}

WebAssetRequest& WebAssetRequest::Version(std::uint32_t bundleVersion, std::uint32_t bundleCRC) {
  if (!MayChange("Version", "can't set asset bundle crc & version for sent request.")) return *this;
  _version = bundleVersion;
  _crc = bundleCRC;
  return *this;
}

WebAssetRequest& WebAssetRequest::AssetType(WebAssetContentType assetContentType) {
  if (MayChange("ContentType", "can't change asset type for sent request.")) _contentType = assetContentType;
  return *this;
}

WebAssetRequest& WebAssetRequest::AudioClipType(AudioType type) {
  if (MayChange("AudioClipType", "can't change audio clip type for sent request.")) _audioType = type;
  return *this;
}

WebAssetRequest& WebAssetRequest::OnStart(Ref<Object> owner, Callback<> callback) {
  if (Active()) {
    callback();
  } else {
    _actionOnStart.Connect(std::move(owner), std::move(callback));
  }
  return *this;
}

WebAssetRequest& WebAssetRequest::OnSuccess(Ref<Object> owner, Callback<WebResponse> callback) {
  _actionOnSuccess.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::OnBytesReceived(Ref<Object> owner, Callback<std::string> callback) {
  _actionOnBytesReceived.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::OnTextReceived(Ref<Object> owner, Callback<std::string> callback) {
  _actionOnTextReceived.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::OnTextureReceived(Ref<Object> owner,
                                                    Callback<std::shared_ptr<Texture>> callback) {
  _actionOnTextureReceived.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::OnAssetBundleReceived(Ref<Object> owner,
                                                        Callback<std::shared_ptr<Bundle>> callback) {
  _actionOnAssetBundleReceived.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::OnAudioClipReceived(Ref<Object> owner,
                                                      Callback<std::shared_ptr<AudioClip>> callback) {
  _actionOnAudioClipReceived.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::OnError(Ref<Object> owner, Callback<WebResponse> callback) {
  _actionOnRequestError.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::OnCompleted(Ref<Object> owner, Callback<> callback) {
  _actionOnCompleted.Connect(std::move(owner), std::move(callback));
  return *this;
}

WebAssetRequest& WebAssetRequest::AfterSuccess(RoutineFactory factory) {
  _afterSuccess.push_back(std::move(factory));
  return *this;
}

WebAssetRequest& WebAssetRequest::AfterError(PendingRoutine routine) {
  _afterError.push_back(std::move(routine));
  return *this;
}

RunHandle<WebResponse> WebAssetRequest::Run() {
  return RunHandle(WebAssetLoader::Instance()->Host(shared_from_this()));
}

}  // namespace ribbon
