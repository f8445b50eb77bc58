#pragma once

#include "dressup/doll_dress_up.h"
#include "dressup/pets/pet.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

namespace support {

// The game in its main menu, and ways to look at the doll who is being dressed.
class Dressing : public Playing {
 protected:
  using Category = ribbon::Category;

  void SetUp() override { QuickStart(*this); }

  // Ends on her first page. `tamper` gets her records as soon as she exists, before anything else is loaded.
  void Open(std::string_view name = "mira",
            std::function<void(ribbon::DollDressUpDependencies&)> tamper = {});
  void Wear(Category category, int id);

  ribbon::DollDressUp& Doll() const { return The<ribbon::DollDressUp>(); }
  engine::Skeleton& DollSkeleton() const;
  static engine::Ref<ribbon::Pet> CurrentPet();
  // 0 when nothing is.
  int Worn(Category category) const;
  // Those whose names begin so.
  std::vector<std::string> ShownSlots(std::string_view prefix = "") const;
  // Of the first slot of the worn item's zone.
  engine::Color ZoneColor(Category category, int zone) const;
  std::string Animation() const { return DollSkeleton().CurrentEntry()->AnimationName(); }

  // The numbers of the highlighted thumbnails.
  std::vector<int> Selected();
  // Once they have had time to slide.
  bool AreSlidersOpen();
  void TapPaletteButton(int id);
};

}  // namespace support
