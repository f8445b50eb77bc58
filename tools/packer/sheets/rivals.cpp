/*
 * Draws a dozen dolls in random outfits as PNG files. The dolls take turns, and each picture has
 * its own seed, so a run repeats the last one as long as the content is the same.
 */
#include "packer/sheets/rivals.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/base/parallel.h"
#include "packer/sheets/outfit.h"

namespace packer {
namespace {

constexpr size_t kRivals = 12;
// Framed as the game frames a player's entry.
constexpr int kSide = 512;
// The doll's origin lands at 256, 490, and a point 1000 units above it at 490 - 365 = 125.
constexpr double kFeetAt = 490;
constexpr double kPixelsPerUnit = 0.365;

std::string Portrait(const Doll& doll, const Bundle& bundle, std::mt19937 random) {
  Image picture(kSide, kSide);
  const Image::Pen pen = picture.NewPen();
  cairo_translate(pen.get(), kSide / 2., kFeetAt);
  cairo_scale(pen.get(), kPixelsPerUnit, kPixelsPerUnit);
  // A Puppet of its own for each picture, because drawing fills its store of textures and the
  // portraits are made in parallel.
  Puppet(bundle.entries, "doll").Draw(pen.get(), Wearing(doll, RandomOutfit(doll, random)));
  return picture.Png();
}

}  // namespace

Entries RivalPictures(const Content& content) {
  std::vector<std::pair<const Doll*, const Bundle*>> models;
  for (const Doll& doll : content.dolls) {
    const Bundle* bundle = content.Find("dollsdressup", doll.name + "dressup");
    if (bundle && !doll.categories.empty()) models.emplace_back(&doll, bundle);
  }
  // Without models there are no pictures, which also keeps the remainder below from dividing by
  // zero.
  std::vector<std::string> pngs(models.empty() ? 0 : kRivals);
  ParallelFor(pngs.size(), [&](size_t n) {
    const auto [doll, bundle] = models[n % models.size()];
    pngs[n] = Portrait(*doll, *bundle, std::mt19937(n + 1));
  });
  Entries pictures;
  for (size_t n = 0; n < pngs.size(); ++n) pictures[fmt::format("rivals/{}.png", n + 1)] = std::move(pngs[n]);
  return pictures;
}

}  // namespace packer
