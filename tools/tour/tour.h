#pragma once

#include <string>

#include "support/player.h"

namespace tour {

// One leg of the tour: a player with a fresh data folder, who has yet to launch the game.
class Tour : public support::Player {
 public:
  explicit Tour(std::string picturePrefix) : _picturePrefix(std::move(picturePrefix)) {}

  // Saves the screen as the leg's next picture.
  void Shoot(std::string_view name);

 private:
  std::string _picturePrefix;
  int _count = 0;
};

// The legs, each in a file of its own.
void TourWindows(Tour& tour);
void TourMainMenu(Tour& tour);
void TourSkinCare(Tour& tour);
void TourDressUp(Tour& tour);
void TourContest(Tour& tour);
void TourServices(Tour& tour);

}  // namespace tour
