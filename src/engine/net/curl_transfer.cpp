#include "engine/net/curl_transfer.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/errors.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "engine/tasks/clock.h"

namespace engine::detail {
namespace {

constexpr double kStallSeconds = 15;
constexpr long kMaxRedirects = 10;
constexpr std::size_t kMaxHeaderBytes = 256 << 10;

// A GET or a HEAD asks for what is there, and may be sent again.
bool IsSafeToRepeat(HttpMethod method) { return method == HttpMethod::Get || method == HttpMethod::Head; }

template <std::size_t (CurlTransfer::*Receive)(std::string_view)>
std::size_t Forward(char* bytes, std::size_t, std::size_t count, void* transfer) {
  return (static_cast<CurlTransfer*>(transfer)->*Receive)({bytes, count});
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request)
    : _multi(multi),
      _handle(curl_easy_init()),
      _request(std::move(request)),
      _startTime(Clock::Now()),
      _progressTime(_startTime) {
  try {
    SetAddress();
    SetBody();
    SetHeaders();
    SetReceivers();
    if (const CURLMcode code = curl_multi_add_handle(_multi, _handle))
      throw IoError(curl_multi_strerror(code));
  } catch (const Error& error) {
    Fail(error.what());
  }
}

CurlTransfer::~CurlTransfer() { Release(); }

CurlTransfer& CurlTransfer::Of(CURL* handle) {
  void* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<CurlTransfer*>(transfer);
}

void CurlTransfer::SetAddress() {
  const std::optional<Url> url = Url::Parse(_request.url);
  if (!url) throw ArgumentError("Malformed URL");
  if (_request.isLocalFile ? url->scheme != "file" : !url->IsWeb())
    throw ArgumentError("Unsupported protocol");
  GoTo(*url);
  if (IsSafeToRepeat(_request.method)) {
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  }
  // Without this, aborting waits for a name look-up that is under way.
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
}

void CurlTransfer::GoTo(const Url& url) {
  curl_easy_setopt(_handle, CURLOPT_URL, url.absolute.c_str());
  // A proxy named by the environment cannot reach this machine's own server.
  const bool isLoopback = url.host == "127.0.0.1" || url.host == "localhost";
  curl_easy_setopt(_handle, CURLOPT_PROXY, isLoopback ? "" : static_cast<const char*>(nullptr));
}

void CurlTransfer::SetBody() {
  if (_request.method == HttpMethod::Head) curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
  if (_request.method == HttpMethod::Get || _request.method == HttpMethod::Head) return;
  if (_request.isLocalFile) throw ArgumentError("A local file can only be read");
  SendOnce();

  if (_request.method == HttpMethod::Post && !_request.form.empty()) {
    _form = curl_mime_init(_handle);
    for (const FormSection& section : _request.form) {
      curl_mimepart* part = curl_mime_addpart(_form);
      curl_mime_name(part, section.name.c_str());
      curl_mime_data(part, section.data.data(), section.data.size());
      if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
      if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_MIMEPOST, _form);
    return;
  }
  curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
  curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
  if (_request.method == HttpMethod::Put) curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, "PUT");
}

// curl sends a request again when a kept connection closes before any answer, taking the connection for one
// that the server had closed while it was idle. But the server may have acted on the request before it
// failed: a vote would be counted, a picture entered or an event recorded once for each try. curl never
// resends on a new connection, so a POST or a PUT takes a new one of its own, and an HTTP/1.1 one, which no
// other request shares while it is in flight. curl would take a kept connection again on the hop after a
// redirect, so these follow their redirects themselves (`FollowByHand`), each hop a request of its own.
void CurlTransfer::SendOnce() {
  curl_easy_setopt(_handle, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(_handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
}

void CurlTransfer::SetHeaders() {
  // An empty "Expect" spares large uploads a round trip.
  std::map<std::string, std::string> lines = {{"expect", "Expect:"}};
  if (_request.method == HttpMethod::Put) lines["content-type"] = "Content-Type: application/octet-stream";
  for (const auto& [name, value] : _request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    if (line.find_first_of("\r\n") != std::string::npos)
      throw ArgumentError("A header contains a line break");
    lines[ToLower(name)] = line;
  }
  for (const auto& [name, line] : lines) _headerLines = curl_slist_append(_headerLines, line.c_str());
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headerLines);
  curl_easy_setopt(_handle, CURLOPT_USERAGENT, "RibbonRoom");
  curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
}

void CurlTransfer::SetReceivers() {
  curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Forward<&CurlTransfer::ReceiveBody>);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &Forward<&CurlTransfer::ReceiveHeader>);
  curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
  // Each frame reads one buffer, so its size sets the top speed of a download.
  curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, 512L << 10);
  // An answer that says beforehand that it is too long is refused before its body; any other, as soon as it
  // passes the limit.
  curl_easy_setopt(_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.maxResponseBytes));
}

