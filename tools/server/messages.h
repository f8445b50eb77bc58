#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace server {

struct Request {
  std::string method;
  // Unescaped, with its leading slash and without the query.
  std::string path;
  // By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;
  // The parts of a multipart body, by name.
  std::map<std::string, std::string> form;
};

struct Response {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
  // Seconds since 1970.
  std::optional<std::int64_t> lastModified;
  std::optional<std::string> etag;
};

using Handler = std::function<Response(const Request&)>;

}  // namespace server
