#pragma once

#include <functional>
#include <vector>

#include "packer/picture/image.h"

namespace packer {

// A grid of labelled pictures.
class Sheet {
 public:
  Sheet(int columns, int cell_width, int cell_height)
      : columns_(columns), cell_width_(cell_width), cell_height_(cell_height) {}

  // Adds a cell that shows the `view` of what `draw` draws.
  void Add(const std::string& label, const Box& view, const std::function<void(cairo_t*)>& draw);
  void Add(const std::string& label, const Image& image);

  bool Empty() const { return cells_.empty(); }
  std::string Png() const;

 private:
  int columns_, cell_width_, cell_height_;
  std::vector<Image> cells_;
};

}  // namespace packer
