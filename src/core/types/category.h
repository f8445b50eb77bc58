#pragma once

namespace ribbon {

// The wardrobe's groups of items. The names are the words that slot and thumbnail names begin with, and
// `None` is also the pet page.
enum class Category {
  None,
  hair,
  hair2,
  eye,
  dress,
  socks,
  shoes,
  top,
  skirt,
  shorts,
  pants,
  glasses,
  hairband,
  animalears,
  tail,
  mermaid,
  hat,
  helmet,
  jewelry,
  mouth,
  elvenears,
  wings,
  jumpsuit,
  crown,
  bouquet,
  veil,
  gloves,
  bag,
  bracelet,
  earrings,
  negligee,
  tattoo,
  tailband,
  bust,
  glow,
  neckl,
  stikers,
};

}  // namespace ribbon
