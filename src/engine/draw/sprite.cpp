/*
 * Builds sprites from the packer's records or from a given texture, and finds them by name. A
 * record is read into plain fields, then checked and turned over to count from the bottom left as
 * the sprite is built. Loading tries a sprite's own entry first, then the atlas named by the path
 * before the last slash. An atlas hands out pointers into its own list, which is not resized once
 * it is constructed.
 */
#include "engine/draw/sprite.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Refusing an empty rectangle also keeps the size that a pivot is divided by from being zero.
bool LiesWithin(const Rect& inner, Vec2 size) {
  const Rect outer{{0, 0}, size};
  return !inner.IsEmpty() && outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace

// A sprite as the packer writes it: in pixels from the top left.
struct SpriteRecord {
  std::string name;
  std::string texture;
  std::vector<float> rect;
  // Without it the picture counts as untrimmed, and takes the size of its rect.
  std::optional<Vec2> size;
  Vec2 offset;
  // In pixels of the whole picture, not a fraction as in `Create`. Without it, the middle is used.
  std::optional<Vec2> pivot;
  float pixelsPerUnit = 100;
  std::vector<float> border{0, 0, 0, 0};

  void DeclareFields(Fields& fields) {
    fields("name", name);
    fields("texture", texture);
    fields("rect", rect);
    fields("size", size);
    fields("offset", offset);
    fields("pivot", pivot);
    fields("pixelsPerUnit", pixelsPerUnit);
    fields("border", border);
  }

  Sprite Build(Bundle& bundle, const std::string& entry) const {
    const auto check = [&](bool holds, const std::string& fault) {
      if (!holds) throw FormatError(bundle.PlaceOf(entry) + ": the sprite \"" + name + "\" " + fault);
    };
    Sprite sprite;
    sprite._name = name;
    sprite._texture = bundle.Load<Texture>(texture);
    check(sprite._texture != nullptr, "lacks its texture " + texture);
    // This must precede the lines below, which read both lists by index.
    check(rect.size() == 4 && border.size() == 4, "needs four numbers in a rect or a border");

    const Vec2 trimmed(rect[2], rect[3]);
    // On a texture 100 high, a rect 20 high that starts 10 from the top has its bottom at 100 - 10
    // - 20 = 70.
    const Vec2 corner(rect[0], sprite._texture->Height() - rect[1] - trimmed.y);
    sprite._rect = {corner, corner + trimmed};
    check(LiesWithin(sprite._rect, Vec2(sprite._texture->Size())), "lies outside its texture");

    const Vec2 whole = sprite._size = size.value_or(trimmed);
    check(LiesWithin({offset, offset + trimmed}, whole) && whole.x < 1e5f && whole.y < 1e5f,
          "has a wrong size");
    sprite._offset = {offset.x, whole.y - offset.y - trimmed.y};
    sprite._pivot = pivot ? Vec2(pivot->x, whole.y - pivot->y) : whole / 2.f;

    check(pixelsPerUnit > 0, "has a wrong density");
    sprite._pixelsPerUnit = pixelsPerUnit;
    check(
        std::ranges::min(border) >= 0 && border[0] + border[2] <= whole.x && border[1] + border[3] <= whole.y,
        "has a wrong border");
    // The record's order is left, top, right, bottom: 1, 2, 3, 4 becomes lower (1, 4) and upper
    // (3, 2).
    sprite._border = {{border[0], border[3]}, {border[2], border[1]}};
    // Sprites from `Create` leave this false, as nothing there tells what surrounds their
    // rectangle.
    sprite._hasClearSurround = true;
    return sprite;
  }
};

namespace {

struct AtlasRecord {
  std::vector<SpriteRecord> sprites;

  void DeclareFields(Fields& fields) { fields("sprites", sprites); }
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(Bundle& bundle, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::string_view ownName = slash == name.npos ? name : name.substr(slash + 1);
  const std::string entry = std::string(name) + ".sprite.json";
  SpriteRecord record{.name = std::string(ownName)};
  if (bundle.ReadRecord(entry, record)) return std::make_shared<Sprite>(record.Build(bundle, entry));
  const auto atlas = slash == name.npos ? nullptr : bundle.Load<SpriteAtlas>(name.substr(0, slash));
  return atlas ? atlas->GetSprite(ownName) : nullptr;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
  // Written as "not above zero" so that a density that is not a number is refused too.
  if (!texture || !LiesWithin(rect, Vec2(texture->Size())) || !(pixelsPerUnit > 0)) {
    throw ArgumentError("a sprite needs a rectangle within a texture, and a density");
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->_texture = std::move(texture);
  sprite->_rect = rect;
  sprite->_size = rect.Size();
  // Kept in pixels: the middle of a 40 by 20 rectangle is stored as (20, 10).
  sprite->_pivot = pivot * rect.Size();
  sprite->_pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  // A null texture gets an empty rectangle here and is then refused by the other overload. The
  // size must be read before the pointer is moved away.
  const Rect whole{{0, 0}, texture ? Vec2(texture->Size()) : Vec2()};
  return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

// With an offset of 4, a pivot of 50, a trimmed width of 80 and 100 pixels per unit, x runs from
// -0.46 to 0.34.
Rect Sprite::TrimmedBounds() const {
  const Vec2 corner = _offset - _pivot;
  return {corner / _pixelsPerUnit, (corner + _rect.Size()) / _pixelsPerUnit};
}

std::shared_ptr<Texture> Sprite::CopyPicture() const {
  const Vec2i corner(_rect.min), trimmed(_rect.Size()), offset(_offset);
  const std::shared_ptr<Texture> part = _texture->Copy({corner, corner + trimmed});
  Pixmap whole{Vec2i(_size)};
  for (int y = 0; y < trimmed.y; ++y) {
    // The copied part is exactly as wide as the trimmed picture, so its row y starts at y *
    // trimmed.x.
    std::copy_n(part->GetPixels().data() + y * trimmed.x, trimmed.x, whole.Row(offset.y + y) + offset.x);
  }
  return std::make_shared<Texture>(std::move(whole));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(Bundle& bundle, std::string_view name) {
  const std::string entry = std::string(name) + ".atlas.json";
  AtlasRecord record;
  if (!bundle.ReadRecord(entry, record)) return nullptr;
  std::vector<Sprite> sprites;
  // One faulty record throws, and then the whole atlas fails to load.
  for (const SpriteRecord& sprite : record.sprites) sprites.push_back(sprite.Build(bundle, entry));
  return std::make_shared<SpriteAtlas>(std::string(name), std::move(sprites));
}

SpriteAtlas::SpriteAtlas(std::string name, std::vector<Sprite> sprites)
    : _name(std::move(name)), _sprites(std::move(sprites)) {
  // Of names that differ only in case, the first keeps its place in the index.
  for (std::size_t i = 0; i < _sprites.size(); ++i) _indexByName.emplace(ToLower(_sprites[i].Name()), i);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) {
  const auto found = _indexByName.find(ToLower(name));
  if (found == _indexByName.end()) return nullptr;
  // The pointer shares ownership of the atlas, not of the sprite alone, so the atlas must itself
  // be held by a shared pointer. All who ask for a name get the same sprite and see each other's
  // changes.
  return {shared_from_this(), &_sprites[found->second]};
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
  std::vector<std::shared_ptr<Sprite>> copies;
  for (const Sprite& sprite : _sprites) {
    // Each copy stands alone, so renaming it leaves the atlas and its index as they were.
    copies.push_back(std::make_shared<Sprite>(sprite));
    copies.back()->SetName(sprite.Name() + "(Clone)");
  }
  return copies;
}

}  // namespace engine
