#include "server/routes.h"

#include <sys/stat.h>

#include "engine/base/files.h"

namespace server {
namespace {

std::string ContentTypeOf(const std::string& path) {
  if (path.ends_with(".json")) return kJsonType;
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".jpg")) return "image/jpeg";
  if (path.ends_with(".html")) return "text/html; charset=utf-8";
  return "application/octet-stream";
}

Response File(const std::string& folder, const std::string& path) {
  const bool staysInFolder = path.find("/..") == std::string::npos && path.find('\0') == std::string::npos;
  struct stat file{};
  if (!staysInFolder || stat((folder + path).c_str(), &file) != 0 || !S_ISREG(file.st_mode))
    return NotFound();
  return {.contentType = ContentTypeOf(path),
          .body = engine::ReadFile(folder + path),
          .lastModified = file.st_mtime};
}

}  // namespace

Response NotFound() { return {.status = 404, .body = "Not Found"}; }

Handler FileRoute(std::string folder) {
  return [folder](const Request& request) {
    const bool isRead = request.method == "GET" || request.method == "HEAD";
    return isRead ? File(folder, request.path) : NotFound();
  };
}

Handler AnalyticsRoute(std::string folder) {
  return [folder](const Request& request) {
    if (request.method == "POST" && request.path == "/controller/GetConfigByAppName") {
      return File(folder, "/crossPromo.json");
    }
    for (const std::string report : {"ApplicationStart", "AdShow", "AdClick", "UserAction"}) {
      if (request.method == "PUT" && request.path == "/controller/" + report) return Response{};
    }
    return NotFound();
  };
}

}  // namespace server
