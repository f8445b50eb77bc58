/*
 * Checks how DressUpScreenController joins the pages of several screen changers into one running
 * index. The fixture subscribes the controller and a recording scene controller first, so that
 * changers built later in a test are heard. Steps are then called directly on the controller; each
 * changer writes what it is told into a shared story, and the scene controller notes which screens
 * were asked for.
 */
#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "navigation/screens/dress_up_screen_controller.h"
#include "navigation/screens/scene.h"
#include "navigation/screens/screen_changer.h"
#include "support/engine_test.h"

using namespace ribbon;
using namespace testing;

namespace {

using engine::Ref;

using Story = std::vector<std::string>;

class Changer final : public ScreenChanger {
 public:
  Changer(int count, SceneNames name, Story& story) : ScreenChanger(count, name), _story(story) {}

 private:
  // True means the scene was reached by stepping forward, false by stepping back; the story keeps
  // the two apart.
  void OnEnterScene(bool isNextElem) override { Tell(isNextElem ? "entered" : "re-entered"); }
  void NextScreenRaiseEvent() override { Tell(std::to_string(CurrentScreen)); }
  void PrevScreenRaiseEvent() override { Tell(std::to_string(CurrentScreen)); }
  void Tell(const std::string& what) { _story.push_back(fmt::format("{} {}", EnumName(SceneName()), what)); }

  // Belongs to the fixture and so outlives the changers, which are locals of the tests.
  Story& _story;
};

struct Screens final : ISceneController {
  Ref<Scene> CurrScene() const override { return nullptr; }
  Task<> EnableStartScreen() override { return {}; }
  void EnableNewScreen(SceneNames name) override { shown.push_back(name); }
  Ref<Camera> GetCamera(SceneNames) const override { return nullptr; }

  std::vector<SceneNames> shown;
};

class ScreenIndex : public support::EngineTest {
 protected:
  ScreenIndex() {
    index.Subscribe();
    screens.Subscribe();
  }

  DressUpScreenController index;
  Screens screens;
  Story story;
};

TEST_F(ScreenIndex, WalksThroughAllThreeAndIgnoresStepsPastEitherEnd) {
  // The pages 2 + 2 + 1 give the indexes 0 to 4, so the last two of six steps forward have nowhere
  // to go.
  Changer care(2, SceneNames::SkinCare, story);
  Changer dress(2, SceneNames::DressUp, story);
  Changer photo(1, SceneNames::ScreenShot, story);

  for (int i = 0; i < 6; ++i) index.OnNextButtonClick();
  EXPECT_EQ(index.CurrentIndex(), 4);
  for (int i = 0; i < 6; ++i) index.OnPrevButtonClick();
  EXPECT_EQ(index.CurrentIndex(), 0);
  index.OnNextButtonClick();

  // Index 1 is the second page of SkinCare, 2 enters DressUp, 3 is its second page and 4 enters
  // ScreenShot. On the way back DressUp is re-entered at its second page, so the next step tells
  // 0.
  EXPECT_THAT(story, ElementsAre("SkinCare 1", "DressUp entered", "DressUp 1", "ScreenShot entered",
                                 "DressUp re-entered", "DressUp 0", "SkinCare re-entered", "SkinCare 0",
                                 "SkinCare 1"));
  // A screen is asked for when a step crosses from one changer to another, not for a page within
  // one.
  EXPECT_THAT(screens.shown, ElementsAre(SceneNames::DressUp, SceneNames::ScreenShot, SceneNames::DressUp,
                                         SceneNames::SkinCare));
}

TEST_F(ScreenIndex, RefusesAChangerOutOfOrderAndFollowsANewPageCount) {
  Changer early(5, SceneNames::DressUp, story);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ArgumentError")));
  // The refused changer adds no pages, and an empty row has -1 as its highest index.
  EXPECT_EQ(index.MaxIndex(), -1);
  index.OnClickMainMenu();

  Changer care(3, SceneNames::SkinCare, story);
  Changer dress(5, SceneNames::DressUp, story);
  dress.SetMaxIndexScreen(7);
  // The changer's new count takes effect through this call: 3 + 7 pages make 9 the highest index,
  // where 3 + 5 made 7.
  index.RecalculateMaxIndex();
  EXPECT_EQ(index.MaxIndex(), 9);
}

}  // namespace
