/*
 * Gives the menu tests a fixture that reads the state of the running main menu and prepares its
 * network and start-up. The readers look things up in the live scene at each call, so they need a
 * menu that has been started. Stall goes before the start, and EndStall before a wait for the
 * downloads it holds back.
 */
#pragma once

#include "core/bus/event_bus.h"
#include "engine/draw/text.h"
#include "mainmenu/carousel/move_move_coroutine_controller.h"
#include "mainmenu/startup/g_manager.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

namespace ribbon {

using namespace support;
using testing::_, testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre,
    testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs, testing::UnorderedElementsAre;

class MenuPlaying : public Playing {
 protected:
  std::string Title() const { return Find("DollName").GetComponent<Text>()->GetText(); }
  bool IsSpinnerShown() const { return IsShown("MenuSpinner"); }
  bool AllWasLoaded() const { return The<GManager>().AllWasLoaded(); }
  bool IsMoving() const { return The<MoveMoveCoroutineController>().IsMoving(); }
  static float XOf(std::string_view doll) { return CarouselNode(doll).Position().x; }
  static float Spacing() {
    return ScaleAndPosOnStartSetter::GetPositionsSetting().mainMenuSettings.distanceBetweenDollsX;
  }

  // The unique names from left to right. Checks on the way that they stand one spacing apart.
  static std::vector<std::string> Row() {
    std::vector<std::string> names;
    for (const auto& doll : EventBus::Query(&ICreatedDollsList::DollsLinkedList)) {
      // Each doll is compared with the one before her, so a row of one or none has nothing to
      // check.
      if (!names.empty()) EXPECT_NEAR(XOf(doll->uniqueName()) - XOf(names.back()), Spacing(), 0.01);
      names.push_back(doll->uniqueName());
    }
    return names;
  }

  void Stall(std::string pathPrefix) {
    Server().SetFault(std::move(pathPrefix), Fault::Stall);
    options.networkMillisPerFrame = 1;
  }
  void EndStall() {
    Server().ClearFaults();
    // A fresh PlayerOptions supplies the default, so a value set by a test before Stall is not
    // brought back.
    options.networkMillisPerFrame = PlayerOptions().networkMillisPerFrame;
  }

  // With every download done, so that none is under way during the test.
  void StartWithAllDolls() {
    QuickStart(*this);
    // Luna stands for all downloads here, which holds as long as she is the last to arrive.
    WaitForDownloadOf(*this, "luna");
    WaitForCarousel(*this);
  }
};

}  // namespace ribbon
