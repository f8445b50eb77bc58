/*
 * Lists the fields of a contest entry, and of a list of entries, under the names they are stored
 * by.
 */
#include "contest/contestant.h"

namespace ribbon {

void Contestant::DeclareFields(Fields& fields) {
  fields("Uid", Uid);
  fields("HardwareId", HardwareId);
  fields("PictureURL", PictureURL);
  fields("Score", Score);
  fields("Place", Place);
  fields("SpriteLoading", SpriteLoading);
}

void ContenstantsList::DeclareFields(Fields& fields) { fields("contenstants", contenstants); }

}  // namespace ribbon
