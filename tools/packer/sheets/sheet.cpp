/*
 * Collects pictures as equal cells with a label beneath and joins them into one PNG, row by row.
 */
#include "packer/sheets/sheet.h"

#include <algorithm>

namespace packer {
namespace {

constexpr int kLabelHeight = 20;
constexpr int kGap = 4;

}  // namespace

void Sheet::Add(const std::string& label, const Box& view, const std::function<void(cairo_t*)>& draw) {
  const Image::Pen owner = cells_.emplace_back(cell_width_, cell_height_ + kLabelHeight).NewPen();
  cairo_t* pen = owner.get();
  cairo_set_source_rgb(pen, 0.86, 0.88, 0.93);  // Both white and pastel pictures show on it.
  cairo_paint(pen);
  cairo_set_source_rgb(pen, 0.29, 0.17, 0.31);
  cairo_set_font_size(pen, 12);
  cairo_move_to(pen, 4, cell_height_ + 14);
  cairo_show_text(pen, label.c_str());

  // Set after the label is written, so that a picture larger than its view can't cover it.
  cairo_rectangle(pen, 0, 0, cell_width_, cell_height_);
  cairo_clip(pen);
  // The smaller ratio shows the whole view. An 800 by 1440 view in a 330 by 600 cell is scaled by
  // 0.4125, and its centre falls on the cell's.
  const double scale = std::min(cell_width_ / view.width, cell_height_ / view.height);
  cairo_translate(pen, cell_width_ / 2.0, cell_height_ / 2.0);
  cairo_scale(pen, scale, scale);
  cairo_translate(pen, -view.x - view.width / 2, -view.y - view.height / 2);
  draw(pen);
}

void Sheet::Add(const std::string& label, const Image& image) {
  Add(label, image.Whole().Grown(4), [&](cairo_t* pen) {
    cairo_set_source_surface(pen, image.Surface(), 0, 0);
    cairo_paint(pen);
  });
}

std::string Sheet::Png() const {
  const int count = static_cast<int>(cells_.size());
  const int step_x = cell_width_ + kGap, step_y = cell_height_ + kLabelHeight + kGap;
  // Rows are rounded up: 14 cells in 6 columns need 19 / 6 = 3.
  Image sheet(std::min(count, columns_) * step_x, (count + columns_ - 1) / columns_ * step_y);
  for (int n = 0; n < count; ++n) sheet.Draw(cells_[n], n % columns_ * step_x, n / columns_ * step_y);
  return sheet.Png();
}

}  // namespace packer
