/*
 * Downloads an address and reports the end through the job's callbacks, with an optional file as a
 * cache. With caching, an existing file is read through the same RunDownload as a network address;
 * otherwise the success callback is wrapped so that it writes the file.
 */
#include "content/legacy/legacy_downloader.h"

#include "core/logging/debug_log.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace ribbon {

Task<> LegacyDownloader::RunDownload(Job job, bool isCacheRead) {
  OnCreated(job.url, isCacheRead);
  // The set holds the addresses under way; a second job for one of them ends here, after OnCreated
  // but before onStart.
  if (!_taskList.insert(job.url).second) co_return;
  if (job.onStart) RunLogged(job.onStart);
  const std::string address = isCacheRead && job.url.starts_with('/') ? FileUrl(job.url) : job.url;
  const HttpResponse response = co_await SendHttp({.url = address, .isLocalFile = isCacheRead});
  // Removed before the callbacks run, so that a callback can start the same address again.
  _taskList.erase(job.url);

  if (response.Failed()) {
    DebugLog::LogErrorFormat("\t {2} Task error: \"{0}\" on {1} ", response.error, job.url, _name);
    if (job.onError) job.onError(response);
  } else {
    DebugLog::LogFormat("\t {1} Task completed: {0} ", job.url, _name);
    if (job.onSuccess) job.onSuccess(response);
  }
}

Task<> LegacyDownloader::RunDownloadWithCaching(Job job, std::string cacheLocation) {
  if (FileExists(cacheLocation)) return ReadCache(std::move(job), std::move(cacheLocation));
  job.onSuccess = [this, cacheLocation, onSuccess = job.onSuccess](const HttpResponse& response) {
    // The file is written before the caller's callback runs, and a failed write is only logged, so
    // the caller still gets the response.
    RunLogged([&] { WriteCache(response, cacheLocation); });
    if (onSuccess) onSuccess(response);
  };
  return RunDownload(std::move(job));
}

Task<> LegacyDownloader::ReadCache(Job job, std::string cacheLocation) {
  Job read = job;
  read.url = CacheAddress(job.url, cacheLocation);
  read.onError = [this, job, cacheLocation, address = read.url](const HttpResponse& response) {
    DebugLog::LogErrorFormat("\t {2} cache error on reading {0} from {1}", job.url, address, _name);
    // Without the file the next call downloads afresh; this one is not repeated and ends in
    // onError.
    RunLogged([&] { RemoveFile(cacheLocation); });
    if (job.onError) job.onError(response);
  };
  return RunDownload(std::move(read), /*isCacheRead=*/true);
}

void LegacyDownloader::WriteCache(const HttpResponse& response, const std::string& cacheLocation) const {
  WriteFile(cacheLocation, response.body);
  DebugLog::LogFormat("\t {2} cache: saved {0} bytes to {1}", response.body.size(), cacheLocation, _name);
}

}  // namespace ribbon
