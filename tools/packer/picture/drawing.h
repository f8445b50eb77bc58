#pragma once

#include <optional>

#include "packer/base/files.h"
#include "packer/picture/image.h"

namespace packer {

// The attributes of an SVG element.
class Attributes : public std::map<std::string, std::string> {
 public:
  std::string Text(const std::string& name) const;
  // Both split at blanks and commas, and are empty when the attribute is absent.
  std::vector<std::string> Words(const std::string& name) const;
  std::vector<double> Numbers(const std::string& name) const;
};

// An SVG source file. Its pieces are its top-level groups. All methods may be called from any thread.
class Drawing {
 public:
  using PieceIndex = std::optional<size_t>;  // Without a value: the whole drawing.

  explicit Drawing(Path file);

  const Path& File() const { return file_; }
  const std::string& Fingerprint() const { return fingerprint_; }
  const Attributes& Root() const { return root_; }
  const std::vector<Attributes>& Pieces() const { return pieces_; }
  const Box& ViewBox() const { return view_box_; }
  // A piece's own `data-density` wins over the drawing's.
  double PixelsPerWorldUnit(PieceIndex piece = {}) const;

  // Draws the `area` (in SVG units) at `scale` pixels per SVG unit.
  Image Render(const Box& area, double scale, PieceIndex piece = {}) const;

  // A box in SVG units that is sure to hold all that is drawn, and little more.
  Box RoughInk(PieceIndex piece = {}) const;

 private:
  std::string Markup(const Box& area, PieceIndex piece) const;

  Path file_;
  std::string source_;
  std::string fingerprint_;
  Attributes root_;
  std::vector<Attributes> pieces_;
  Box view_box_;
};

using DrawingPtr = std::shared_ptr<const Drawing>;

}  // namespace packer
