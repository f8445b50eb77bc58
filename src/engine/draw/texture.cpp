/*
 * Holds a picture as file bytes or decoded pixels, plus GPU copies at several halvings. Drawing a
 * texture from a file decodes it without keeping the pixels; reading or writing pixels goes
 * through Kept, which decodes once and lets the file go. Writes gather in `_written` until Apply
 * passes them to the levels, and Uploaded sends a level's share when that level is next asked for.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/draw/decoding.h"
#include "engine/draw/gpu.h"
#include "engine/draw/picture_files.h"

namespace engine {

struct Texture::Level {
  std::unique_ptr<GpuTexture> copy;
  PixelRect changed;  // since it was uploaded, in the whole picture's pixels

  bool IsUploaded() const { return copy && copy->IsAlive(); }
};

std::shared_ptr<Texture> Texture::Load(Bundle& bundle, std::string_view name) {
  if (!bundle.Source().Has(name)) return nullptr;
  return FromBytes(bundle.Source().Read(name), bundle.PlaceOf(name));
}

std::shared_ptr<Texture> Texture::FromBytes(std::string bytes, std::string source) {
  return std::make_shared<Texture>(std::move(bytes), std::move(source));
}

std::shared_ptr<Texture> Texture::Blank(Vec2i size, Pixel fill) {
  return std::make_shared<Texture>(Pixmap(size, fill));
}

Texture::Texture(Pixmap pixels)
    : _size(pixels.size),
      _kept(std::make_unique<Pixmap>(std::move(pixels))),
      _levels(std::make_unique<Level[]>(kMaxLevel + 1)) {}

// `_size` is declared first and so initialised first, which lets PictureSize read the bytes before
// they are moved away.
Texture::Texture(std::string bytes, std::string source)
    : _size(PictureSize(bytes, source)),
      _source(std::move(source)),
      _file(std::move(bytes)),
      _levels(std::make_unique<Level[]>(kMaxLevel + 1)) {}

// Defined here, where Level and Decoding are complete types. `_decoding` is declared after
// `_file`, so it goes before the bytes that it reads.
Texture::~Texture() = default;

Pixmap& Texture::Kept() const {
  if (!_kept) {
    // If decoding throws, the file is still there and nothing has changed. The background decoding
    // must end before its bytes are freed; the swap gives back the memory, which clear() need not
    // do.
    _kept = std::make_unique<Pixmap>(DecodePicture(_file, _source));
    _decoding.reset();
    std::string().swap(_file);
  }
  return *_kept;
}

Pixel Texture::GetPixel(int x, int y) const {
  return Kept().Row(std::clamp(y, 0, _size.y - 1))[std::clamp(x, 0, _size.x - 1)];
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
  if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return;
  Kept().Row(y)[x] = pixel;
  // One rectangle around the writes so far, so two far corners mark the whole picture.
  _written = _written.Union({{x, y}, {x + 1, y + 1}});
}

void Texture::SetPixels(std::vector<Pixel> pixels) {
  if (pixels.size() != Kept().pixels.size()) throw ArgumentError("the pixels don't match the texture's size");
  Kept().pixels = std::move(pixels);
  _written = {{0, 0}, _size};
}

void Texture::Apply() {
  // Levels are uploaded at different times, so each gathers its own changes until it is drawn.
  for (int level = 0; level <= kMaxLevel; ++level)
    _levels[level].changed = _levels[level].changed.Union(_written);
  _written = {};
}

std::shared_ptr<Texture> Texture::Copy(const PixelRect& area) const {
  // Decodes into a temporary when no pixels are kept, so copying doesn't make this texture hold
  // them.
  return std::make_shared<Texture>(_kept ? _kept->Cropped(area)
                                         : DecodePicture(_file, _source).Cropped(area));
}

std::string Texture::EncodePng() const { return engine::EncodePng(Kept()); }

std::string Texture::EncodeJpg(int quality) const { return engine::EncodeJpg(Kept(), quality); }

const GpuTexture* Texture::Uploaded(int level) const {
  if (_isDamaged) return nullptr;
  try {
    if (!_levels[level].IsUploaded()) Upload(level);
  } catch (const FormatError& error) {
    // Later calls return at the top, without decoding or logging again.
    _isDamaged = true;
    LogError(Describe(error));
    return nullptr;
  }
  if (!_levels[level].changed.IsEmpty()) UploadChanges(level);
  return _levels[level].copy.get();
}

bool Texture::DecodeAhead(int level) const {
  const bool isAtHand = _decoding || _kept || _levels[level].IsUploaded();
  if (!isAtHand && !_isDamaged && IsPng(_file) && Decoding::CanStart())
    _decoding = std::make_unique<Decoding>(_file, _source, level, kMaxLevel);
  return _decoding != nullptr;
}

bool Texture::IsUploaded(int level) const { return _levels[level].IsUploaded(); }

void Texture::NoteNeed(int level) const {
  if (_levels[level].copy) _levels[level].copy->NoteNeed();
}

bool Texture::IsDecoded() const { return _kept || (_decoding && _decoding->IsDone()); }

// From a file, the smaller copies are made too: they take little room, and save decoding it again.
Reductions Texture::Reduced(int level) const {
  // With the pixels kept, another level can be made when it is needed.
  if (_kept) return Reduce(*_kept, level, level);
  const std::unique_ptr<Decoding> decoding = std::move(_decoding);
  // A decoding begun for level 2 can't serve level 1; it is dropped and the file is decoded here.
  if (decoding && decoding->First() <= level) return decoding->Take();
  return Reduce(DecodePicture(_file, _source), level, kMaxLevel);
}

void Texture::Upload(int level) const {
  const Reductions copies = Reduced(level);
  for (int i = level; i < std::ssize(copies); ++i) {
    if (!_levels[i].IsUploaded())
      _levels[i] = {std::make_unique<GpuTexture>(copies[i].pixels, copies[i].coverage)};
  }
}

void Texture::UploadChanges(int level) const {
  const PixelRect changed = std::exchange(_levels[level].changed, {});
  // Widened to whole steps, because a halved pixel needs its full source block. At level 2, x from
  // 5 to 10 becomes 4 to 12, two pixels from pixel 1 on, cut off at the picture's edge.
  const int step = 1 << level;
  const Vec2i corner = changed.min / step;
  const Vec2i end = (changed.max + step - 1) / step * step;
  // `_kept` is set here, as a change can only come from a write, which goes through Kept.
  Pixmap block = _kept->Cropped({corner * step, {std::min(end.x, _size.x), std::min(end.y, _size.y)}});
  // Before halving, so that the colour of transparent pixels doesn't bleed into the average.
  block.Premultiply();
  for (int i = 0; i < level; ++i) block = block.Halved();
  _levels[level].copy->Update(corner, block);
}

}  // namespace engine
