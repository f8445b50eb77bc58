#pragma once

#include "content/legacy/legacy_downloader.h"
#include "content/web/routine_queue.h"

namespace ribbon {

// An address that is not absolute ends its download with `FormatError`.
class WebRequestLoader : public LegacyDownloadService<WebRequestLoader> {
 public:
  // Starts each download as soon as a place is free.
  class RequestQueue {
   public:
    explicit RequestQueue(unsigned maxActive) : _queue(std::make_shared<RoutineQueue>(maxActive)) {}

    void Add(std::string url, std::function<void()> onStart, OnEnd onSuccess, OnEnd onError);
    void Add(std::string url, std::function<void()> onStart, OnEnd onSuccess, OnEnd onError,
             std::string cacheLocation);
    bool Busy() const { return _queue->Busy(); }

   private:
    void Add(PendingRoutine routine);

    std::shared_ptr<RoutineQueue> _queue;
  };

  WebRequestLoader() : LegacyDownloadService("WebRequestLoader") {}

  static RequestQueue CreateQueue(unsigned maxActive) { return RequestQueue(maxActive); }

 private:
  void OnCreated(const std::string& url, bool isCacheRead) const override;
  std::string CacheAddress(const std::string&, const std::string& cacheLocation) const override {
    return cacheLocation;
  }
};

}  // namespace ribbon
