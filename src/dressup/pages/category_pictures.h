#pragma once

#include "dressup/wardrobe/wardrobe_settings.h"
#include "engine/tasks/task.h"

namespace ribbon {

// The pictures of a category's button: in its own atlas by these names, in the default one after
// "<category>_".
inline constexpr char kCategoryButton[] = "btn";
inline constexpr char kChosenCategoryButton[] = "btn_active";

// Give the category buttons their pictures. A category whose pictures are missing is logged and left blank.

// From the default atlas or, failing that, from the category's own downloaded one.
Task<> SetSpitesForCategoryButtons(std::shared_ptr<DollItemCategories> plan);
// Categories numbered above `lastDefault` take theirs from the given atlas of their name.
Task<> SetSpitesForCategoryButtonsTestScene(std::shared_ptr<DollItemCategories> plan, int lastDefault,
                                            std::vector<std::shared_ptr<SpriteAtlas>> atlases);

}  // namespace ribbon
