#pragma once

#include "core/events/mainmenu_events.h"

namespace ribbon {

// The carousel's dolls and placeholders, in the order of their creation and from left to right. It is on the
// bus all its life.
class CratedDollsList : public ICreatedDollsList {
 public:
  CratedDollsList() { Subscribe(); }

  void SetData(Ref<ICreatedDollsController> controller) override { _createdDollsController = controller; }

  const std::vector<Ref<IDollInMainMenu>>& DollsInMainMenu() const override { return _dollsInMainMenu; }
  std::list<Ref<IDollInMainMenu>>& DollsLinkedList() override { return _dollsLinkedList; }
  // The latest entry of that name; empty when there is none.
  Ref<IDollInMainMenu> Find(const std::string& uniqueName) const;

  // At the right end. The first one is the main doll.
  void AddCreatedDollElement(Ref<IDollInMainMenu> doll) override;
  // Does nothing without an entry of that name, and throws `ArgumentError` when that is no placeholder.
  Task<> SwapFromLoadToDoll(std::string uniqueName, Ref<IDollScaleSwapper> scaleSwapper) override;

 private:
  void Replace(Ref<IDollInMainMenu> placeholder, Ref<IDollInMainMenu> doll);

  std::vector<Ref<IDollInMainMenu>> _dollsInMainMenu;
  std::list<Ref<IDollInMainMenu>> _dollsLinkedList;
  int _index = 0;
  Ref<ICreatedDollsController> _createdDollsController;
};

}  // namespace ribbon
