#include "content/legacy/web_request_loader.h"

#include "core/logging/debug_log.h"
#include "engine/net/url.h"

namespace ribbon {

void WebRequestLoader::RequestQueue::Add(std::string url, std::function<void()> onStart, OnEnd onSuccess,
                                         OnEnd onError) {
  Add(StartDownload(url, onStart, onSuccess, onError));
}

void WebRequestLoader::RequestQueue::Add(std::string url, std::function<void()> onStart, OnEnd onSuccess,
                                         OnEnd onError, std::string cacheLocation) {
  Add(StartDownloadWithCaching(url, onStart, onSuccess, onError, cacheLocation));
}

void WebRequestLoader::RequestQueue::Add(PendingRoutine routine) {
  _queue->Enqueue(std::move(routine));
  _queue->StartQueued();
}

void WebRequestLoader::OnCreated(const std::string& url, bool isCacheRead) const {
  DebugLog::LogFormat("\t WebRequestLoaderTask created: {0}", url);
  if (!isCacheRead && !Url::Parse(url)) throw FormatError("not an absolute address: " + url);
}

}  // namespace ribbon
