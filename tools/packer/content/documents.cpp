/*
 * Builds the files that the content server hands out, keyed by their path. MakeDocuments starts
 * with the promo pictures and the pages; each JSON document then goes through `serve`, which
 * stores its text and notes the digest under "version" in `values`. The same `values` fill the
 * placeholders of the source documents, so a source can only mention versions of documents served
 * before it. That makes the order of the calls matter.
 */
#include "packer/content/documents.h"

#include <fmt/format.h>

#include "packer/base/parallel.h"
#include "packer/content/languages.h"

namespace packer {
namespace {

constexpr int kLastContestWeek = 530;

// A null pointer, which Content::Find returns for an unknown bundle, counts as not downloaded.
bool IsDownloaded(const Bundle* bundle) { return bundle && bundle->delivery == Delivery::kServer; }

// The game downloads all that the documents name, so they name nothing that ships: a part that ships has an
// empty version, and a background or effect that ships is left out.
Json DollEntry(const Content& content, const Doll& doll) {
  const auto part = [&](const std::string& suffix) {
    // Must match the names that PackPart gives: for a doll "Ann" and the suffix "dressup", the
    // kind is "dollsdressup" and the name "Anndressup".
    const Bundle* bundle = content.Find("dolls" + suffix, doll.name + suffix);
    return Json{{"name", suffix}, {"version", IsDownloaded(bundle) ? bundle->version : ""}};
  };
  Json entry = {{"dollName", doll.name},
                {"releaseDate", doll.settings.value("releaseDate", "2020-01-01 00:00:00")},
                {"dollMainMenuNameWithVersion", part("mainmenu")},
                {"dollSkinningCareNameWithVersion", part("skinningcare")},
                {"dollDressUpNameWithVersion", part("dressup")}};
  const std::string background = doll.settings.value("background", "");
  const std::string particle = doll.settings.value("particle", "");
  if (IsDownloaded(content.Find("textures", background))) entry["dressUpBackgroundName"] = background;
  if (IsDownloaded(content.Find("particle", particle))) entry["dressUpParticleName"] = particle;
  entry["additionalCategoriesList"] = Json::array();
  for (const Category& category : doll.categories) {
    if (!category.rules.value("ownButtons", false)) continue;
    // The bundle with a category's own buttons is the texture bundle that bears the category's
    // name.
    if (IsDownloaded(content.Find("textures", category.name))) {
      entry["additionalCategoriesList"].push_back(category.name);
    }
  }
  entry["backgrounds"] = Json::array();
  for (const Json& name : ListAt(doll.settings, "photoBackgrounds")) {
    if (IsDownloaded(content.Find("textures", name))) entry["backgrounds"].push_back(name);
  }
  return entry;
}

Json DownloadsOfKind(const Content& content, const std::string& kind) {
  Json bundles = Json::array();
  for (const Bundle& bundle : content.bundles) {
    if (bundle.kind == kind && IsDownloaded(&bundle)) {
      bundles.push_back({{"name", bundle.name}, {"version", bundle.version}});
    }
  }
  return {{"folderName", kind}, {"bundlesInfo", bundles}};
}

// The pets take turns, but for the first, which every player has. Week 0 is the "last week" of week 1.
Json ContestPrizes(const Content& content) {
  std::vector<std::string> pets;
  for (const Bundle& bundle : content.bundles) {
    if (bundle.kind == "pets") pets.push_back(bundle.name);
  }
  // Of the pets A, B and C, A is dropped, and weeks 0, 1, 2 and 3 give B, C, B and C. A lone pet
  // stays, so that there is still a prize.
  if (pets.size() > 1) pets.erase(pets.begin());
  Json weeks = Json::array();
  // The last week is included, which makes 531 entries. Without pets the loop must not run at all,
  // as the modulo below would divide by zero.
  for (int week = 0; week <= kLastContestWeek && !pets.empty(); ++week) {
    weeks.push_back({{"weekNumber", week}, {"prise", pets[week % pets.size()]}});
  }
  return {{"configs", weeks}};
}

// The source has each notification's languages side by side; the game wants each language's notifications.
Json Notifications(const Json& source) {
  const Json& texts = source.at("texts");
  // A dated entry refers to its text by key, so a key without texts fails here, before any list is
  // built.
  for (const Json& dated : ListAt(source, "dated")) {
    if (!texts.contains(dated.at("key"))) throw std::runtime_error(dated.at("key").dump() + " has no texts");
  }
  Json languages = Json::array();
  for (const Language& language : kLanguages) {
    Json list = Json::array();
    for (const auto& [key, by_language] : texts.items()) {
      // A language that is absent gives an empty list, so it meets the same error as a list of the
      // wrong length. The two elements are the header and the description, in that order.
      const Json& text = ListAt(by_language, language.code);
      if (text.size() != 2)
        throw std::runtime_error(fmt::format("\"{}\" has no {} text", key, language.name));
      list.push_back({{"key", key}, {"header", text[0]}, {"description", text[1]}});
    }
    languages.push_back({{"language", language.number}, {"configsList", list}});
  }
  return {{"ScheduledNotification", ListAt(source, "dated")}, {"configs", languages}};
}

Entries PromoPictures(const Workshop& workshop) {
  const std::vector<Path> files = FilesIn(workshop.assets / "documents/promo", ".svg");
  std::vector<std::string> pngs(files.size());
  ParallelFor(files.size(), [&](size_t n) {
    // Each call writes only to its own string, and the map is filled afterwards by one thread. A
    // drawing that fails leaves its string empty but keeps its entry, so CheckOfferPictures does
    // not report the same picture again.
    workshop.problems.Try(files[n], [&] { pngs[n] = PlainPng(workshop.cache, Drawing(files[n])); });
  });
  Entries pictures;
  for (size_t n = 0; n < files.size(); ++n) pictures["promo/" + files[n].stem().string() + ".png"] = pngs[n];
  return pictures;
}

void CheckOfferPictures(const Json& offers, const Entries& served, const std::string& base_url) {
  for (const Json& list : offers) {
    for (const Json& offer : list) {
      const std::string address = offer.at("ImagePath");
      // Addresses elsewhere are not checked. For the rest, cutting off the base with its final
      // slash leaves the key of an entry, such as "promo/cat.png".
      if (address.starts_with(base_url) && !served.contains(address.substr(base_url.size()))) {
        throw std::runtime_error(fmt::format("the picture {} is missing", address.substr(base_url.size())));
      }
    }
  }
}

}  // namespace

Entries MakeDocuments(const Workshop& workshop, const Content& content, const std::string& base_url) {
  Entries served = PromoPictures(workshop);
  for (const Path& page : FilesIn(workshop.assets / "documents/pages", ".html")) {
    served[page.filename()] = ReadFile(page);
  }
  Json values = {{"base", base_url}};
  const auto serve = [&](const std::string& name, const Json& document) {
    const std::string& text = served[name + ".json"] = document.dump(1) + "\n";
    // The digest covers the text exactly as served, final newline included, so any change to the
    // document changes its version.
    values["version"][name] = Digest(text);
  };
  // Fills in `values` as they stand at the time of the call. A placeholder for a document that has
  // not been served yet makes LookUp throw, and Try records that as a problem of the source file.
  const auto with_source = [&](const std::string& name, const std::function<void(const Json&)>& use) {
    const Path file = workshop.assets / "documents" / name;
    workshop.problems.Try(file, [&] { use(Substitute(ReadJson(file), values)); });
  };

  Json dolls = Json::array();
  for (const Doll& doll : content.dolls) {
    // A doll whose entry fails is reported and left out of the list, and the others still get in.
    workshop.problems.Try(doll.file, [&] { dolls.push_back(DollEntry(content, doll)); });
  }
  serve("dollsList", {{"dolls", dolls}});
  serve("AdditionalItems", {{"additionalParticles", DownloadsOfKind(content, "particle")},
                            {"additionalTextures", DownloadsOfKind(content, "textures")},
                            {"petsNames", DownloadsOfKind(content, "pets")}});
  serve("contestConfig", ContestPrizes(content));
  with_source("notifications.json",
              [&](const Json& source) { serve("notificationConfig", Notifications(source)); });
  with_source("offers.json", [&](const Json& offers) {
    serve("crossPromo", offers);
    // The game asks the analytics server for the offers; this file lets a static server stand in for it.
    served["controller/GetConfigByAppName"] = served["crossPromo.json"];
    // Needs the promo pictures in `served`. A missing picture throws into the Try of
    // `with_source`, so it becomes a problem of offers.json while the documents stored above
    // remain.
    CheckOfferPictures(offers, served, base_url);
  });
  // Last, because it lists the versions of the others.
  with_source("main.json", [&](const Json& main) { serve("main", main); });
  return served;
}

}  // namespace packer
