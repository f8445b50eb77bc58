#pragma once

#include <map>

#include "content/web/web_asset_request.h"
#include "core/entities/singletons.h"

namespace engine {
struct Url;
}

namespace ribbon {

class WebAssetRequestBatch;

// Makes the game's web requests, without starting them, and hosts them while they run. Callers of a GET or
// HEAD of one address share one request until it completes; every POST and PUT is a request of its own.
class WebAssetLoader : public AbstractMonoSingleton<WebAssetLoader> {
 public:
  // Throws `ArgumentError` for a blank address and `FormatError` for one that is not absolute. Any but an
  // http or https address makes a request that fails.
  static std::shared_ptr<WebAssetRequest> Request(const std::string& url, HttpMethod method);
  static std::shared_ptr<WebAssetRequest> Request(const Url& uri);
  static std::shared_ptr<WebAssetRequest> Get(const std::string& url) {
    return Request(url, HttpMethod::Get);
  }
  static std::shared_ptr<WebAssetRequest> Head(const std::string& url) {
    return Request(url, HttpMethod::Head);
  }
  static std::shared_ptr<WebAssetRequest> Post(const std::string& url, std::string body);
  static std::shared_ptr<WebAssetRequest> Post(const std::string& url, std::vector<FormSection> body);
  static std::shared_ptr<WebAssetRequest> Put(const std::string& url, std::string body);
  static std::shared_ptr<WebAssetRequestBatch> Batch(unsigned maxActive);

 private:
  friend class WebAssetRequest;

  struct RequestKey {
    std::string url;
    HttpMethod method;

    auto operator<=>(const RequestKey&) const = default;
  };

  // Keeps the request alive for its run.
  Task<WebResponse> Host(std::shared_ptr<WebAssetRequest> request);
  // From here on, the next caller of its address gets a new request.
  static void Release(const WebAssetRequest& request);

  std::map<RequestKey, std::shared_ptr<WebAssetRequest>> _taskList;
};

}  // namespace ribbon
