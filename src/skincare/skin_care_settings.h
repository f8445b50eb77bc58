#pragma once

#include "skincare/blemishes/creator_data.h"
#include "skincare/tools/slot_on_table.h"
#include "skincare/tools/tools_data.h"

namespace ribbon {

// The scene's data for skin care. The layout's numbers are in `ScriptableSettings::SkinCareSettings`.
class SkinCareSettings final : public Component {
 public:
  Ref<Node> parentForDoll;
  Ref<Node> parentForTools;
  // One entry for each screen; the tools themselves come from the doll.
  std::vector<SetOfSlotOnTable> slotsOnTable;
  ToolsMoverData toolsMoverData;
  CreatedSlotsListData currentToolsOnTableListData;
  AcneCreatorData acneCreatorData;
  DirtCreatorData dirtCreatorData;
  BadCircleCreatorData badCircleCreatorData;
  MaskCreatorData maskCreatorData;
  EyebrowHairsCreatorData eyebrowHairsCreatorData;
  // The current doll's.
  std::shared_ptr<Sprite> maskSprite;
  float pixelsPerUnit = 0;

  void DeclareFields(Fields& fields) override;
};

}  // namespace ribbon
