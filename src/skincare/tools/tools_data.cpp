/*
 * Names the settings' fields for loading, and looks up a tool's picture by its enumerator.
 */
#include "skincare/tools/tools_data.h"

#include "engine/data/fields.h"
#include "engine/draw/sprite.h"

namespace ribbon {

void ToolsMoverData::DeclareFields(Fields& fields) {
  fields("toolReturnSpeed", toolReturnSpeed);
  fields("toolRotateTimeSec", toolRotateTimeSec);
}

void CreatedSlotsListData::DeclareFields(Fields& fields) { fields("displacementSpeed", displacementSpeed); }

std::shared_ptr<Sprite> ToolSprite(SpriteAtlas& atlas, DollSerializationNamesInTools name) {
  // The enumerator's name is the atlas key: patch_active looks up "patch_active". Renaming an
  // enumerator, odd spelling included, changes which picture is sought.
  return atlas.GetSprite(EnumName(name));
}

}  // namespace ribbon
