#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/texture.h"

namespace engine {

// A picture on a texture, with a pivot and a size in world units.
class Sprite {
 public:
  // Nine-slice margins in pixels.
  struct Border {
    Vec2 lower;  // left, bottom
    Vec2 upper;  // right, top
  };

  // The lone sprite of that name; failing that, "ui/close" is the sprite "close" of the atlas "ui".
  static std::shared_ptr<Sprite> Load(Bundle& bundle, std::string_view name);
  // `rect` is in pixels from the texture's bottom left, and `pivot` is a fraction of it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  // Of the whole texture, centred.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }

  // In pixels from the bottom left. The packer trims transparent margins: `TextureRect` is what is left, and
  // `Offset` places it in the whole picture of `Size`.
  Vec2 Size() const { return _size; }
  const Rect& TextureRect() const { return _rect; }
  Vec2 Offset() const { return _offset; }
  const Border& GetBorder() const { return _border; }
  // A fraction of `Size`.
  Vec2 Pivot() const { return _pivot / _size; }
  // Whether the texture is clear around `TextureRect`.
  bool HasClearSurround() const { return _hasClearSurround; }

  // In world units around the pivot: the whole picture, and the part that is left after trimming.
  Rect Bounds() const { return {-_pivot / _pixelsPerUnit, (_size - _pivot) / _pixelsPerUnit}; }
  Rect TrimmedBounds() const;

  // A new texture of `Size` with this picture alone.
  std::shared_ptr<Texture> CopyPicture() const;

 private:
  friend struct SpriteRecord;

  std::string _name;
  std::shared_ptr<Texture> _texture;
  Rect _rect;
  Vec2 _size;
  Vec2 _offset;
  Vec2 _pivot;
  Border _border;
  float _pixelsPerUnit = 100;
  bool _hasClearSurround = false;
};

// Sprites that were packed together. Each keeps the atlas alive.
class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
 public:
  static std::shared_ptr<SpriteAtlas> Load(Bundle& bundle, std::string_view name);

  SpriteAtlas(std::string name, std::vector<Sprite> sprites);

  const std::string& Name() const { return _name; }
  int SpriteCount() const { return static_cast<int>(_sprites.size()); }
  // Without regard to case. Null when there is none.
  std::shared_ptr<Sprite> GetSprite(std::string_view name);
  // Copies of all, in the atlas's order, each named "<name>(Clone)".
  std::vector<std::shared_ptr<Sprite>> GetSprites() const;

 private:
  std::string _name;
  std::vector<Sprite> _sprites;
  std::map<std::string, std::size_t> _indexByName;
};

}  // namespace engine
