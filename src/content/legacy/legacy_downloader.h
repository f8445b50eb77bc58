#pragma once

#include <set>
#include <string_view>

#include "content/web/web_types.h"
#include "core/entities/singletons.h"

namespace ribbon {

// Plain GET downloads, one for each address at a time: a second one is dropped without a callback. The game
// itself uses `WebAssetLoader`.
class LegacyDownloader : public virtual Object {
 public:
  using OnEnd = std::function<void(const HttpResponse&)>;

  // Any callback may be empty.
  struct Job {
    std::string url;
    std::function<void()> onStart;
    OnEnd onSuccess;
    OnEnd onError;
  };

 protected:
  // What the log calls the service.
  explicit LegacyDownloader(std::string_view name) : _name(name) {}

  Task<> RunDownload(Job job, bool isCacheRead = false);
  Task<> RunDownloadWithCaching(Job job, std::string cacheLocation);

  // May refuse the address by throwing.
  virtual void OnCreated(const std::string& url, bool isCacheRead) const = 0;
  // What the service calls a cache file that it is about to read.
  virtual std::string CacheAddress(const std::string& url, const std::string& cacheLocation) const = 0;

 private:
  Task<> ReadCache(Job job, std::string cacheLocation);
  void WriteCache(const HttpResponse& response, const std::string& cacheLocation) const;

  std::string_view _name;
  std::set<std::string> _taskList;
};

// The static front that both services have.
template <class Self>
class LegacyDownloadService : public AbstractMonoSingleton<Self>, public LegacyDownloader {
 public:
  static void Download(std::string url, std::function<void()> onStart, OnEnd onSuccess, OnEnd onError) {
    StartDownload(std::move(url), std::move(onStart), std::move(onSuccess), std::move(onError))().Forget();
  }

  static PendingRoutine StartDownload(std::string url, std::function<void()> onStart, OnEnd onSuccess,
                                      OnEnd onError) {
    return [job = Job{url, onStart, onSuccess, onError}] { return Self::Instance()->RunDownload(job); };
  }

  // Reads the file when there is one, and deletes it if that fails; otherwise downloads and writes it.
  static PendingRoutine StartDownloadWithCaching(std::string url, std::function<void()> onStart,
                                                 OnEnd onSuccess, OnEnd onError, std::string cacheLocation) {
    return [job = Job{url, onStart, onSuccess, onError}, cacheLocation] {
      return Self::Instance()->RunDownloadWithCaching(job, cacheLocation);
    };
  }

 protected:
  using LegacyDownloader::LegacyDownloader;
};

}  // namespace ribbon
