#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "packer/picture/image.h"

namespace packer {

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

bool Image::IsGrey() const {
  cairo_surface_flush(Surface());
  for (int y = 0; y < Height(); ++y) {
    const auto is_grey = [](uint32_t pixel) { return (pixel & 0xffffff) == (pixel & 255) * 0x010101; };
    if (!std::all_of(Row(y), Row(y) + Width(), is_grey)) return false;
  }
  return true;
}

std::string Image::Png() const {
  // Recolourable pieces are grey, and take half the room without their colour channels.
  const bool grey = IsGrey();
  std::vector<uint8_t> straight;
  for (int y = 0; y < Height(); ++y) {
    for (const uint32_t *pixel = Row(y), *end = pixel + Width(); pixel != end; ++pixel) {
      const uint32_t alpha = *pixel >> 24;
      for (int shift = grey ? 0 : 16; shift >= 0; shift -= 8) {
        straight.push_back(alpha ? std::min(255u, ((*pixel >> shift & 255) * 255 + alpha / 2) / alpha) : 0);
      }
      straight.push_back(alpha);
    }
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = Width();
  png.height = Height();
  png.format = grey ? PNG_FORMAT_GA : PNG_FORMAT_RGBA;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  return bytes.substr(0, size);
}

}  // namespace packer
