/*
 * Fills in the resting and chosen pictures of each category button, in the plan that the pages
 * later copy from. The default atlas holds prefixed names, such as "hat_btn" for a category "hat",
 * while a category's own atlas has plain "btn".
 */
#include "dressup/pages/category_pictures.h"

#include <algorithm>

#include "content/assets/asset_loader.h"
#include "content/download_manager.h"
#include "engine/base/log.h"

namespace ribbon {

namespace {

void TakePictures(CategoryWithButtons& button, const std::shared_ptr<SpriteAtlas>& atlas,
                  const std::string& prefix) {
  // With no atlas the button keeps what it had, and `CheckPictures` then logs any gap.
  if (!atlas) return;
  button.DefaultBtn = atlas->GetSprite(prefix + kCategoryButton);
  button.chosenBtn = atlas->GetSprite(prefix + kChosenCategoryButton);
}

void CheckPictures(const CategoryWithButtons& button) {
  if (!button.DefaultBtn || !button.chosenBtn) LogError(Describe(NullReferenceError(button.categoryString)));
}

// Turns a failed download into null, so that one category's failure doesn't end the loop for the
// rest.
Task<std::shared_ptr<SpriteAtlas>> TryOwnAtlas(std::string categoryString) {
  try {
    co_return co_await DownloadManager::AssetLoader()->GetAdditionalCategories(categoryString);
  } catch (const Error& error) {
    LogError(Describe(error));
    co_return nullptr;
  }
}

}  // namespace

Task<> SetSpitesForCategoryButtons(std::shared_ptr<DollItemCategories> plan) {
  const auto defaults = co_await DownloadManager::AssetLoader()->GetDefaultSpriteAtlasItemCategory();
  // `button` refers into the list across the waits below, so the list mustn't grow or shrink
  // meanwhile.
  for (CategoryWithButtons& button : plan->categories) {
    if (button.category == Category::None) continue;
    TakePictures(button, defaults, button.categoryString + "_");
    if (!button.DefaultBtn && !button.chosenBtn)
      TakePictures(button, co_await TryOwnAtlas(button.categoryString), "");
    CheckPictures(button);
  }
}

Task<> SetSpitesForCategoryButtonsTestScene(std::shared_ptr<DollItemCategories> plan, int lastDefault,
                                            std::vector<std::shared_ptr<SpriteAtlas>> atlases) {
  const auto defaults = co_await DownloadManager::AssetLoader()->GetDefaultSpriteAtlasItemCategory();
  for (CategoryWithButtons& button : plan->categories) {
    if (button.category == Category::None) continue;
    // With `lastDefault` at 16, category 16 uses the default atlas and 17 looks for its own.
    if (static_cast<int>(button.category) <= lastDefault) {
      TakePictures(button, defaults, button.categoryString + "_");
    } else if (const auto own = std::ranges::find(atlases, button.categoryString, &SpriteAtlas::Name);
               own != atlases.end()) {
      TakePictures(button, *own, "");
    }
    CheckPictures(button);
  }
}

}  // namespace ribbon
