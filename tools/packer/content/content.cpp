/*
 * Turns the workshop's source folders into packed resources and bundles. BuildContent reads the
 * dolls first, since BundleJobs makes a job for each, then runs the jobs and the packing of the
 * resources in parallel. Fonts, translations and the catalogue join the resources only when the
 * parallel part is over. A job that fails is reported against its source and yields no bundles.
 */
#include "packer/content/content.h"

#include "packer/base/parallel.h"
#include "packer/content/doll_bundles.h"
#include "packer/content/folder.h"
#include "packer/content/languages.h"
#include "packer/content/pet.h"

namespace packer {
namespace {

struct Job {
  Path source;
  std::function<std::vector<Bundle>()> pack;
};

Bundle PackPlainBundle(const Workshop& workshop, const Path& folder) {
  const std::string kind = folder.parent_path().filename().string();
  if (kind != "textures" && kind != "particle" && kind != "tools") {
    throw std::runtime_error("a bundle's kind must be textures, particle or tools");
  }
  Sources sources = FilesBeneath(folder);
  Delivery delivery = Delivery::kShipped;
  // Extracting the settings also takes them out of the sources, so bundle.json itself is not
  // packed. Without one, the bundle ships.
  if (const auto settings = sources.extract("bundle.json"))
    delivery = DeliveryOf(ReadJson(settings.mapped()));
  return {kind, folder.filename().string(), delivery, folder, PackFolder(workshop, sources), {}};
}

std::vector<Job> BundleJobs(const Workshop& workshop, const std::vector<Doll>& dolls) {
  std::vector<Job> jobs;
  for (const Path& kind : FoldersIn(workshop.assets / "bundles")) {
    for (const Path& folder : FoldersIn(kind)) {
      // The job runs after this loop has ended, so it needs its own copy of `folder`.
      jobs.push_back({folder, [&, folder] { return std::vector{PackPlainBundle(workshop, folder)}; }});
    }
  }
  // This reference is to an element of `dolls`, which must stay in place until the jobs have run.
  for (const Doll& doll : dolls) jobs.push_back({doll.file, [&] { return PackDoll(workshop, doll); }});
  for (const Path& folder : PetFolders(workshop)) {
    jobs.push_back({folder, [&, folder] { return std::vector{PackPet(workshop, folder)}; }});
  }
  return jobs;
}

// Tells the game what ships with it, so that the scene names no doll and no pet.
Json Catalogue(const Content& content) {
  Json catalogue = {{"dolls", Json::array()}, {"pets", Json::array()}};
  for (const Doll& doll : content.dolls) {
    if (doll.delivery == Delivery::kShipped) catalogue["dolls"].push_back(doll.name);
  }
  for (const Bundle& bundle : content.bundles) {
    if (bundle.kind == "pets" && bundle.delivery == Delivery::kShipped)
      catalogue["pets"].push_back(bundle.name);
  }
  return catalogue;
}

}  // namespace

const Bundle* Content::Find(const std::string& kind, const std::string& name) const {
  for (const Bundle& bundle : bundles) {
    if (bundle.kind == kind && bundle.name == name) return &bundle;
  }
  return nullptr;
}

Content BuildContent(const Workshop& workshop) {
  Content content;
  content.dolls = ReadDolls(workshop);

  const std::vector<Job> jobs = BundleJobs(workshop, content.dolls);
  std::vector<std::vector<Bundle>> made(jobs.size());
  // Index 0 is the resources and index n is job n - 1, so three jobs make four calls. The
  // resources have no Try around them: their error leaves BuildContent through ParallelFor.
  ParallelFor(jobs.size() + 1, [&](size_t n) {
    if (n == 0) {
      content.resources = PackFolder(workshop, FilesBeneath(workshop.assets / "resources"));
    } else {
      workshop.problems.Try(jobs[n - 1].source, [&] { made[n - 1] = jobs[n - 1].pack(); });
    }
  });
  // Each job filled its own element, so the bundles follow the order of the jobs, not that in
  // which they finished.
  for (std::vector<Bundle>& bundles : made) std::ranges::move(bundles, std::back_inserter(content.bundles));

  AddFonts(content.resources);
  content.translation_keys = AddTranslations(workshop, content.resources);
  content.resources["catalogue.asset.json"] = Catalogue(content).dump();
  return content;
}

}  // namespace packer
