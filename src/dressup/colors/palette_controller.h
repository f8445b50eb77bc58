#pragma once

#include "dressup/colors/color_setter.h"
#include "dressup/colors/slider_mover.h"
#include "dressup/colors/slider_panels.h"

namespace ribbon {

// Recolours the item or pet that was chosen last, one zone at a time.
class PaletteController final : public IPaletteController {
 public:
  explicit PaletteController(SlidersControllerData data);

  void SetNewColorToAttachments(Color color) override;
  void OnButtonClick(int instanceID) override;
  // Also writes each zone's stored colour to its slots, whether or not the sliders show.
  void OnItemClick(Ref<PreviewBehaviour> previewBehaviour, bool isPaletteClick) override;
  void OnBtnClosePaletteClick() override;
  void HideSliders(bool withSound) override;
  void InitNewDataToColorButtons(std::shared_ptr<SkeletonSlotData> activeItem, int countColors) override;
  void CreateColorNumbers(int count) override;

  void ShowSliders(bool withSound);
  void HidePalettes() { HideSliders(true); }
  void RemoveColorNumbers(int count);

  void SubscribeComponent() override;
  void UnsubscribeComponent() override;

 private:
  Task<> OpenFor(Category category);
  static void GetAttachmentNamesAndColorByColorNumber(const SkeletonSlotData& item, int index,
                                                      ChoseColorNumberButtons& button);
  LeftSlidersWithCloseAndColorButtons& Left() const {
    return *_data.leftSlidersWithCloseAndColorAndColorButtons;
  }
  std::vector<IGlobalSubscriber*> Parts() { return {this, &_sliderMover, &_colorSetter}; }

  SlidersControllerData _data;
  std::vector<Ref<ChoseColorNumberButtons>> _createdColorButtons;
  SliderMover _sliderMover;
  ColorSetter _colorSetter;
  Ref<ChoseColorNumberButtons> _curBtn;
  // By the player; plain taps on items then leave it shut.
  bool _paletteIsClosed = false;
  Ref<PreviewBehaviour> _lastPreviewBehaviour;
};

}  // namespace ribbon
