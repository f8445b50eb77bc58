/*
 * Turns a set of named source files into packed entries, choosing the treatment by the ending of
 * the name. PackFolder first groups the sources into jobs, one for a plain file or one for the
 * drawings of an ".atlas/" folder. The jobs run in parallel, each filling its own entries, and are
 * then joined one after another, where clashing names are reported. The remaining functions read a
 * delivery setting and find or rename finished entries.
 */
#include "packer/content/folder.h"

#include <fmt/format.h>

#include "packer/base/parallel.h"
#include "packer/rig/skeleton.h"
#include "packer/sound/clip.h"

namespace packer {
namespace {

constexpr std::string_view kAtlasFolder = ".atlas/";

std::optional<std::string> Stem(const std::string& name, std::string_view ending) {
  if (!name.ends_with(ending)) return std::nullopt;
  return name.substr(0, name.size() - ending.size());
}

Json AddSprites(Entries& entries, Cache& cache, const std::string& name, const std::vector<Path>& files) {
  const std::vector<Drawing> drawings(files.begin(), files.end());
  std::string inputs = "sprites";
  // The fingerprints are joined in file order, so an edited, added or reordered drawing changes
  // the inputs given to the cache.
  for (const Drawing& drawing : drawings) inputs += drawing.Fingerprint();
  return TextureSet(cache, inputs, drawings.size(), [&](size_t n) { return DrawSprite(drawings[n]); })
      .AddTo(entries, name);
}

void AddAtlas(Entries& entries, Cache& cache, const std::string& name, const std::vector<Path>& files) {
  const Json records = AddSprites(entries, cache, name, files);
  Json sprites = Json::array();
  for (size_t n = 0; n < files.size(); ++n) {
    // Records come back in the order of the files, so index n pairs them. The sprite's name is the
    // file's stem: "btn.svg" becomes "btn".
    sprites.emplace_back(Json{{"name", files[n].stem().string()}}).update(records[n]);
  }
  entries[name + ".atlas.json"] = Json{{"sprites", sprites}}.dump();
}

void AddRigged(Entries& entries, Cache& cache, const std::string& name, const Sources& sources,
               const Json& values) {
  if (!sources.contains(name + ".rig.svg")) throw std::runtime_error("its .rig.svg is missing");
  const Rig rig(sources.at(name + ".rig.json"));
  const auto drawing = std::make_shared<const Drawing>(sources.at(name + ".rig.svg"));
  // `values` may be null, for which contains() is false, and the skin then stays a default Color.
  const Color skin = values.contains("skin") ? Color::Parse(values.at("skin")) : Color{};
  AddSkeleton(entries, cache, name, rig, ReadSlots(drawing, rig, {PresetColors(*drawing), skin}));
}

void AddFile(Entries& entries, Cache& cache, const std::string& name, const Sources& sources,
             const Json& values) {
  const Path& file = sources.at(name);
  // The longer ending must be tried before ".svg", or a rig's drawing would be packed as a sprite
  // too. This branch makes nothing itself: the job of the .rig.json draws the pair, and here a
  // drawing without its rig is caught.
  if (const auto rigged = Stem(name, ".rig.svg")) {
    if (!sources.contains(*rigged + ".rig.json")) throw std::runtime_error("its .rig.json is missing");
  } else if (const auto skeleton = Stem(name, ".rig.json")) {
    AddRigged(entries, cache, *skeleton, sources, values);
  } else if (const auto sprite = Stem(name, ".svg")) {
    const Json records = AddSprites(entries, cache, *sprite + ".sprite", {file});
    entries[*sprite + ".sprite.json"] = records[0].dump();
  } else if (const auto clip = Stem(name, ".sound.json")) {
    entries[*clip + ".wav"] = MakeClip(cache, ReadJson(file));
  } else if (name.ends_with(".template.json") || name.ends_with(".asset.json")) {
    entries[name] = (values.is_null() ? ReadJson(file) : Substitute(ReadJson(file), values)).dump();
  } else if (name.ends_with(".txt")) {
    entries[name] = ReadFile(file);
  } else if (!name.ends_with(".md")) {
    throw std::runtime_error("the packer knows no such kind of file");
  }
}

}  // namespace

Entries PackFolder(const Workshop& workshop, const Sources& sources, const Json& values) {
  struct Job {
    std::string name;
    std::vector<Path> files;
    bool is_atlas = false;
    Entries made;
  };
  std::vector<Job> jobs;
  for (const auto& [name, file] : sources) {
    const size_t atlas_end = name.ends_with(".svg") ? name.find(kAtlasFolder) : std::string::npos;
    const bool in_atlas = atlas_end != std::string::npos;
    // "icons.atlas/btn.svg" gives the job "icons". Without an atlas folder the end is npos, and
    // substr keeps the whole name.
    const std::string job_name = name.substr(0, atlas_end);
    // Looks at the last job alone, so it relies on the drawings of one atlas following each other
    // in `sources`.
    if (jobs.empty() || jobs.back().name != job_name) jobs.push_back({job_name, {}, in_atlas, {}});
    jobs.back().files.push_back(file);
  }
  // No lock is needed for the results: a job writes to its own `made`, and `jobs` no longer grows.
  ParallelFor(jobs.size(), [&](size_t n) {
    Job& job = jobs[n];
    workshop.problems.Try(job.files[0], [&] {
      if (job.is_atlas) return AddAtlas(job.made, workshop.cache, job.name, job.files);
      AddFile(job.made, workshop.cache, job.name, sources, values);
    });
  });

  Entries entries;
  std::set<std::string> taken;
  for (Job& job : jobs) {
    for (const auto& [name, bytes] : job.made) {
      // Names that differ only in case count as the same, so "Icon.txt" clashes with "icon.txt".
      if (taken.insert(LowerCase(name)).second) continue;
      workshop.problems.Add(job.files[0], fmt::format("another source makes \"{}\" too", name));
    }
    // Must follow the loop above, because merge moves the entries out of `made`. It never
    // overwrites, so for an identical name the earlier job's bytes stay.
    entries.merge(job.made);
  }
  return entries;
}

Delivery DeliveryOf(const Json& settings) {
  const std::string delivery = settings.value("delivery", "shipped");
  if (delivery == "shipped") return Delivery::kShipped;
  if (delivery == "server") return Delivery::kServer;
  throw std::runtime_error("\"delivery\" must be \"shipped\" or \"server\"");
}

// The pointer leads into `entries` and holds as long as that entry does; null means there is none.
const std::string* FindEntry(const Entries& entries, const std::string& name) {
  const std::string wanted = LowerCase(name);
  for (const auto& [each, bytes] : entries) {
    if (LowerCase(each) == wanted) return &bytes;
  }
  return nullptr;
}

void RenameTemplate(Entries& entries, const std::string& from, const std::string& to) {
  // The old key is taken out before the new one is set, so the bytes move without a copy; an entry
  // already under `to` is replaced.
  if (auto entry = entries.extract(from + ".template.json")) {
    entries[to + ".template.json"] = std::move(entry.mapped());
  }
}

}  // namespace packer
