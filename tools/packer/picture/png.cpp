#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "packer/picture/image.h"

// libimagequant's own threads would add up in a different order on each run, and so give different bytes.
extern "C" void omp_set_num_threads(int count);

namespace packer {
namespace {

constexpr int kLowestPaletteQuality = 92;

std::string WritePng(const Image& image, png_uint_32 format, const std::vector<uint8_t>& pixels,
                     const liq_palette* palette = nullptr) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = image.Width();
  png.height = image.Height();
  png.format = format;
  png.colormap_entries = palette ? palette->count : 0;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0,
                                 palette ? palette->entries : nullptr)) {
    throw std::runtime_error(png.message);
  }
  return bytes.substr(0, size);
}

// Flat colours and soft edges repeat exactly from row to row, which the compressor finds best unfiltered: the
// file is a third smaller than with the adaptive filters, and the game decodes it in half the time, most of
// all at start, where the splash and the windows are waited for.
std::string WriteUnfilteredRgba(const Image& image, const std::vector<uint8_t>& pixels) {
  struct Writer {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Writer() { png_destroy_write_struct(&png, &info); }
  } writer;
  png_structp png = writer.png;
  png_infop info = writer.info;
  if (!info) throw std::runtime_error("out of memory for a PNG");
  std::string bytes;
  // libpng reports its errors by a long jump, which must not cross a C++ object's lifetime.
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("cannot write a PNG");
  png_set_write_fn(
      png, &bytes,
      [](png_structp written, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(written))->append(reinterpret_cast<char*>(data), size);
      },
      // Without a flush of its own, libpng would flush the string as a FILE.
      [](png_structp) {});
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < image.Height(); ++y) png_write_row(png, &pixels[4 * std::size_t(image.Width()) * y]);
  png_write_end(png, info);
  return bytes;
}

}  // namespace

Image Image::FromPng(const std::string& bytes) {
  std::string_view rest = bytes;
  const auto read = [](void* closure, unsigned char* data, unsigned length) {
    auto& source = *static_cast<std::string_view*>(closure);
    if (source.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source.data(), length);
    source.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  };
  return Image(cairo_image_surface_create_from_png_stream(read, &rest));
}

std::vector<uint8_t> Image::StraightPixels() const {
  cairo_surface_flush(Surface());
  std::vector<uint8_t> straight;
  for (int y = 0; y < Height(); ++y) {
    for (const uint32_t *pixel = Row(y), *end = pixel + Width(); pixel != end; ++pixel) {
      const uint32_t alpha = *pixel >> 24;
      for (int shift = 16; shift >= 0; shift -= 8) {
        straight.push_back(alpha ? std::min(255u, ((*pixel >> shift & 255) * 255 + alpha / 2) / alpha) : 0);
      }
      straight.push_back(alpha);
    }
  }
  return straight;
}

std::string Image::Png() const { return WriteUnfilteredRgba(*this, StraightPixels()); }

std::string Image::CompactPng() const {
  omp_set_num_threads(1);
  const std::vector<uint8_t> pixels = StraightPixels();
  const std::unique_ptr<liq_attr, decltype(&liq_attr_destroy)> settings(liq_attr_create(), liq_attr_destroy);
  liq_set_quality(settings.get(), kLowestPaletteQuality, 100);
  const std::unique_ptr<liq_image, decltype(&liq_image_destroy)> source(
      liq_image_create_rgba(settings.get(), pixels.data(), Width(), Height(), 0), liq_image_destroy);
  liq_result* found = nullptr;
  if (liq_image_quantize(source.get(), settings.get(), &found) != LIQ_OK) return Png();

  const std::unique_ptr<liq_result, decltype(&liq_result_destroy)> result(found, liq_result_destroy);
  liq_set_dithering_level(found, 0);
  std::vector<uint8_t> indices(pixels.size() / 4);
  if (liq_write_remapped_image(found, source.get(), indices.data(), indices.size()) != LIQ_OK) return Png();
  return WritePng(*this, PNG_FORMAT_RGBA_COLORMAP, indices, liq_get_palette(found));
}

}  // namespace packer
