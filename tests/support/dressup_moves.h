#pragma once

#include "core/types/category.h"
#include "support/player.h"

// Dress-up, by real taps and drags. The pet page is the category `None`.
namespace support {

// From skin care, by the next button, to the first page.
void SkipToDressUp(Player& player);
// The open doll's categories, in the order of their buttons.
std::vector<ribbon::Category> Categories();
// Turns pages by the arrows until its button shows, and taps it.
void GoToCategory(Player& player, ribbon::Category category);
// The numbers of the items in the thumbnail list.
std::vector<int> ListedItems(Player& player);
// Scrolls until it is in view.
engine::Node& Thumbnail(Player& player, int id);
void TapThumbnail(Player& player, int id);
// Drags the handle of "HueSlider", "SaturationSlider" or "ValueSlider" to a height from 0 to 1.
void DragSlider(Player& player, std::string_view slider, float value);
// From skin care or any page, by the next button.
void SkipToPhoto(Player& player);

}  // namespace support
