#pragma once

#include "core/events/skincare_events.h"
#include "engine/tasks/task.h"
#include "skincare/tools/tools_data.h"

namespace ribbon {

// The current doll's tool slots. They stand in a row of screens that slides past.
class CreatedSlotsList final : public ICreatedSlotsList {
 public:
  explicit CreatedSlotsList(CreatedSlotsListData data) : _data(data) {}

  void OnMainMenuClick() override;
  void RemoveSlots() override;
  void AddSlots(const std::vector<Ref<SlotOnTable>>& slots) override;
  // A step that comes during a slide waits its turn.
  void DisplaceSlotsLeft(int index) override { Displace(+1, index).Forget(); }
  void DisplaceSlotsRight() override { Displace(-1, 0).Forget(); }
  // Whether every tool of the screens up to this one has done its work.
  bool CheckAgainstOnCurrentScreen(const ListsByKind<IBadOnFace>& activeBadOnFace) override;

 private:
  struct Entry {
    int screen;
    Ref<SlotOnTable> slot;
    float shownX;  // in the world, while its screen is shown
  };

  Task<> Displace(int step, int index);
  void CreateScreen(int index);
  Task<> Slide();
  void AbandonSlides();

  std::vector<Entry> _slots;
  CreatedSlotsListData _data;
  bool _displaceNow = false;
  // How many screens have their slots.
  int _slotsCount = 1;
  int _currentScreen = 0;
};

}  // namespace ribbon
