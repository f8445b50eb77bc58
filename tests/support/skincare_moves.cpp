/*
 * Plays the skin care screens through pointer moves. PickUp comes first, since Aim and PutDown ask
 * the event bus for the tool that was last dragged; Aim then places the tool, and PutDown releases
 * it and waits for its return. The treatments are built from these three, and TreatFace chains
 * them table by table.
 */
#include "support/skincare_moves.h"

#include "core/events/skincare_events.h"
#include "navigation/top_buttons/next_prev_button.h"
#include "skincare/blemishes/bad_on_face.h"
#include "skincare/tools/tools_active.h"

using namespace engine;
using namespace ribbon;

namespace support {
namespace {

ToolsActive& HeldTool() { return *EventBus::Query(&ICurrentSelectedTool::LastToolDragging); }

Vec2 PositionOf(Player& player, std::string_view path) { return Vec2(player.Find(path).Position()); }

// Rubs across the first such blemish for as long as there is one.
void RubOff(Player& player, std::string_view tool, std::string_view blemish) {
  constexpr int kMostStrokes = 40;
  player.WaitFor(blemish);
  PickUp(player, tool);
  // The blemish is looked up again for each stroke, so the rubbing moves on to the next one once
  // the first is gone. The limit of 40 turns an endless rub into an error.
  for (int stroke = 0; player.IsShown(blemish); ++stroke) {
    if (stroke == kMostStrokes) throw PlayError(std::string(blemish) + " won't come off");
    const Vec2 spot = PositionOf(player, blemish);
    Aim(player, spot + Vec2(1.2f, 0));
    Aim(player, spot - Vec2(0.2f, 0));
    player.WaitUntil("the treatment's end", [] { return !HeldTool().IsFightNow(); });
    player.Step(2);
  }
  PutDown(player);
}

}  // namespace

void PickUp(Player& player, std::string_view tool) {
  const Vec2 place = player.PlaceOf(player.Find("Tools/" + std::string(tool)));
  player.Press(place);
  // The lift is 3% of the screen's height: 57.6 pixels on a screen 1920 high.
  player.MoveTo(place + Vec2(0, 0.03f * static_cast<float>(player.options.screenSize.y)), 0.1);
}

void Aim(Player& player, Vec2 worldPoint, double seconds) {
  // The pointer goes where the tool's contact point lands on the target: with an offset of (0, 1),
  // the target (2, 3) puts the pointer at (2, 2).
  player.MoveTo(player.ToScreen(worldPoint - HeldTool().OffsetForPoint), seconds);
}

void PutDown(Player& player) {
  player.Release();
  player.WaitUntil("the tool's return", [] { return !HeldTool().IsOut(); });
  player.Step(2);
}

void SweepFace(Player& player, float share) {
  const Vec2 center = PositionOf(player, "Mask");
  float side = 3;
  // Rows lie 0.7 apart, from 3 above the centre down to 3.3 below it for a full share. A share of
  // 0.5 stops at -0.15, which leaves five rows: 3, 2.3, 1.6, 0.9 and 0.2. Flipping the side starts
  // each row where the last one ended.
  for (float y = 3; y >= 3 - 6.3f * share; y -= 0.7f, side = -side) {
    Aim(player, center + Vec2(side, y), 0.05);
    Aim(player, center + Vec2(-side, y), 0.35);
  }
}

Vec2 EyePosition(Player& player, bool isLeft) { return PositionOf(player, isLeft ? "LeftEye" : "RightEye"); }

void TreatAcne(Player& player) { RubOff(player, "Cream", "Acne"); }
void WipeDirt(Player& player) { RubOff(player, "Cotton", "Dirt"); }

void CoverEyes(Player& player, std::string_view tool) {
  for (const bool isLeft : {true, false}) {
    PickUp(player, tool);
    Aim(player, EyePosition(player, isLeft));
    PutDown(player);
  }
}

void PluckHairs(Player& player) {
  PickUp(player, "Tweezers");
  for (const Ref<Node>& hair : player.FindAll("Hair")) {
    // The list was taken before the first pull, so a reference may have become empty by its turn.
    if (!hair) continue;
    const Vec2 root(hair->Position());
    Aim(player, root + Vec2(0.1f, 0), 0.1);
    Aim(player, root, 0.3);
  }
  PutDown(player);
}

void PaintMask(Player& player) {
  PickUp(player, "Brush");
  SweepFace(player);
  PutDown(player);
}

void WashMask(Player& player) {
  PickUp(player, "Shower");
  SweepFace(player);
  PutDown(player);
}

bool IsNextButtonPulsing() { return FindObjectOfType<NextButton>()->IsAnimated(); }

void NextTable(Player& player) {
  player.Tap("NextButton");
  player.Wait(0.6);
}

void TreatFace(Player& player) {
  // The pulse of the next button is the sign that a table is finished, so it is awaited before
  // moving on, and also after the last table.
  const auto waitUntilClean = [&] { player.WaitUntil("the next button's pulse", IsNextButtonPulsing, 5); };
  TreatAcne(player);
  WipeDirt(player);
  waitUntilClean();
  NextTable(player);
  PluckHairs(player);
  CoverEyes(player, "Patches");
  waitUntilClean();
  NextTable(player);
  PaintMask(player);
  WashMask(player);
  waitUntilClean();
}

}  // namespace support
