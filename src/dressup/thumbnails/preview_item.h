#pragma once

#include <map>

#include "core/collections/quick_sort.h"
#include "core/types/category.h"
#include "engine/draw/sprite.h"

namespace ribbon {

struct PreviewItemSerializable;

// The thumbnail of an item, or of a pet, whose category is `None`.
struct PreviewItem : IItemHaveID {
  ribbon::Category Category = ribbon::Category::None;
  std::shared_ptr<engine::Sprite> Sprite;

  PreviewItem() = default;
  PreviewItem(int id, ribbon::Category category, std::shared_ptr<engine::Sprite> sprite)
      : Category(category), Sprite(std::move(sprite)), _id(id) {}
  PreviewItem(const PreviewItemSerializable& record, SpriteAtlas& atlas);

  int ID() const override { return _id; }

 private:
  int _id = 0;
};

// Each list in the order of its ids.
using PreviewsByCategory = std::map<Category, std::vector<PreviewItem>>;

class AtlasToSpritesListsParser {
 public:
  // Every sprite must be named like "prev_dress_3".
  static PreviewsByCategory Parse(const SpriteAtlas& atlas);
};

}  // namespace ribbon
