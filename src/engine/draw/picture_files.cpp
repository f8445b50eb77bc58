/*
 * Turns PNG and JPG files into pixmaps and back. Decoding first reads the size from the headers
 * alone, so that a file without its end marker or with too large a picture is refused before
 * memory is taken for the pixels. Encoding goes by way of an SDL surface and a stream that appends
 * to a string.
 */
#include "engine/draw/picture_files.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <optional>

#include "engine/base/errors.h"
#include "engine/draw/sdl_surface.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileSize = 80 << 20;

// Big-endian, and held below what an int can take.
int NumberAt(std::string_view file, std::size_t at, std::size_t length) {
  std::uint32_t number = 0;
  for (const unsigned char byte : file.substr(at, length)) number = number << 8 | byte;
  // A PNG side of 0xffffffff thus becomes 1 << 30 rather than -1, and fails the size check as too
  // large.
  return static_cast<int>(std::min<std::uint32_t>(number, 1 << 30));
}

std::optional<Vec2i> PngSize(std::string_view file) {
  // The signature takes 8 bytes and the IHDR chunk 25, which makes 33.
  if (file.size() < 33 || file.substr(12, 4) != "IHDR" || file.rfind("IEND") == file.npos)
    return std::nullopt;
  return Vec2i(NumberAt(file, 16, 4), NumberAt(file, 20, 4));
}

std::optional<Vec2i> JpgSize(std::string_view file) {
  if (!file.starts_with("\xff\xd8")) return std::nullopt;
  // A frame header takes nine bytes up to its width: marker 2, length 2, precision 1, height 2,
  // width 2. Height therefore comes first, at 5, and width at 7.
  for (std::size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';) {
    const int marker = NumberAt(file, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) {
      if (file.find("\xff\xd9", at) == file.npos) break;
      return Vec2i(NumberAt(file, at + 7, 2), NumberAt(file, at + 5, 2));
    }
    // Anything but a table or a comment before the frame could make the decoder find another frame than we
    // do.
    const bool isSegment = marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker >= 0xe0;
    if (!isSegment) break;
    // A second 0xff is padding, so it moves on by one byte. Otherwise the length counts its own
    // two bytes but not the marker: a segment at 2 with length 16 leads to 20.
    at += marker == 0xff ? 1 : 2 + NumberAt(file, at + 2, 2);
  }
  return std::nullopt;
}

// Straight into place: by way of a surface, each picture would be copied twice more.
std::optional<Pixmap> DecodePng(std::string_view file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees what libpng holds on every way out, even if the pixmap's constructor throws.
  const std::unique_ptr<png_image, void (*)(png_image*)> cleanUp(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  Pixmap picture(Vec2i(png.width, png.height));
  // A negative stride makes libpng put the top row last in the buffer, as a pixmap wants it. A
  // width of 100 gives -400.
  const int upwards = -picture.size.x * static_cast<int>(sizeof(Pixel));
  if (!png_image_finish_read(&png, nullptr, picture.Row(0), upwards, nullptr)) return std::nullopt;
  return picture;
}

std::optional<Pixmap> DecodeJpg(std::string_view file, Vec2i size) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  Surface surface(IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  // Fails if the decoder found another frame than the one whose size was checked.
  if (!surface || Vec2i(surface->w, surface->h) != size) return std::nullopt;
  return ToPixmap(std::move(surface));
}

template <class Save>
std::string Encode(const Pixmap& picture, Save save) {
  std::string file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  if (save(ToSurface(picture).get(), &stream) != 0) {
    throw Error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  return file;
}

}  // namespace

bool IsPng(std::string_view file) { return file.starts_with("\x89PNG\r\n\x1a\n"); }

Vec2i PictureSize(std::string_view file, const std::string& source) {
  const std::optional<Vec2i> size = IsPng(file) ? PngSize(file) : JpgSize(file);
  if (!size) throw FormatError(source + ": not a whole PNG or JPG file");
  if (!Pixmap::IsAllowedSize(*size) || file.size() > kMaxFileSize) {
    throw FormatError(source + ": the picture is empty or too large");
  }
  return *size;
}

Pixmap DecodePicture(std::string_view file, const std::string& source) {
  const Vec2i size = PictureSize(file, source);
  std::optional<Pixmap> picture = IsPng(file) ? DecodePng(file) : DecodeJpg(file, size);
  if (!picture) throw FormatError(source + ": the picture is damaged");
  return std::move(*picture);
}

std::string EncodePng(const Pixmap& picture) {
  // The 0 keeps SDL_image from closing the stream, which lives on the stack of `Encode`.
  return Encode(picture,
                [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string EncodeJpg(const Pixmap& picture, int quality) {
  return Encode(picture, [&](SDL_Surface* surface, SDL_RWops* out) {
    return IMG_SaveJPG_RW(surface, out, 0, quality);
  });
}

}  // namespace engine
