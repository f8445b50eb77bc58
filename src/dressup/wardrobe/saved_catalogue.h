#pragma once

#include "dressup/thumbnails/preview_item.h"
#include "dressup/wardrobe/skeleton_slot_data.h"
#include "engine/scene/component.h"

namespace ribbon {

// A wardrobe and its thumbnails as data, for tools. The game itself reads skeletons and atlases.

struct PreviewItemSerializable {
  int id = 0;
  Category category = Category::None;
  std::string spriteName;

  int ID() const { return id; }
  void DeclareFields(Fields& fields);
};

struct CategoryWithPreviewItem {
  Category category = Category::None;
  std::vector<PreviewItemSerializable> PreviewItem;

  void DeclareFields(Fields& fields);
};

struct PreviewDataForSerialization {
  std::vector<CategoryWithPreviewItem> Categories;

  void DeclareFields(Fields& fields) { fields("Categories", Categories); }
};

struct PreviewData {
  PreviewsByCategory Items;

  // Throws when a category is listed twice.
  PreviewData(const PreviewDataForSerialization& data, SpriteAtlas& previewAtlas);

 private:
  static std::vector<PreviewItem> PreviewItemFromSerializationDataToData(
      const std::vector<PreviewItemSerializable>& records, SpriteAtlas& atlas);
};

namespace DataSerialization {

using ListSkeletonSlotDataForSerializationByCategories = CategoryWithPreviewItem;

struct ListSkeletonSlotDataForSerialization {
  std::vector<ListSkeletonSlotDataForSerializationByCategories> categories;

  void DeclareFields(Fields& fields) { fields("categories", categories); }
};

// Its slots belong to a living skeleton, so only their names are written.
struct SkeletonSlotDataForSerialization : SkeletonSlotData {
  using SkeletonSlotData::SkeletonSlotData;
  explicit SkeletonSlotDataForSerialization(const SkeletonSlotData& item = {0, 0, {}})
      : SkeletonSlotData(item) {}

  void DeclareFields(Fields& fields);
};

}  // namespace DataSerialization

namespace UnpackDoll {

using ribbon::CategoryWithPreviewItem;
using ribbon::PreviewData;
using ribbon::PreviewDataForSerialization;

// Keeps a thumbnail atlas in a scene.
class DollParser final : public Component {
 public:
  std::shared_ptr<SpriteAtlas> previewAtlas;

  void DeclareFields(Fields& fields) override;
};

}  // namespace UnpackDoll

}  // namespace ribbon
