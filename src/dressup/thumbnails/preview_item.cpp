/*
 * Builds thumbnails from saved records or from an atlas, where the sprite's name gives the
 * category and id.
 */
#include "dressup/thumbnails/preview_item.h"

#include "core/utility/parser_string_to_number.h"
#include "dressup/wardrobe/categories_list.h"
#include "dressup/wardrobe/saved_catalogue.h"
#include "engine/base/strings.h"

namespace ribbon {

PreviewItem::PreviewItem(const PreviewItemSerializable& record, SpriteAtlas& atlas)
    : PreviewItem(record.id, record.category, atlas.GetSprite(record.spriteName)) {}

PreviewsByCategory AtlasToSpritesListsParser::Parse(const SpriteAtlas& atlas) {
  PreviewsByCategory previews;
  for (const std::shared_ptr<Sprite>& sprite : atlas.GetSprites()) {
    // An atlas hands out copies, named "...(Clone)".
    const std::string name = Split(sprite->Name(), "(").at(0);
    // "prev_dress_3(Clone)" has become "prev_dress_3" and splits into "prev", "dress" and "3": id
    // 3 in the category named "dress". One name of another shape throws and ends the whole parse.
    const std::vector<std::string> pieces = Split(name, "_");
    if (pieces.size() != 3 || pieces[0] != "prev") throw ArgumentError("It is no prev");
    const Category category = CategoriesList::Named(pieces[1]);
    previews[category].emplace_back(ParserStringToNumber::TryParseToNumber(pieces[2], name), category,
                                    sprite);
  }
  // The atlas's own order doesn't matter, as each list is sorted afterwards.
  for (auto& [category, items] : previews) QuickSort::Sort(items);
  return previews;
}

}  // namespace ribbon
