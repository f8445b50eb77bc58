#pragma once

#include "core/events/dressup_events.h"
#include "dressup/doll_dress_up.h"
#include "engine/scene/node.h"

namespace ribbon {

// Builds the dress-up screens for a doll, and tears them down.
class DressUpController : public Subscribed<>, public IZoomController {
 public:
  Task<Ref<DollDressUp>> InitializeScreen(std::string dollName) {
    _doll = &Node::Create(dollName, &node()).AddComponent<DollDressUp>();
    co_return _doll;
  }
  void OnExitToMainMenu() {
    if (_doll) _doll->node().Destroy();
  }

  void OnCategoryButtonClick(bool) override {}
  void OnChangeScreen(bool) override {}

 private:
  Ref<DollDressUp> _doll;
};

}  // namespace ribbon
