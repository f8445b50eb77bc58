/*
 * Sends text bodies over HTTP for the analytics code. Both request functions go through Send,
 * which reduces the body to ASCII, awaits the response and turns a failure into a WebError that
 * quotes the text as it was given.
 */
#include "services/analytics/ltv_network.h"

#include "core/settings/deployment_settings.h"
#include "engine/data/json.h"
#include "engine/net/http.h"

namespace ribbon::ltv {
namespace {

// Everything is taken by value, since the error message still reads it after the coroutine has
// been suspended.
Task<std::string> Send(HttpRequest request, std::string text, std::string headerType,
                       std::string errorPrefix) {
  request.headers = {{"Content-Type", headerType}};
  request.body = ToAscii(text);
  const HttpResponse response = co_await SendHttp(request);
  if (response.Failed())
    throw WebError(errorPrefix + request.url + ", json = " + text + ", error = " + response.error);
  co_return response.body;
}

}  // namespace

std::string PathStorage::SERVER_URL() { return Deployment().Resolve(Deployment().analyticsServerUrl); }

std::string ToAscii(std::string_view text) {
  std::string ascii;
  for (const unsigned char byte : text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are dropped, so "é" (C3 A9)
    // becomes one "?", not two.
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return ascii;
}

Task<> SendPutRequest(std::string text, std::string headerType, std::string url) {
  co_await Send({.url = url, .method = HttpMethod::Put}, text, headerType, "Ex in Put Request ,Url = ");
}

Task<std::string> SendPostRequest(std::string json, std::string headerType, std::string url) {
  return Send({.url = url, .method = HttpMethod::Post, .maxResponseBytes = kMaxJsonBytes}, json, headerType,
              "Ex in Post Request , Url = ");
}

}  // namespace ribbon::ltv
