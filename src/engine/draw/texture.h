#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/pixmap.h"

namespace engine {

class Bundle;
class Decoding;
struct Reduction;
class GpuTexture;

// A picture with straight alpha, at most `Pixmap::kMaxSide` pixels each way. Pixel (0, 0) is at the bottom
// left. One that comes from a file is checked when it is loaded, and decoded only when it is drawn or read.
class Texture {
 public:
  // By an entry's full name.
  static std::shared_ptr<Texture> Load(Bundle& bundle, std::string_view name);
  // From a PNG or JPG file's bytes. Throws `FormatError`, naming `source`.
  static std::shared_ptr<Texture> FromBytes(std::string bytes, std::string source);
  static std::shared_ptr<Texture> Blank(Vec2i size, Pixel fill = {});

  explicit Texture(Pixmap pixels);
  Texture(std::string bytes, std::string source);
  ~Texture();

  Vec2i Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  // A place outside the picture means the nearest edge pixel when reading, and nothing when writing.
  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel pixel);
  // Row after row, from the bottom.
  const std::vector<Pixel>& GetPixels() const { return Kept().pixels; }
  void SetPixels(std::vector<Pixel> pixels);
  // Shows what has been written. Only the block that changed is uploaded.
  void Apply();

  // A new texture with a part of this one.
  std::shared_ptr<Texture> Copy(const PixelRect& area) const;

  std::string EncodePng() const;
  std::string EncodeJpg(int quality = 90) const;

  // For the painter: the copy that is halved `level` times. Null for a damaged file, which is logged once.
  const GpuTexture* Uploaded(int level) const;
  // Starts decoding in the background, if that copy is still to be made and a thread is to be had.
  // Tells whether that has begun, now or earlier.
  bool DecodeAhead(int level) const;
  bool IsUploaded(int level) const;
  // Keeps that copy, if there is one, from making room for others in this frame.
  void NoteNeed(int level) const;
  // Whether `Uploaded` has only the upload left to do.
  bool IsDecoded() const;
  static constexpr int kMaxLevel = 3;

 private:
  struct Level;

  Pixmap& Kept() const;
  std::vector<Reduction> Reduced(int level) const;
  void Upload(int level) const;
  void UploadChanges(int level) const;

  Vec2i _size;
  std::string _source;
  mutable std::string _file;                    // until the pixels are kept
  mutable std::unique_ptr<Pixmap> _kept;        // once somebody has asked for pixels
  mutable std::unique_ptr<Decoding> _decoding;  // reads the file
  mutable bool _isDamaged = false;
  PixelRect _written;
  std::unique_ptr<Level[]> _levels;
};

}  // namespace engine
