/*
 * Ties the saved form of a wardrobe to its keys and turns saved thumbnail records into PreviewItem
 * objects. The data holds the key given in DeclareFields, not the member's name, and the two can
 * differ, as "names" and Names do. PreviewData walks the listed categories and builds one item per
 * record, in the saved order.
 */
#include "dressup/wardrobe/saved_catalogue.h"

#include "dressup/wardrobe/categories_list.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void PreviewItemSerializable::DeclareFields(Fields& fields) {
  fields("id", id);
  fields("category", category);
  fields("spriteName", spriteName);
}

void CategoryWithPreviewItem::DeclareFields(Fields& fields) {
  fields("category", category);
  fields("PreviewItem", PreviewItem);
}

PreviewData::PreviewData(const PreviewDataForSerialization& data, SpriteAtlas& previewAtlas) {
  for (const CategoryWithPreviewItem& entry : data.Categories) {
    // Checked before the assignment below, which would silently replace the first list with the
    // second.
    if (Items.contains(entry.category))
      throw ArgumentError(CategoriesList::TextOf(entry.category) + " is listed twice");
    Items[entry.category] = PreviewItemFromSerializationDataToData(entry.PreviewItem, previewAtlas);
  }
}

std::vector<PreviewItem> PreviewData::PreviewItemFromSerializationDataToData(
    const std::vector<PreviewItemSerializable>& records, SpriteAtlas& atlas) {
  std::vector<PreviewItem> items;
  for (const PreviewItemSerializable& record : records) items.emplace_back(record, atlas);
  return items;
}

void DataSerialization::SkeletonSlotDataForSerialization::DeclareFields(Fields& fields) {
  fields("names", Names);
  fields("id", _id);
  fields("countColors", CountColors);
}

void UnpackDoll::DollParser::DeclareFields(Fields& fields) { fields("previewAtlas", previewAtlas); }

}  // namespace ribbon
