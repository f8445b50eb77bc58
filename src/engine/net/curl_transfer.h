#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/net/http_message.h"

namespace engine {
struct Url;
}

namespace engine::detail {

// One request and its answer on a curl handle.
class CurlTransfer {
 public:
  // Joins `multi`, or is done at once when the request cannot be sent. It must be done or gone before
  // `multi`.
  CurlTransfer(CURLM* multi, HttpRequest request);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  static CurlTransfer& Of(CURL* handle);

  bool IsDone() const { return !_handle; }
  const HttpResponse& Response() const { return _response; }

  // When curl reports the end.
  void Finish(CURLcode result);
  // Ends it with a network error.
  void Fail(std::string error);
  void CheckTimeout();

 private:
  void SetAddress();
  void GoTo(const Url& url);
  void SetBody();
  void SendOnce();
  void SetHeaders();
  void SetReceivers();
  // True when the request goes on to the next hop, or fails on the way.
  bool FollowByHand(long status);
  void Release();

  std::size_t ReceiveBody(std::string_view bytes);
  std::size_t ReceiveHeader(std::string_view line);

  CURLM* _multi;
  CURL* _handle;
  curl_slist* _headerLines = nullptr;
  curl_mime* _form = nullptr;
  char _errorText[CURL_ERROR_SIZE] = {};

  HttpRequest _request;
  HttpResponse _response;
  // Across the hops.
  std::size_t _headerBytes = 0;
  bool _isTooLong = false;
  int _redirects = 0;

  // In game time.
  double _startTime;
  double _progressTime;
  curl_off_t _progress = 0;
};

}  // namespace engine::detail
