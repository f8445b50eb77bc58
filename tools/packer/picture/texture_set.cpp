/*
 * Draws a set of pictures, packs them onto texture pages and keeps the result in the cache as a
 * list of blobs. The first blob is a JSON array of records in picture order, and blob n + 1 is the
 * PNG of page n. Cached records name their page by number; AddTo turns the numbers into file
 * names, so the cached data doesn't depend on the stem.
 */
#include "packer/picture/texture_set.h"

#include <fmt/format.h>

#include "packer/base/parallel.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace packer {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMargin = 4;  // Around each picture, which puts 8 pixels between two.

struct Page {
  std::vector<stbrp_rect> places;  // Margins included; `id` is the picture's index.
  int margin = kMargin;
};

// The position stays at (0, 0), which is where a picture with a page of its own belongs; FillPage
// sets it for the others.
stbrp_rect Place(int index, const Image& image, int margin) {
  stbrp_rect place{};
  place.id = index;
  place.w = image.Width() + 2 * margin;
  place.h = image.Height() + 2 * margin;
  return place;
}

// Moves as many of `waiting` as fit onto a page, which is narrow if that holds them all.
Page FillPage(std::vector<stbrp_rect>& waiting) {
  // stb_rect_pack wants a node for each pixel of width to place freely, so there are enough for
  // the widest page.
  std::vector<stbrp_node> nodes(kPageSide);
  // Tries squares of 128, 256 and so on up to 1024, and stops at the first that holds everything.
  // Each try overwrites the positions and flags, so after a full failure they describe the 1024
  // page.
  for (int side = kPageSide / 8; side <= kPageSide; side += kPageSide / 8) {
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), kPageSide);
    if (stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()))) break;
  }
  Page page;
  // Every waiting place fits an empty full page, so each call removes at least one and the loop in
  // Arrange ends.
  std::erase_if(waiting, [&](const stbrp_rect& place) {
    if (place.was_packed) page.places.push_back(place);
    return place.was_packed;
  });
  return page;
}

std::vector<Page> Arrange(const std::vector<Picture>& pictures) {
  std::vector<Page> pages;
  std::vector<stbrp_rect> waiting;
  for (int index = 0; index < std::ssize(pictures); ++index) {
    const Picture& picture = pictures[index];
    const stbrp_rect place = Place(index, picture.image, kMargin);
    if (picture.alone || pictures.size() == 1 || place.w > kPageSide || place.h > kPageSide) {
      // Without a margin the texture is exactly as large as the picture.
      pages.push_back({{Place(index, picture.image, 0)}, 0});
    } else {
      waiting.push_back(place);
    }
  }
  while (!waiting.empty()) pages.push_back(FillPage(waiting));
  return pages;
}

// Repeats the picture's outermost pixels, so that a stretched panel stays solid up to its edge.
void DrawWithApron(Image& texture, const Image& image, int x, int y) {
  const Image::Pen pen = texture.NewPen();
  cairo_set_source_surface(pen.get(), image.Surface(), x, y);
  cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
  // The apron takes 2 of the 4 margin pixels on each side, which leaves 4 clear ones between two
  // neighbours. On a page without margins it falls outside the texture and is clipped.
  cairo_rectangle(pen.get(), x - 2, y - 2, image.Width() + 4, image.Height() + 4);
  cairo_fill(pen.get());
}

Cache::Blobs Pack(const std::vector<Picture>& pictures) {
  const std::vector<Page> pages = Arrange(pictures);
  std::vector<Json> records(pictures.size());
  Cache::Blobs blobs(pages.size() + 1);
  // Each picture is on exactly one page and the vectors have their final size, so the turns write
  // to separate elements and need no lock.
  ParallelFor(pages.size(), [&](size_t number) {
    const Page& page = pages[number];
    // The texture is cut to the space in use, which may be less than the square that was tried.
    int width = 0, height = 0;
    for (const stbrp_rect& place : page.places) {
      width = std::max(width, place.x + place.w);
      height = std::max(height, place.y + place.h);
    }
    Image texture(width, height);
    for (const stbrp_rect& place : page.places) {
      const Picture& picture = pictures[place.id];
      const int x = place.x + page.margin, y = place.y + page.margin;
      DrawWithApron(texture, picture.image, x, y);
      records[place.id] = {{"texture", number},
                           {"rect", {x, y, picture.image.Width(), picture.image.Height()}}};
      records[place.id].update(picture.record);
    }
    // The page's first picture decides for all that share it.
    blobs[number + 1] = pictures[page.places[0].id].compact ? texture.CompactPng() : texture.Png();
  });
  blobs[0] = Json(records).dump();
  return blobs;
}

}  // namespace

// `inputs` is the cache key, so it must change with whatever changes the pictures, or an old set
// is returned. The set keeps only a pointer to the cached blobs, so the cache must outlive it.
TextureSet::TextureSet(Cache& cache, const std::string& inputs, size_t count,
                       const std::function<Picture(size_t)>& draw)
    : blobs_(&cache.Get(inputs, [&] {
        std::vector<Picture> pictures(count);
        // `draw` runs on several threads at once and in no fixed order; the index puts each
        // picture in its place.
        ParallelFor(count, [&](size_t index) { pictures[index] = draw(index); });
        return Pack(pictures);
      })) {}

Json TextureSet::AddTo(Entries& entries, const std::string& stem) const {
  const auto name = [&](size_t page) { return fmt::format("{}.{}.png", stem, page); };
  // Blob 0 holds the records, so page n is read from n + 1.
  for (size_t page = 0; page + 1 < blobs_->size(); ++page) entries[name(page)] = (*blobs_)[page + 1];
  Json records = Json::parse(blobs_->front());
  for (Json& record : records) record["texture"] = name(record["texture"].get<size_t>());
  return records;
}

const std::string& PlainPng(Cache& cache, const Drawing& drawing) {
  const auto draw = [&] {
    return Cache::Blobs{drawing.Render(drawing.ViewBox(), drawing.PixelsPerWorldUnit() / 100).Png()};
  };
  // The prefix keeps this entry apart from others keyed by the same fingerprint. The density needs
  // no mention in the key, as it is part of the fingerprinted source.
  return cache.Get("png " + drawing.Fingerprint(), draw).front();
}

}  // namespace packer
