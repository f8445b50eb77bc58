/*
 * Serves files from a folder with the usual validators, and stands in for the analytics service on
 * top of that. Both handlers fetch documents through File, which checks the path, takes the file's
 * details from stat, and leaves the body out with status 304 when the client's copy is current.
 * Nothing is kept between requests, so a changed file shows at the next one.
 */
#include "server/routes.h"

#include <sys/stat.h>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/net/url.h"

namespace server {
namespace {

std::string ContentTypeOf(const std::string& path) {
  if (path.ends_with(".json")) return kJsonType;
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".jpg")) return "image/jpeg";
  if (path.ends_with(".html")) return "text/html; charset=utf-8";
  return "application/octet-stream";
}

// Changes with every write of the file, also within one second.
std::string EtagOf(const struct stat& file) {
  // In hexadecimal: 16 seconds, 255 nanoseconds and 4096 bytes give "10.ff-1000", quotes included.
  return fmt::format("\"{:x}.{:x}-{:x}\"", file.st_mtim.tv_sec, file.st_mtim.tv_nsec, file.st_size);
}

// A tag that matches wins over a date, as for any static web server.
bool IsUnchanged(const Request& request, const struct stat& file) {
  const auto header = [&](const char* name) {
    const auto found = request.headers.find(name);
    return found == request.headers.end() ? std::optional<std::string>() : found->second;
  };
  if (const auto tag = header("if-none-match")) return *tag == EtagOf(file);
  const auto since = header("if-modified-since");
  const std::optional<std::int64_t> sinceMillis = since ? engine::ParseHttpDate(*since) : std::nullopt;
  // Compares whole seconds, as the header has no finer ones: a file of second 1000 is unchanged
  // for a date of 1000 and changed for 999. A missing or unreadable date counts as changed.
  return sinceMillis && file.st_mtime <= *sinceMillis / 1000;
}

Response File(const std::string& folder, const Request& request, const std::string& path) {
  // A path with "/.." anywhere is refused, even "/..a". A NUL would end the name early in stat,
  // which would then look at a different file.
  const bool staysInFolder = path.find("/..") == std::string::npos && path.find('\0') == std::string::npos;
  struct stat file{};
  if (!staysInFolder || stat((folder + path).c_str(), &file) != 0 || !S_ISREG(file.st_mode))
    return NotFound();
  Response response{.contentType = ContentTypeOf(path), .lastModified = file.st_mtime, .etag = EtagOf(file)};
  if (IsUnchanged(request, file)) {
    response.status = 304;
  } else {
    response.body = engine::ReadFile(folder + path);
  }
  return response;
}

}  // namespace

Response NotFound() { return {.status = 404, .body = "Not Found"}; }

Handler FileRoute(std::string folder) {
  return [folder](const Request& request) {
    const bool isRead = request.method == "GET" || request.method == "HEAD";
    return isRead ? File(folder, request, request.path) : NotFound();
  };
}

Handler AnalyticsRoute(std::string folder) {
  return [folder](const Request& request) {
    if (request.method == "POST" && request.path == "/controller/GetConfigByAppName") {
      // The empty request carries no validators, so the document comes whole, never as a 304.
      return File(folder, {}, "/crossPromo.json");
    }
    for (const std::string report : {"ApplicationStart", "AdShow", "AdClick", "UserAction"}) {
      if (request.method == "PUT" && request.path == "/controller/" + report) return Response{};
    }
    return NotFound();
  };
}

}  // namespace server
