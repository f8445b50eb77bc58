/*
 * Keeps the downloads that arrived whole but were turned down in a list that is read from a JSON
 * file at construction and written back after a change. Holds is asked before a download,
 * AskIfChanged then makes the request conditional where it can, and Note takes the answer and is
 * the one way in for a new refusal. Beside the list, a set of addresses held in memory alone
 * blocks a repeat within the run, whatever the list says.
 */
#include "content/dolls/download_refusals.h"

#include <algorithm>

#include "core/saved/state_files.h"
#include "core/utility/json_files.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/tasks/clock.h"

namespace ribbon {
namespace {

std::string PathOfRecord() { return JoinPath(device::DataFolder(), StateFiles::kRefusedDownloads); }

// A record that cannot be read costs one download of each refused file, and nothing else.
std::vector<RefusedDownload> ReadRecord() {
  const std::string path = PathOfRecord();
  if (!FileExists(path)) return {};
  try {
    return JSON::FromFile<RefusedDownloadList>(path).refused;
  } catch (const Error& error) {
    LogWarning(Describe(error));
    return {};
  }
}

}  // namespace

void RefusedDownload::DeclareFields(Fields& fields) {
  fields("url", url);
  fields("version", version);
  fields("etag", etag);
  fields("lastModified", lastModified);
  fields("refusedAt", refusedAt);
}

void RefusedDownloadList::DeclareFields(Fields& fields) { fields("refused", refused); }

DownloadRefusals::DownloadRefusals() : _refused(ReadRecord()) {
  // Otherwise one without a version would wait for its daily check for as long as the clock is behind.
  if (DateNoneAfterNow()) Save();
}

bool DownloadRefusals::DateNoneAfterNow() {
  const std::int64_t now = Clock::UnixMillis();
  bool isChanged = false;
  for (RefusedDownload& refusal : _refused) {
    if (refusal.refusedAt <= now) continue;
    // A later date would make the age that Holds computes negative, and so less than a day.
    refusal.refusedAt = now;
    isChanged = true;
  }
  return isChanged;
}

// Past the check for this run, a key with a version is held only by an equal one: refused as 3 and
// now offered as 4, it is fetched. Without a version, a stored validator lets the request go out
// to ask the server, and a refusal that has none holds until 86,400,000 milliseconds have passed.
bool DownloadRefusals::Holds(const BundleInfo& key) const {
  if (_refusedInThisRun.contains(key.url)) return true;
  const RefusedDownload* refusal = Find(key.url);
  if (!refusal) return false;
  if (!key.version.empty()) return refusal->version == key.version;
  const bool canAsk = !refusal->etag.empty() || !refusal->lastModified.empty();
  return !canAsk && Clock::UnixMillis() - refusal->refusedAt < kDayMillis;
}

void DownloadRefusals::AskIfChanged(const BundleInfo& key, WebAssetRequest& request) const {
  const RefusedDownload* refusal = Find(key.url);
  if (!key.version.empty() || !refusal) return;
  // The ETag wins when both are stored, so at most one header is set.
  if (!refusal->etag.empty()) {
    request.SetHeader("If-None-Match", refusal->etag);
  } else if (!refusal->lastModified.empty()) {
    request.SetHeader("If-Modified-Since", refusal->lastModified);
  }
}

void DownloadRefusals::Note(const BundleInfo& key, const WebResponse& response) {
  // The same file again leaves the list as it is, since the stored validators are needed in the
  // next run too. A failure that is neither this nor a refusal changes nothing.
  if (response.IsNotModified()) {
    _refusedInThisRun.insert(key.url);
  } else if (response.isRefused) {
    Refuse(key, response);
  } else if (!response.Failed() && Drop(key.url)) {
    Save();
  }
}

void DownloadRefusals::KeepOnly(const std::set<std::string>& offeredUrls) {
  if (std::erase_if(_refused,
                    [&](const RefusedDownload& refusal) { return !offeredUrls.contains(refusal.url); }))
    Save();
}

bool DownloadRefusals::Drop(const std::string& url) {
  return std::erase_if(_refused, [&](const RefusedDownload& refusal) { return refusal.url == url; }) > 0;
}

const RefusedDownload* DownloadRefusals::Find(const std::string& url) const {
  const auto refusal = std::ranges::find(_refused, url, &RefusedDownload::url);
  return refusal == _refused.end() ? nullptr : &*refusal;
}

void DownloadRefusals::Refuse(const BundleInfo& key, const WebResponse& response) {
  LogWarning(key.url + " is refused, and is not fetched again while the server offers the same file: " +
             response.error);
  _refusedInThisRun.insert(key.url);
  // Find returns the first match, so the old entry must go before the new one is added: after
  // versions 3 and then 4 are refused, only 4 is left.
  Drop(key.url);
  _refused.push_back({.url = key.url,
                      .version = key.version,
                      .etag = response.Header("ETag").value_or(""),
                      .lastModified = response.Header("Last-Modified").value_or(""),
                      .refusedAt = Clock::UnixMillis()});
  Save();
}

// Unsaved, the refusal still holds for this run.
void DownloadRefusals::Save() const {
  RunLogged([this] { JSON::ToFile(PathOfRecord(), RefusedDownloadList{_refused}); });
}

}  // namespace ribbon
