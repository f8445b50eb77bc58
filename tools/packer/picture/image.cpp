/*
 * Implements the rectangle arithmetic and the pixel work on Cairo surfaces. A pixel is a 32-bit
 * word with alpha in the top byte and colours already multiplied by it, so a clear pixel is zero.
 * Code that reads words directly flushes the surface first, and code that changes them marks it
 * dirty afterwards.
 */
#include "packer/picture/image.h"

#include <algorithm>
#include <stdexcept>

namespace packer {

Box Box::United(const Box& other) const {
  // An empty box must not count, or its corner, often (0, 0), would stretch the result.
  if (Empty() || other.Empty()) return Empty() ? other : *this;
  const double left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

Box Box::Within(const Box& other) const {
  const double left = std::max(x, other.x), top = std::max(y, other.y);
  // Boxes that don't overlap give a width or height of zero or less, which Empty() reports.
  return {left, top, std::min(x + width, other.x + other.width) - left,
          std::min(y + height, other.y + other.height) - top};
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
  // Cairo reports failure through the surface's status and not by a null pointer. The member
  // already owns the surface, so it is released when this throws.
  if (const cairo_status_t status = cairo_surface_status(surface)) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

uint32_t* Image::Row(int y) const {
  // The stride is in bytes and may exceed four times the width, so rows can't be found from the
  // width.
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface()) +
                                     static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(Surface()));
}

Box Image::Ink() const {
  cairo_surface_flush(Surface());
  Box ink;
  for (int y = 0, height = Height(), width = Width(); y < height; ++y) {
    const uint32_t* row = Row(y);
    int left = 0, right = width;
    while (left < right && row[left] == 0) ++left;
    while (left < right && row[right - 1] == 0) --right;
    // A blank row makes a box of no width, which United ignores.
    ink = ink.United({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
  }
  return ink;
}

Image Image::Cropped(const Box& box) const {
  Image part(static_cast<int>(box.width), static_cast<int>(box.height));
  part.Draw(*this, -box.x, -box.y);
  return part;
}

void Image::Multiply(Color tint) {
  if (tint == Color{}) return;
  cairo_surface_flush(Surface());
  const auto scaled = [&](uint32_t pixel, int shift, uint32_t by) {
    // Colours are premultiplied, so the tint's alpha scales them too. With a tint alpha of 128, a
    // full channel becomes 255 * 255 * 128 / 65025 = 128. The largest product, 255 cubed, fits in
    // 32 bits.
    return ((pixel >> shift & 255) * by * tint.a / (255 * 255)) << shift;
  };
  for (int y = 0, height = Height(), width = Width(); y < height; ++y) {
    for (uint32_t *pixel = Row(y), *end = pixel + width; pixel != end; ++pixel) {
      *pixel = scaled(*pixel, 24, 255) | scaled(*pixel, 16, tint.r) | scaled(*pixel, 8, tint.g) |
               scaled(*pixel, 0, tint.b);
    }
  }
  cairo_surface_mark_dirty(Surface());
}

void Image::Draw(const Image& other, const Box& place) {
  const Pen pen = NewPen();
  cairo_translate(pen.get(), place.x, place.y);
  cairo_scale(pen.get(), place.width / other.Width(), place.height / other.Height());
  cairo_set_source_surface(pen.get(), other.Surface(), 0, 0);
  cairo_paint(pen.get());
}

void Image::Draw(const Image& other, double x, double y) {
  Draw(other, {x, y, other.Whole().width, other.Whole().height});
}

}  // namespace packer
