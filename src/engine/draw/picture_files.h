#pragma once

#include <string>
#include <string_view>

#include "engine/draw/pixmap.h"

// PNG and JPG files. Those that read one throw `FormatError`, naming `source`.
namespace engine {

// Only these may be decoded on another thread.
bool IsPng(std::string_view file);

// Checks that the file is whole and of an allowed size, without decoding it.
Vec2i PictureSize(std::string_view file, const std::string& source);
Pixmap DecodePicture(std::string_view file, const std::string& source);

std::string EncodePng(const Pixmap& picture);
std::string EncodeJpg(const Pixmap& picture, int quality);

}  // namespace engine
