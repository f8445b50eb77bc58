#pragma once

#include "support/player.h"

// Skin care, by pointer drags alone. A tool is named as it lies on the table: "Cream", "Cotton", "Patches",
// "Cucumber", "Tweezers", "Brush" or "Shower".
namespace support {

// Presses on the tool and lifts it off the table.
void PickUp(Player& player, std::string_view tool);
// Brings the held tool's contact point to a point of the world.
void Aim(Player& player, engine::Vec2 worldPoint, double seconds = 0.2);
// Lets go and waits until the tool is back.
void PutDown(Player& player);
// Sweeps the held tool to and fro over the face, down to that share of its height.
void SweepFace(Player& player, float share = 1);
// In the world; the left eye is on the screen's left.
engine::Vec2 EyePosition(Player& player, bool isLeft);

// Each picks its tool up, does all of its work and puts it down.
void TreatAcne(Player& player);
void WipeDirt(Player& player);
void CoverEyes(Player& player, std::string_view tool);
void PluckHairs(Player& player);
void PaintMask(Player& player);
void WashMask(Player& player);

bool IsNextButtonPulsing();
// Taps the next button and waits for the table to slide.
void NextTable(Player& player);
// From the first screen to the last, treating everything. Throws unless each screen ends up clean.
void TreatFace(Player& player);

}  // namespace support
