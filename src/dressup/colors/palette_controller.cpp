#include "dressup/colors/palette_controller.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/entities/entity_creator.h"
#include "core/events/audio_events.h"
#include "dressup/thumbnails/preview_behaviour.h"
#include "dressup/wardrobe/skeleton_slot_data.h"

namespace ribbon {

PaletteController::PaletteController(SlidersControllerData data)
    : _data(std::move(data)),
      _colorSetter(Left().hueSlider, _data.rightSliders->saturationSlider, _data.rightSliders->valueSlider) {}

void PaletteController::SetNewColorToAttachments(Color color) {
  if (!_curBtn || !_curBtn->ColorInHvs) return;
  // The zone ends with its pet or doll.
  if (!_curBtn->AttachmentSlots.at(0)) return void(_curBtn = nullptr);
  for (const Ref<Slot>& slot : _curBtn->AttachmentSlots) slot->SetColor(color);
  _curBtn->ColorInHvs->UpdateColor(color);
}

void PaletteController::OnButtonClick(int instanceID) {
  for (const Ref<ChoseColorNumberButtons>& button : _createdColorButtons) {
    if (button->InstanceId() != instanceID) {
      button->ToDefaultState();
      continue;
    }
    _curBtn = button;
    if (button->ColorInHvs) _colorSetter.SetSliderToPreviewColor(*button->ColorInHvs);
  }
}

void PaletteController::OnItemClick(Ref<PreviewBehaviour> previewBehaviour, bool isPaletteClick) {
  if (isPaletteClick) _paletteIsClosed = previewBehaviour == _lastPreviewBehaviour && !_paletteIsClosed;
  _lastPreviewBehaviour = previewBehaviour;
  // An earlier click may still be waiting for its pet.
  CancelTasks();
  OpenFor(previewBehaviour->PreviewItem().Category).Forget();
}

void PaletteController::OnBtnClosePaletteClick() {
  _paletteIsClosed = true;
  HidePalettes();
}

void PaletteController::HideSliders(bool withSound) {
  // Or a pet that is still loading would bring them back.
  CancelTasks();
  const bool left = Left().HideComponents(), right = _data.rightSliders->HideComponents();
  if (withSound && (left || right)) EventBus::Send(&IAudioManger::PlaySound, SoundName::swing);
}

void PaletteController::ShowSliders(bool withSound) {
  const bool left = Left().ShowComponents(), right = _data.rightSliders->ShowComponents();
  if (withSound && (left || right)) EventBus::Send(&IAudioManger::PlaySound, SoundName::swing);
}

void PaletteController::InitNewDataToColorButtons(std::shared_ptr<SkeletonSlotData> activeItem,
                                                  int countColors) {
  for (int zone = 1; zone <= countColors; ++zone) {
    ChoseColorNumberButtons& button = *_createdColorButtons.at(zone - 1);
    button.text->SetText(std::to_string(zone));
    GetAttachmentNamesAndColorByColorNumber(*activeItem, zone, button);
    if (!button.ColorInHvs) LogError(fmt::format("Colour zone {} has no slot or no preset colour", zone));
    button.OnSetNewItem();
    button.ClickWithoutSound();
  }
  if (_createdColorButtons.empty()) return;
  _createdColorButtons.front()->ClickWithoutSound();
  // With one zone there is nothing to choose.
  _createdColorButtons.front()->node().SetActive(_createdColorButtons.size() > 1);
}

void PaletteController::CreateColorNumbers(int count) {
  const std::vector<Ref<Node>>& places = Left().buttonNumbersPos;
  if (count > std::ssize(places)) throw ArgumentError();
  while (std::ssize(_createdColorButtons) < count) {
    const auto button =
        EntityCreator::CreateEntity(_data.choseColorNumberButtons, places[_createdColorButtons.size()]);
    button->node().SetLocalPosition(Vec3());
    _createdColorButtons.push_back(button);
  }
}

void PaletteController::RemoveColorNumbers(int count) {
  for (; std::ssize(_createdColorButtons) > std::max(count, 0); _createdColorButtons.pop_back()) {
    _createdColorButtons.back()->node().Destroy();
  }
}

void PaletteController::SubscribeComponent() {
  for (IGlobalSubscriber* part : Parts()) part->Subscribe();
}

void PaletteController::UnsubscribeComponent() {
  for (IGlobalSubscriber* part : Parts()) part->Unsubscribe();
}

Task<> PaletteController::OpenFor(Category category) {
  std::shared_ptr<SkeletonSlotData> item;
  if (category == Category::None) {
    item = co_await EventBus::Query(&IPetsController::PetsControllerObject)->GetActiveItemActivePet();
  } else {
    item = EventBus::Query(&IDollDressedUp::GetActiveItem, category);
  }
  if (!item) co_return;
  item->CountColors <= 0 || _paletteIsClosed ? HideSliders(true) : ShowSliders(true);
  CreateColorNumbers(item->CountColors);
  RemoveColorNumbers(item->CountColors);
  InitNewDataToColorButtons(item, item->CountColors);
}

void PaletteController::GetAttachmentNamesAndColorByColorNumber(const SkeletonSlotData& item, int index,
                                                                ChoseColorNumberButtons& button) {
  button.AttachmentSlots.clear();
  button.ColorInHvs = nullptr;
  for (const SkeletonSlotWithColorData& entry : item.SlotsList) {
    if (entry.NumberColor != index) continue;
    button.AttachmentSlots.push_back(entry.Slot);
    button.ColorInHvs = entry.Color;
  }
}

}  // namespace ribbon
