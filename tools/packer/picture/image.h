#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "packer/picture/color.h"

namespace packer {

// A rectangle with y down, in pixels or in SVG units.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  Box Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  Box Scaled(double by) const { return {x * by, y * by, width * by, height * by}; }
  Box United(const Box& other) const;
  Box Within(const Box& other) const;
};

// Premultiplied pixels, clear at first. Copies share them.
class Image {
 public:
  using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  Image() : Image(1, 1) {}
  Image(int width, int height);
  static Image FromPng(const std::string& bytes);

  int Width() const { return cairo_image_surface_get_width(Surface()); }
  int Height() const { return cairo_image_surface_get_height(Surface()); }
  Box Whole() const { return {0, 0, static_cast<double>(Width()), static_cast<double>(Height())}; }
  uint8_t Alpha(int x, int y) const { return Row(y)[x] >> 24; }

  // The smallest box around all that is not clear.
  Box Ink() const;
  Image Cropped(const Box& box) const;
  std::string Png() const;
  // About a third of the size, with a palette; the same as Png() if 256 colours would visibly change it.
  std::string CompactPng() const;

  void Multiply(Color tint);
  // Draws `other` over this, stretched to fill `place`.
  void Draw(const Image& other, const Box& place);
  void Draw(const Image& other, double x, double y);

  Pen NewPen() { return {cairo_create(Surface()), cairo_destroy}; }
  cairo_surface_t* Surface() const { return surface_.get(); }

 private:
  explicit Image(cairo_surface_t* surface);
  uint32_t* Row(int y) const;
  std::vector<uint8_t> StraightPixels() const;

  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace packer
