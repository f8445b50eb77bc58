#pragma once

#include "content/documents/content_documents.h"
#include "content/hub_fakes.h"
#include "content/web_test.h"

namespace ribbon {

// A bundle of one part of a doll, whose template is named "<doll> <label>" and holds all that the part's
// screen takes; `children` are its template's, as JSON objects separated by commas, and `edit` changes its
// text.
using TemplateEdit = std::function<std::string(std::string text)>;
std::string DollBundle(const std::string& doll, const std::string& part, const std::string& label,
                       std::string children = {}, const TemplateEdit& edit = {});

// The download hub among fakes, with a small catalogue that a test may change between runs.
class HubTest : public WebTest {
 protected:
  HubTest();

  // Lists a doll and serves her three bundles, whose templates are named "<doll> <version>".
  DollResources& ListDoll(const std::string& name, const std::string& version = "1");
  void ListBackground(const std::string& name);
  void ListPet(const std::string& name, const std::string& version = "1");
  // Her templates are named "<doll> shipped".
  void ShipDoll(const std::string& name, const std::string& folder = {});
  void Ship(const std::string& file, const std::string& entry, const std::string& text);
  // Writes the documents above, each with its text as its version.
  void PublishDocuments();

  // Serves the runs that follow with the game's own resources and components, for the build's packed content.
  void UseGameContent();
  // The stand-ins of the dolls' components, which their templates here name, and the pets' components.
  static void RegisterDollComponents();
  // A new run, up to the hub's creation.
  void Launch() { Launch(server.BaseUrl()); }
  void Launch(const std::string& serverUrl);
  // Until both flags are up, and then for so long.
  void StartUp(double secondsMore = 2);
  void Play() {
    PublishDocuments();
    Launch();
    StartUp();
  }
  // The name of her dress-up template.
  std::string Open(const std::string& doll);
  // "<name> <version>" of each saved entry.
  std::vector<std::string> Registered() const;
  // Takes the lines that the failing offers request logs, and returns the other errors.
  std::vector<std::string> ErrorsBesideOffers();

  DollsResources dolls;
  AdditionalItemsConfig items;
  // Adjusts the main configuration before it is written.
  std::function<void(MainGameConfig&)> editMain = [](MainGameConfig&) {};
  bool enableContest = false;
  // Otherwise the contest's stand-in is there from the start, as the game's controller is.
  bool isContestLate = false;
  support::TempFolder shipped;
  std::vector<std::string> shippedDolls;
  engine::EngineOptions engineOptions{.randomSeed = 1};
  bool hasGameComponents = false;

  std::unique_ptr<FakeMenu> menu;
  std::unique_ptr<FakeWindows> windows;
  std::unique_ptr<FakePets> pets;
  std::unique_ptr<FakeContest> contest;
};

}  // namespace ribbon
