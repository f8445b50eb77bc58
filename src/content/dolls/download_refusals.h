#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/web/web_asset_request.h"
#include "core/records/bundle_info.h"

namespace ribbon {

// One download that came whole and was refused, with what tells the server's file apart.
struct RefusedDownload {
  std::string url;
  // The version that the documents gave; empty when they gave none.
  std::string version;
  // The server's validators for the file, when it sent them.
  std::string etag;
  std::string lastModified;
  // On the calendar, in milliseconds since 1970.
  std::int64_t refusedAt = 0;

  void DeclareFields(Fields& fields);
};

struct RefusedDownloadList {
  std::vector<RefusedDownload> refused;

  void DeclareFields(Fields& fields);
};

// The downloads that came whole and that this game could not use, as a doll made for a later version would
// be. Asking again cannot help while the server offers the same file, so they are remembered in the data
// folder: by the version that the documents give, or else by the server's `ETag` or `Last-Modified`, or else
// for a day; and only while the documents offer the address. It is read at construction.
class DownloadRefusals {
 public:
  static constexpr std::int64_t kDayMillis = std::int64_t{24} * 60 * 60 * 1000;

  DownloadRefusals();

  // Whether the key is to be left alone: refused in this run, or refused before while the server offers the
  // same file, as far as can be known without asking it.
  bool Holds(const BundleInfo& key) const;
  // For a key refused in an earlier run that only the server's validators tell apart: asks for the file only
  // if it has changed since.
  void AskIfChanged(const BundleInfo& key, WebAssetRequest& request) const;
  // What the answer to a download of the key tells: a refusal, the same file again, or a file admitted.
  void Note(const BundleInfo& key, const WebResponse& response);
  // Drops the refusals of addresses that the documents no longer offer, so that the record stays as small as
  // they are. Call it only with every document that offers addresses in hand.
  void KeepOnly(const std::set<std::string>& offeredUrls);

 private:
  // A refusal dated after now, by a clock that has since been set back, is taken as made now.
  bool DateNoneAfterNow();
  const RefusedDownload* Find(const std::string& url) const;
  // Whether there was a refusal of the address.
  bool Drop(const std::string& url);
  void Refuse(const BundleInfo& key, const WebResponse& response);
  void Save() const;

  std::vector<RefusedDownload> _refused;
  // By address: none of them is asked for again in this run.
  std::set<std::string> _refusedInThisRun;
};

}  // namespace ribbon
