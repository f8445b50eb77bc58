/*
 * Sends a request over HTTP and turns the answer into text, a texture, a sound or a bundle.
 * `Execute` is the whole path: `Transfer` fetches and decodes, `CompleteRequest` raises the
 * events, and `RunAfterRoutines` does the follow-up work. `Transfer` by itself raises no events,
 * so helper requests can use it quietly. A body that fails its check or its decoding comes back as
 * a failed response, not as an exception.
 */
#include "content/web/kept_bundles.h"
#include "content/web/web_asset_loader.h"
#include "core/logging/debug_log.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "engine/draw/texture.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace ribbon {
namespace {

std::shared_ptr<AudioClip> DecodeAudio(const std::string& bytes, AudioType type, const std::string& url) {
  // Only the first four bytes are compared. An unknown type skips the test and goes straight to
  // the decoder.
  if (type != AudioType::Unknown && !bytes.starts_with(type == AudioType::Wav ? "RIFF" : "OggS")) {
    throw FormatError(url + " is not in the stated audio format");
  }
  return AudioClip::FromBytes(bytes, url);
}

}  // namespace

Task<WebResponse> WebAssetRequest::Execute(bool savesToCache) {
  // A second caller during a transfer waits for the same response, and the events and routines are
  // not run again for it. The local copy of the pointer keeps the result alive after `_flight` is
  // cleared.
  if (const auto joined = _flight) {
    co_await Until([joined] { return joined->has_value(); });
    co_return **joined;
  }
  // What cannot be sent throws here, while the request is still idle.
  MakeHttpRequest();
  _flight = std::make_shared<std::optional<WebResponse>>();
  _actionOnStart();
  WebResponse response = co_await Transfer();
  // A failed answer must not replace a cache file.
  if (savesToCache && !response.Failed()) response.wasSavedToCache = SaveToCache(response);
  CompleteRequest(response);
  *std::exchange(_flight, nullptr) = response;
  // `_flight` is already empty here, so a routine that runs this request again starts a new
  // transfer. Were it still set, that routine would wait for a result that could not come until it
  // had finished.
  co_await RunAfterRoutines(response);
  co_return response;
}

Task<WebResponse> WebAssetRequest::Transfer() {
  WebResponse response;
  response.url = _uri;
  // Version 0 skips the lookup of kept bundles and downloads. A kept bundle is returned without
  // any HTTP request.
  if (_contentType == WebAssetContentType::AssetBundle && _version != 0) {
    response.bundle = co_await KeptBundles::Open(_uri, _version);
    if (response.bundle) co_return response;
  }
  // Assigns only the base part, so the `url` set above survives.
  static_cast<HttpResponse&>(response) = co_await SendHttp(MakeHttpRequest());
  // Measured now, because a bundle's body is moved away before the outcome is logged.
  const std::size_t received = response.body.size();
  // A 304 brings no body. Marking it as an error keeps the empty body from being decoded or saved.
  if (response.IsNotModified()) {
    response.isNetworkError = true;
    response.error = "not modified, so there is nothing to take";
  }
  try {
    if (!response.Failed() && _method != HttpMethod::Head) {
      if (_contentType == WebAssetContentType::AssetBundle) {
        // Must run before the body is moved out in the next statement.
        if (_check) _check(response.body);
        // Many megabytes, which would be copied with the response; and its admission reads them aside.
        response.bundle =
            co_await KeptBundles::Admit(_uri, std::make_shared<const std::string>(std::move(response.body)),
                                        _version, _crc, _bundleCheck);
      } else {
        Decode(response);
      }
    }
  } catch (const std::exception& error) {
    response.isNetworkError = true;
    // The exception's type is known only here; afterwards just its text remains.
    response.isRefused = dynamic_cast<const RefusedBundle*>(&error) != nullptr;
    response.error = error.what();
  }
  LogOutcome(response, received);
  // Many megabytes, which would be copied with the response, and a bundle's are never handed out.
  if (_contentType == WebAssetContentType::AssetBundle) response.body.clear();
  co_return response;
}

