// Plays the game without a window and saves a picture of every screen and window.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/command_line.h"
#include "tour/tour.h"

namespace tour {
namespace {

// A part of the tour that runs by itself. Its name selects it with --only and begins the names of
// its pictures.
struct Leg {
  std::string_view name;
  void (*play)(Tour&);
};
// Played in this order. No name begins another, which RemoveOldPictures needs to spare the other
// legs' pictures.
constexpr Leg kLegs[] = {{"mainmenu", TourMainMenu}, {"windows", TourWindows}, {"skincare", TourSkinCare},
                         {"dressup", TourDressUp},   {"contest", TourContest}, {"services", TourServices}};

struct Arguments {
  std::string folder = "tour";
  std::string size = "540x960";
  std::string language = "en";
  std::string only;
};

// Clears what an earlier run of the leg left, since pictures whose number or name has changed
// would not be overwritten. The folder is made first because iterating over a missing one throws.
void RemoveOldPictures(const std::string& folder, const Leg& leg) {
  std::filesystem::create_directories(folder);
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().filename().string().starts_with(leg.name)) std::filesystem::remove(file);
  }
}

// False when the leg broke off or logged an error.
bool Play(const Leg& leg, const Arguments& arguments) {
  // English gets the plain size, "tour/540x960", against "tour/540x960-de" for German.
  const std::string folder = fmt::format("{}/{}{}", arguments.folder, arguments.size,
                                         arguments.language == "en" ? "" : "-" + arguments.language);
  RemoveOldPictures(folder, leg);
  // Each leg has a new player, so options changed in one do not reach the next.
  Tour tour(fmt::format("{}/{}", folder, leg.name));
  tour.options.screenSize = ribbon::ParseSize(arguments.size);
  tour.options.language = device::LanguageOfLocale(arguments.language);
  engine::RunLogged([&] { leg.play(tour); });
  // Errors that a leg provokes on purpose must be taken within the leg; what is left here fails
  // it.
  const std::vector<std::string> errors = tour.TakeErrors();
  for (const std::string& error : errors) fmt::print(stderr, "{}: {}\n", leg.name, error);
  return errors.empty();
}

}  // namespace

void Tour::Shoot(std::string_view name) {
  // The number, which starts at 01 in each leg, keeps the pictures in playing order when sorted by
  // name, as in "contest-02-rules.png".
  const std::string path = fmt::format("{}-{:02}-{}.png", _picturePrefix, ++_count, name);
  SaveScreenshot(path);
  fmt::print("{}\n", path);
}

}  // namespace tour

int main(int argc, char** argv) try {
  tour::Arguments arguments;
  CLI::App app("Saves a picture of every screen and window");
  app.add_option("--out", arguments.folder, "Where the folder for the size is made");
  app.add_option("--size", arguments.size, "The screen's size, WxH");
  app.add_option("--language", arguments.language, "The device's language: en, es, de, pt, ru or ja");
  app.add_option("--only", arguments.only,
                 "One leg: mainmenu, windows, skincare, dressup, contest or services");
  CLI11_PARSE(app, argc, argv);

  bool isGood = true;
  for (const tour::Leg& leg : tour::kLegs) {
    // Play stands on the right of &=, which does not short-circuit, so a leg is played even after
    // an earlier one has failed.
    if (arguments.only.empty() || arguments.only == leg.name) isGood &= tour::Play(leg, arguments);
  }
  return isGood ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
