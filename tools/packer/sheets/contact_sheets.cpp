/*
 * Lays out packed art in labelled grids: outfits, single items, moments of animations, atlases,
 * faces and lone sprites. ContactSheets first makes the sheets of each bundle in parallel, then
 * adds those of the resources and the two that gather pictures from all bundles. Skeletons are
 * drawn through a Puppet and plain sprites through a SpriteReader, and both end up as cells of a
 * Sheet.
 */
#include "packer/sheets/contact_sheets.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/base/parallel.h"
#include "packer/sheets/outfit.h"
#include "packer/sheets/sheet.h"

namespace packer {
namespace {

// Views are x, y, width and height in SVG units. The figure stands on the origin with y down, so
// this one reaches from -1400 above to 40 below its feet.
constexpr Box kWholeDoll{-400, -1400, 800, 1440};
constexpr Box kDollsHead{-260, -1400, 520, 680};
constexpr Box kWholePet{-230, -440, 460, 470};
constexpr Box kWholeLogo{-500, -500, 1000, 1000};
constexpr Box kCloseUp{-560, -800, 1120, 1600};

void AddPose(Sheet& sheet, const std::string& label, const Box& view, Puppet& puppet, const Pose& pose) {
  sheet.Add(label, view, [&](cairo_t* pen) { puppet.Draw(pen, pose); });
}

Sheet Outfits(const Doll& doll, Puppet& puppet) {
  Sheet sheet(6, 330, 600);
  Outfit outfit = StartingOutfit(doll);
  // The fixed seed gives a doll the same outfits on every run.
  std::mt19937 random(doll.settings.value("order", 0));
  // Without categories RandomOutfit would have nothing to choose from. Twelve outfits fill two
  // rows of six.
  for (int n = 0; n < 12 && !doll.categories.empty(); ++n) {
    AddPose(sheet, n == 0 ? "starting outfit" : "", kWholeDoll, puppet, Wearing(doll, outfit));
    outfit = RandomOutfit(doll, random);
  }
  return sheet;
}

Sheet Items(const Doll& doll, Puppet& puppet) {
  Sheet sheet(14, 200, 330);
  for (const Category& category : doll.categories) {
    for (const Item& item : category.items) {
      Outfit outfit = StartingOutfit(doll);
      // Strips whatever can come off, so that the item is seen with only the clothes that a doll
      // must keep on.
      std::erase_if(outfit, [](const auto& worn) { return worn.first->rules.value("removable", true); });
      PutOn(outfit, category, item);
      AddPose(sheet, category.name + "/" + item.name,
              category.rules.value("zoomed", false) ? kDollsHead : kWholeDoll, puppet, Wearing(doll, outfit));
    }
  }
  return sheet;
}

Sheet Animations(Puppet& puppet, const Box& view) {
  constexpr int kMoments = 7;
  // The cell keeps the proportions of the view: 800 by 1440 gives 240 by 432.
  Sheet sheet(kMoments, 240, static_cast<int>(240 * view.height / view.width));
  for (const auto& [name, animation] : puppet.Animations().items()) {
    for (int n = 0; n < kMoments; ++n) {
      // Dividing by one less than the number of moments includes both ends. A duration of 1.2 is
      // shown at 0, 0.2 and so on up to 1.2, in a row of its own.
      const double time = animation.at("duration").get<double>() * n / (kMoments - 1);
      AddPose(sheet, fmt::format("{} {:.2f}", name, time), view, puppet, {name, time, {}});
    }
  }
  return sheet;
}

void AddFace(Sheet& sheet, const Bundle& bundle) {
  if (!bundle.entries.contains("face.atlas.json")) return;
  SpriteReader reader(bundle.entries);
  const std::map<std::string, Json> sprites = reader.Atlas("face");
  sheet.Add(bundle.name, kCloseUp, [&](cairo_t* pen) {
    // Listed from back to front. Layers that the atlas lacks are skipped.
    for (const char* layer : {"body", "blush", "eyes", "brows", "mouth"}) {
      if (sprites.contains(layer)) reader.Draw(pen, sprites.at(layer));
    }
  });
}

// A sheet for each atlas that is no skeleton's, and one for each skeleton of a pet or of the resources.
void AddSheetsOf(Entries& sheets, const std::string& owner, const Entries& entries) {
  SpriteReader reader(entries);
  for (const auto& [entry, bytes] : entries) {
    if (!entry.ends_with(".atlas.json")) continue;
    const std::string name = entry.substr(0, entry.rfind(".atlas.json"));
    // A skeleton shares its name with its atlas, and then its animations are shown instead of the
    // separate sprites.
    if (entries.contains(name + ".skeleton.json")) {
      Puppet puppet(entries, name);
      const Sheet sheet = Animations(puppet, name == "doll"  ? kWholeDoll
                                             : name == "pet" ? kWholePet
                                                             : kWholeLogo);
      if (!sheet.Empty()) sheets[fmt::format("animations/{}_{}.png", owner, name)] = sheet.Png();
    } else {
      Sheet sheet(14, 140, 140);
      for (const auto& [label, sprite] : reader.Atlas(name)) sheet.Add(label, reader.Pixels(sprite));
      sheets[fmt::format("atlases/{}_{}.png", owner, name)] = sheet.Png();
    }
  }
}

void AddLoneSprites(Sheet& sheet, const Entries& entries) {
  SpriteReader reader(entries);
  for (const auto& [entry, bytes] : entries) {
    if (!entry.ends_with(".sprite.json")) continue;
    sheet.Add(entry.substr(0, entry.rfind(".sprite.json")), reader.Pixels(Json::parse(bytes)));
  }
}

}  // namespace

Entries ContactSheets(const Content& content) {
  // Each bundle writes to its own map, so the threads share nothing that they change.
  std::vector<Entries> made(content.bundles.size());
  ParallelFor(made.size(), [&](size_t n) {
    const Bundle& bundle = content.bundles[n];
    if (bundle.kind != "dollsmainmenu") AddSheetsOf(made[n], bundle.name, bundle.entries);
    if (bundle.kind != "dollsdressup") return;
    // The result isn't checked, so the source of every such bundle must be the file of a doll in
    // the content.
    const Doll& doll = *std::ranges::find(content.dolls, bundle.source, &Doll::file);
    if (doll.categories.empty()) return;
    Puppet puppet(bundle.entries, "doll");
    made[n]["outfits/" + doll.name + ".png"] = Outfits(doll, puppet).Png();
    made[n]["items/" + doll.name + ".png"] = Items(doll, puppet).Png();
  });

  Entries sheets;
  // Entries of the same name don't replace each other in a merge: the earlier bundle's stays.
  for (Entries& some : made) sheets.merge(some);
  AddSheetsOf(sheets, "resources", content.resources);
  // These two collect from every bundle, whatever its kind, and so are filled in order after the
  // parallel part.
  Sheet faces(3, 490, 700), sprites(6, 300, 400);
  AddLoneSprites(sprites, content.resources);
  for (const Bundle& bundle : content.bundles) {
    AddFace(faces, bundle);
    AddLoneSprites(sprites, bundle.entries);
  }
  if (!faces.Empty()) sheets["faces.png"] = faces.Png();
  if (!sprites.Empty()) sheets["sprites.png"] = sprites.Png();
  return sheets;
}

}  // namespace packer
