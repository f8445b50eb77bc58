/*
 * Builds the content, checks it, zips every bundle in parallel, then sorts the results into what
 * ships with the game and what the server holds. Content problems gather in one object shared with
 * the steps through the workshop, and are copied into the result at the end.
 */
#include "packer/pack.h"

#include <fmt/format.h>

#include "packer/base/parallel.h"
#include "packer/base/zip.h"
#include "packer/content/checks.h"
#include "packer/content/documents.h"
#include "packer/sheets/contact_sheets.h"
#include "packer/sheets/rivals.h"

namespace packer {

Packed Pack(const PackOptions& options) {
  Cache cache(options.cache);
  Problems problems;
  const Workshop workshop{options.assets, cache, problems};
  Content content = BuildContent(workshop);
  CheckContent(workshop, content);

  std::vector<std::string> archives(content.bundles.size());
  // Each turn writes only its own archive and its own bundle's version, so no lock is needed. A
  // version is the digest of the zipped bytes, so this must finish before MakeDocuments receives
  // the content.
  ParallelFor(archives.size(), [&](size_t n) {
    archives[n] = Zip(content.bundles[n].entries);
    content.bundles[n].version = Digest(archives[n]);
  });

  Packed packed;
  if (options.with_contact_sheets) packed.contact_sheets = ContactSheets(content);
  packed.server =
      MakeDocuments(workshop, content, options.base_url + (options.base_url.ends_with('/') ? "" : "/"));
  if (problems.Messages().empty()) packed.server.merge(RivalPictures(content));
  for (size_t n = 0; n < archives.size(); ++n) {
    const Bundle& bundle = content.bundles[n];
    const std::string file = bundle.name + ".bundle", in_folder = fmt::format("{}/{}", bundle.kind, file);
    if (bundle.delivery == Delivery::kServer) {
      packed.server["bundles/" + in_folder] = std::move(archives[n]);
    } else {
      // Outside "IOS" the folder is flat, so names must differ even between kinds: a later bundle
      // would replace an earlier one.
      packed.shipped[options.store == "IOS" ? in_folder : file] = std::move(archives[n]);
    }
  }
  for (auto& [name, bytes] : content.resources) packed.shipped["resources/" + name] = std::move(bytes);
  packed.problems = problems.Messages();
  return packed;
}

}  // namespace packer
