#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Head, Post, Put };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart form: text or raw bytes.
struct FormSection {
  std::string name;
  std::string data;
  std::string contentType = {};  // optional
  std::string fileName = {};     // optional
};

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  // Of two with one name, the later holds.
  HttpHeaders headers = {};
  // Of a POST or PUT, sent as it is (see `UrlEncode`). Unless a header says otherwise, a POST's is declared
  // as "application/x-www-form-urlencoded" and a PUT's as "application/octet-stream".
  std::string body = {};
  // When there are any, a POST sends these as "multipart/form-data" in place of the body.
  std::vector<FormSection> form = {};
  // In game time, for the whole transfer. With 0 it fails only after 15 s in which no byte moved.
  double timeoutSeconds = 0;
  // A longer answer is a network error.
  std::size_t maxResponseBytes = std::size_t{64} << 20;
  // Addresses are http or https. Set this to read a "file://" address of the game's own making instead.
  bool isLocalFile = false;
};

struct HttpResponse {
  bool Failed() const { return isNetworkError || IsHttpError(); }
  bool IsHttpError() const { return status >= 400; }
  // Names match without regard to case.
  std::optional<std::string> Header(std::string_view name) const;

  // No whole answer came: a bad address, no connection, a bad certificate, a time-out, a missing file.
  bool isNetworkError = false;
  int status = 0;     // 200 for a local file
  std::string error;  // empty unless it failed
  HttpHeaders headers;
  std::string body;
};

}  // namespace engine
