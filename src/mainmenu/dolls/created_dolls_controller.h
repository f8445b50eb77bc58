#pragma once

#include "core/events/mainmenu_events.h"

namespace ribbon {

// Knows the main doll, the one nearest to the centre, and wraps the row round so that it never runs out: two
// dolls wait on her left and the rest on her right.
class CreatedDollsController : public ICreatedDollsController {
 public:
  explicit CreatedDollsController(Ref<ICreatedDollsList> list) : _createdDollsList(std::move(list)) {}

  Ref<IDollInMainMenu> MainDoll() const override { return _mainDollInMainMenu; }
  void SetMainDoll(Ref<IDollInMainMenu> doll) override { _mainDollInMainMenu = doll; }
  std::string GetCurrentNameMainDoll() const override { return _mainDollInMainMenu->CurrentName(); }

  void OnMainDollIndexChanged(Ref<IDollInMainMenu> doll, SidesEnum side) override;
  // The doll that many places left of the main one, counting round the ends of the row. One from the other
  // end is brought round, so that she arrives from the side that was asked for.
  Ref<IDollInMainMenu> FindNewMainDoll(int shift) override;
  bool IsMainDoll(Ref<IDollInMainMenu> doll) override;
  void OnDollDownload(Ref<IDollInMainMenu> newDoll) override;

 private:
  bool NeedsWrap(SidesEnum side) const;
  void SwapDollsInLinkedList(SidesEnum side);
  Ref<IDollInMainMenu> NeighbourOf(const Ref<IDollInMainMenu>& doll, SidesEnum side);
  static void OnPickDoll(Ref<DollInMainMenu> doll);

  Ref<ICreatedDollsList> _createdDollsList;
  Ref<IDollInMainMenu> _mainDollInMainMenu;
};

}  // namespace ribbon
