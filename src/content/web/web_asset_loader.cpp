#include "content/web/web_asset_loader.h"

#include "content/web/web_asset_request_batch.h"
#include "engine/net/url.h"

namespace ribbon {

std::shared_ptr<WebAssetRequest> WebAssetLoader::Request(const std::string& url, HttpMethod method) {
  if (Trim(url).empty())
    throw ArgumentError("WebAssetLoader new request error: url parameter shouldn't be empty");
  // Joining a request that has a body would drop the second body.
  if (method != HttpMethod::Get && method != HttpMethod::Head)
    return std::make_shared<WebAssetRequest>(url, method);

  auto& taskList = Instance()->_taskList;
  const RequestKey key{url, method};
  if (!taskList.contains(key)) taskList.emplace(key, std::make_shared<WebAssetRequest>(url, method));
  return taskList.at(key);
}

std::shared_ptr<WebAssetRequest> WebAssetLoader::Request(const Url& uri) { return Get(uri.absolute); }

std::shared_ptr<WebAssetRequest> WebAssetLoader::Post(const std::string& url, std::string body) {
  return Request(url, HttpMethod::Post)->Body(std::move(body)).shared_from_this();
}

std::shared_ptr<WebAssetRequest> WebAssetLoader::Post(const std::string& url, std::vector<FormSection> body) {
  return Request(url, HttpMethod::Post)->Body(std::move(body)).shared_from_this();
}

std::shared_ptr<WebAssetRequest> WebAssetLoader::Put(const std::string& url, std::string body) {
  return Request(url, HttpMethod::Put)->Body(std::move(body)).shared_from_this();
}

std::shared_ptr<WebAssetRequestBatch> WebAssetLoader::Batch(unsigned maxActive) {
  return std::make_shared<WebAssetRequestBatch>(maxActive);
}

Task<WebResponse> WebAssetLoader::Host(std::shared_ptr<WebAssetRequest> request) {
  try {
    co_return co_await request->Start();
  } catch (...) {
    Release(*request);
    throw;
  }
}

void WebAssetLoader::Release(const WebAssetRequest& request) {
  // By identity: when a request completes a second time, a newer one may have its address.
  std::erase_if(Instance()->_taskList, [&](const auto& entry) { return entry.second.get() == &request; });
}

}  // namespace ribbon