HttpRequest WebAssetRequest::MakeHttpRequest() const {
  if (EnumName(_contentType).empty()) throw OutOfRangeError("contentType");
  HttpRequest request{.url = _uri,
                      .headers = _headers,
                      .timeoutSeconds = static_cast<double>(_requestTimeout),
                      .maxResponseBytes = _maxBytes,
                      .isLocalFile = _requestFromCache};
  // Typed assets leave here with the method and body of `HttpRequest`'s own defaults; `_method`
  // and `_body` count only for the default type.
  if (_contentType != WebAssetContentType::Default) return request;

  if (EnumName(_method).empty()) throw OutOfRangeError("method");
  request.method = _method;
  if (_method == HttpMethod::Put) request.body = _body;
  // A POST string is URL-encoded, while a PUT body goes out unchanged and other POST bodies go as
  // form sections.
  if (_method == HttpMethod::Post && _postBodyType == PostBodyType::String) request.body = UrlEncode(_body);
  if (_method == HttpMethod::Post && _postBodyType != PostBodyType::String) {
    request.form = _bodyIMultipartFormSectionList;
  }
  return request;
}

void WebAssetRequest::Decode(WebResponse& response) const {
  // The check rejects a body by throwing, which `Transfer` catches, so nothing is decoded from it.
  if (_check) _check(response.body);
  switch (_contentType) {
    case WebAssetContentType::Default: break;
    case WebAssetContentType::Texture: response.texture = Texture::FromBytes(response.body, _uri); break;
    case WebAssetContentType::AudioClip:
      response.audioClip = DecodeAudio(response.body, _audioType, _uri);
      break;
    // Admitted aside, in `Transfer`.
    case WebAssetContentType::AssetBundle: break;
  }
}

void WebAssetRequest::LogOutcome(const WebResponse& response, std::size_t received) const {
  if (!response.Failed()) {
    DebugLog::LogFormat("WebAssetLoader.CompleteRequest: #{0} ({1}) completed {2} bytes received", _id, _url,
                        received);
  } else if (_requestFromCache) {
    DebugLog::LogWarningFormat("WebAssetRequest.CompleteRequest #{0} ({1}) cache @\"{2}\" error: {3}", _id,
                               _uri, _cachePath, response.error);
  } else {
    DebugLog::LogErrorFormat("WebAssetLoader.CompleteRequest: #{0} ({1}) error: \"{2}\"", _id, _url,
                             response.error);
  }
}

void WebAssetRequest::CompleteRequest(const WebResponse& response) {
  if (response.Failed()) {
    _actionOnRequestError(response);
  } else {
    RaiseSuccessEvents(response);
  }
  // The success or error event comes first and the completed event last, after the release.
  WebAssetLoader::Release(*this);
  _actionOnCompleted();
}

void WebAssetRequest::RaiseSuccessEvents(const WebResponse& response) const {
  _actionOnSuccess(response);
  // A HEAD answer has no content, so only the general success event is raised.
  if (_method == HttpMethod::Head) return;
  if (_contentType != WebAssetContentType::AssetBundle) _actionOnBytesReceived(response.body);
  switch (_contentType) {
    case WebAssetContentType::Default: return _actionOnTextReceived(response.body);
    case WebAssetContentType::Texture: return _actionOnTextureReceived(response.texture);
    case WebAssetContentType::AssetBundle: return _actionOnAssetBundleReceived(response.bundle);
    case WebAssetContentType::AudioClip: return _actionOnAudioClipReceived(response.audioClip);
  }
}

// Over copies of the lists, which a routine may add to.
Task<> WebAssetRequest::RunAfterRoutines(WebResponse response) {
  // Routines run one after another, each awaited before the next. One that throws ends the chain.
  if (response.Failed()) {
    for (const PendingRoutine& routine : std::vector(_afterError)) co_await routine();
  } else {
    for (const RoutineFactory& factory : std::vector(_afterSuccess)) co_await factory(response);
  }
}

}  // namespace ribbon
