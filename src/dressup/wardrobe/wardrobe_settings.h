#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/types/category.h"
#include "dressup/colors/color_in_hvs.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"

namespace ribbon {

// The data assets of a doll's wardrobe. The packer writes them.

// An item's preset colours, zone 1 first; none for an item that has no presets.
using ListColorsInHVS = std::optional<std::vector<ColorInHVS>>;

struct IndexWithHVSColor {
  int index = 0;  // the item's number
  std::vector<Color> colors;

  void DeclareFields(Fields& fields);
};

struct IndexWithHVSColorListByCategories {
  Category category = Category::None;
  std::vector<IndexWithHVSColor> indexWithHvsColors;

  void DeclareFields(Fields& fields);
};

struct ColorsForItems {
  std::vector<IndexWithHVSColorListByCategories> itemColorsList;

  // Throws for a category that is not listed, and for an unlisted item that has palette colours.
  ListColorsInHVS GetPreviewColorsItem(Category category, int id, bool hasPaletteColors) const;
  void DeclareFields(Fields& fields);
};

struct CategoryForPlayAnimation {
  std::vector<Category> categoriesForHappyUpAnim;
  std::vector<Category> categoriesForHappyAnim;

  void DeclareFields(Fields& fields);
};

// One category button.
struct CategoryWithButtons {
  // These two are found when the doll is opened.
  std::shared_ptr<Sprite> DefaultBtn;
  std::shared_ptr<Sprite> chosenBtn;
  Category category = Category::None;
  // Names the button's pictures.
  std::string categoryString;
  bool isZoomed = false;
  bool isNotRemovable = false;
  int onWhichScreen = 0;

  void DeclareFields(Fields& fields);
};

struct DollItemCategories {
  int countScreens = 5;
  std::vector<CategoryWithButtons> categories;

  void DeclareFields(Fields& fields);
};

struct Underwear {
  // Wearing any of these hides the piece.
  std::vector<Category> categoryWithout;

  void DeclareFields(Fields& fields);
};

struct UnderwearTakeOffCategories {
  Underwear Bra;
  Underwear UnderPants;

  void DeclareFields(Fields& fields);
};

// The names of these two begin with a Cyrillic letter.
struct СonflictingCategory {
  Category category = Category::None;
  // Emptied before an item of `category` is shown. It names that category too if its items replace each
  // other.
  std::vector<Category> conflictWith;

  void DeclareFields(Fields& fields);
};

struct СonflictingCategoryList {
  std::vector<СonflictingCategory> conflictsList;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
