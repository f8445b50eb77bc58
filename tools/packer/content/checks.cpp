/*
 * Looks for broken references in content that is already packed. CheckContent sends the fixed
 * lists of sounds and keys through CheckMentions, the same test that CheckEntries applies to the
 * templates and data assets among the resources and in each bundle. It then compares the bundles'
 * names and leaves each doll to CheckDoll. What is missing is added to workshop.problems, and the
 * search goes on.
 */
#include "packer/content/checks.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/content/doll_checks.h"
#include "packer/content/folder.h"

namespace packer {
namespace {

// What the game's code asks for by name.
constexpr std::array kSounds = {"brush",  "button",     "cotton",   "cream",      "patch", "photo", "shine",
                                "shower", "start_over", "tweezers", "logo_sound", "swing", "music"};
constexpr std::array kKeys = {"key.music", "key.sounds",      "key.min",    "key.h",
                              "key.d",     "key.fashionGuru", "key.experts"};

// In a template or a data asset, "key.…" is a translation key and "sounds/…" a clip.
void CheckMentions(Problems& problems, const Content& content, const Path& file, const Json& value) {
  if (value.is_structured()) {
    // Descends to the strings at any depth. The member names of an object are not checked, only
    // their values.
    for (const Json& inner : value) CheckMentions(problems, content, file, inner);
  } else if (value.is_string()) {
    const std::string text = value;
    if (text.starts_with("key.") && !content.translation_keys.contains(text)) {
      problems.Add(file, fmt::format("the translation key \"{}\" is missing", text));
    }
    // Clips are mentioned without their ending: "sounds/brush" needs the resource
    // "sounds/brush.wav".
    if (text.starts_with("sounds/") && !FindEntry(content.resources, text + ".wav")) {
      problems.Add(file, fmt::format("the sound \"{}\" is missing", text));
    }
  }
}

void CheckEntries(Problems& problems, const Content& content, const Path& source, const Entries& entries) {
  for (const auto& [name, bytes] : entries) {
    if (name.ends_with(".template.json") || name.ends_with(".asset.json")) {
      CheckMentions(problems, content, source / name, Json::parse(bytes));
    }
    if (LowerCase(name).ends_with("logo.skeleton.json") &&
        !Json::parse(bytes).at("animations").contains("beauty")) {
      problems.Add(source / name, "the animation \"beauty\" is missing");
    }
  }
}

}  // namespace

void CheckContent(const Workshop& workshop, const Content& content) {
  Problems& problems = workshop.problems;
  for (const std::string sound : kSounds) {
    CheckMentions(problems, content, workshop.assets / "resources/sounds", "sounds/" + sound);
  }
  for (const char* key : kKeys) CheckMentions(problems, content, workshop.assets / "translations", key);
  CheckEntries(problems, content, workshop.assets / "resources", content.resources);

  // Most stores keep all bundles in one folder, and the download registry knows them by name alone.
  std::set<std::string> names;
  for (const Bundle& bundle : content.bundles) {
    // The insertion fails for a name that is already there. The kind plays no part, so a texture
    // and a particle both named "stars" clash, as do "Stars" and "stars". The later bundle gets
    // the blame.
    if (!names.insert(LowerCase(bundle.name)).second) {
      problems.Add(bundle.source, fmt::format("another bundle is named \"{}\" too", bundle.name));
    }
    CheckEntries(problems, content, bundle.source, bundle.entries);
  }
  // Try keeps an error in one doll from ending the checks of the next.
  for (const Doll& doll : content.dolls) problems.Try(doll.file, [&] { CheckDoll(workshop, content, doll); });
}

}  // namespace packer