std::size_t CurlTransfer::ReceiveBody(std::string_view bytes) {
  _isTooLong = _response.body.size() + bytes.size() > _request.maxResponseBytes;
  if (_isTooLong) return 0;
  _response.body += bytes;
  return bytes.size();
}

std::size_t CurlTransfer::ReceiveHeader(std::string_view line) {
  _headerBytes += line.size();
  _isTooLong = _headerBytes > kMaxHeaderBytes;
  if (_isTooLong) return 0;
  if (line.starts_with("HTTP/")) {
    _response.headers.clear();  // those were a redirect's
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    _response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
  return line.size();
}

void CurlTransfer::Finish(CURLcode result) {
  if (_isTooLong || result == CURLE_FILESIZE_EXCEEDED) return Fail("The answer is too long");
  if (result != CURLE_OK) return Fail(_errorText[0] ? _errorText : curl_easy_strerror(result));
  long status = 200;
  if (!_request.isLocalFile) curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  if (FollowByHand(status)) return;
  _response.status = static_cast<int>(status);
  if (_response.IsHttpError()) _response.error = fmt::format("HTTP status {}", status);
  Release();
}

// Servers move behind ordinary redirects (to https, or through a load balancer's 301 or 302), after which
// curl would repeat a POST as a GET without its body. So a redirect keeps both, as 307 and 308 do anyway;
// only a POST's "303 See Other" becomes the GET that it asks for. A PUT keeps its body even then, as curl
// keeps a custom method. The limits are those of curl's own following.
bool CurlTransfer::FollowByHand(long status) {
  char* location = nullptr;
  if (IsSafeToRepeat(_request.method) || curl_easy_getinfo(_handle, CURLINFO_REDIRECT_URL, &location) ||
      !location) {
    return false;
  }
  const std::optional<Url> next = Url::Parse(location);
  if (_redirects++ == kMaxRedirects) {
    Fail(fmt::format("Maximum ({}) redirects followed", kMaxRedirects));
  } else if (!next || !next->IsWeb()) {
    Fail(fmt::format("Not redirected to \"{}\": only http and https are followed",
                     next ? next->scheme : location));
  } else {
    curl_multi_remove_handle(_multi, _handle);
    GoTo(*next);
    if (status == 303 && _request.method == HttpMethod::Post) curl_easy_setopt(_handle, CURLOPT_HTTPGET, 1L);
    _response = {};  // the redirect's
    if (const CURLMcode code = curl_multi_add_handle(_multi, _handle)) Fail(curl_multi_strerror(code));
  }
  return true;
}

void CurlTransfer::Fail(std::string error) {
  Release();
  _response = {.isNetworkError = true, .error = std::move(error)};
}

void CurlTransfer::CheckTimeout() {
  curl_off_t sent = 0;
  curl_easy_getinfo(_handle, CURLINFO_SIZE_UPLOAD_T, &sent);
  const curl_off_t progress = sent + static_cast<curl_off_t>(_headerBytes + _response.body.size());
  if (std::exchange(_progress, progress) != progress) _progressTime = Clock::Now();

  const double deadline =
      _request.timeoutSeconds > 0 ? _startTime + _request.timeoutSeconds : _progressTime + kStallSeconds;
  if (Clock::Now() >= deadline) Fail("Request timeout");
}

void CurlTransfer::Release() {
  if (!_handle) return;
  curl_multi_remove_handle(_multi, _handle);
  curl_easy_cleanup(std::exchange(_handle, nullptr));
  curl_mime_free(_form);
  curl_slist_free_all(_headerLines);
}

}  // namespace engine::detail
