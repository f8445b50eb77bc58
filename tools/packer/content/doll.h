#pragma once

#include "packer/content/workshop.h"
#include "packer/rig/skeleton.h"

namespace packer {

struct Item {
  std::string name;
  int number = 0;
  std::vector<Color> colors;
  std::vector<Slot> slots;
  bool worn = false;  // In the starting outfit.
};

struct Category {
  std::string name;
  int page = 0;
  Json rules;  // Its entry in categories.json.
  std::vector<Item> items;
};

// A doll as her sources describe her.
struct Doll {
  std::string name;
  Path file;
  Json settings;
  Delivery delivery = Delivery::kShipped;
  std::shared_ptr<const Rig> rig;
  std::vector<Slot> figure;  // Body and face.
  std::vector<Category> categories;
};

// Every doll that can be read, in the order of the carousel.
std::vector<Doll> ReadDolls(const Workshop& workshop);

// Sorts by the rig's layers, and keeps the order within each.
void SortIntoLayers(std::vector<Slot>& slots, const Rig& rig);

}  // namespace packer
