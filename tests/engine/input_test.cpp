/*
 * Drives taps, drags, a scrolling list and a dropdown through simulated pointer calls and checks
 * which handlers hear what. The fixture makes a camera with both raycasters, converts world points
 * to screen points through it, and steps the engine after the pointer calls. The handlers append
 * words to one shared list, which tests compare in order, so the order of delivery is checked as
 * well as the receiver.
 */
#include "engine/draw/camera.h"
#include "engine/draw/text.h"
#include "engine/input/colliders.h"
#include "engine/input/pointer.h"
#include "engine/input/raycasters.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_rect.h"
#include "support/engine_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Written by both handler types; the fixture empties it for each test, or words from one test
// would leak into the next.
std::vector<std::string> heard;

struct Tappable : Component, IPointerClickHandler {
  void OnPointerClick(const PointerEventData& event) override {
    heard.push_back(node().Name() + (event.dragging ? " tap in drag" : " tap"));
  }
};

struct Draggable : Component, IDragHandler {
  void OnBeginDrag(const PointerEventData&) override { heard.push_back("begin"); }
  void OnDrag(const PointerEventData&) override { heard.push_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { heard.push_back("end"); }
};

struct Input : support::EngineTest {
  Input() {
    heard.clear();
    ComponentRegistry::Current().Add<Tappable, Draggable>();
    SetResources(Bundle::FromEntries("test", {{"row.template.json", R"({"size": [400, 100],
      "components": {"Image": {"raycastTarget": true}, "Button": {}}})"}}));
    camera = &Make(
        R"({"components": {"Camera": {"layers": [0]}, "PhysicsRaycaster": {}, "GraphicRaycaster": {}}})");
  }

  Node& Make(std::string_view text) { return Template::Parse(text)->Instantiate(nullptr); }
  static Vec2 At(float x, float y) { return Camera::Main()->WorldToScreenPoint({x, y}); }
  // Press and release come before a single step, so a whole tap must be recognised within one
  // frame.
  void Tap(float x, float y) {
    Pointer::Press(At(x, y));
    Pointer::Release(At(x, y));
    Step();
  }
  void MoveTo(float x, float y) {
    Pointer::Move(At(x, y));
    Step();
  }

  Ref<Node> camera;
};

TEST_F(Input, ATapGoesToTheFrontmostShapeThatTheCameraSees) {
  Make(R"({"name": "Back", "components": {"Tappable": {}}, "children": [
    {"name": "Round", "order": 1, "components": {"Tappable": {}, "CircleCollider2D": {"radius": 1}}},
    {"name": "Capsule", "position": [3, 0], "order": 1,
     "components": {"Tappable": {}, "CapsuleCollider2D": {"size": [2, 6]}}},
    {"name": "Elsewhere", "layer": 1, "order": 9, "components": {"Tappable": {}, "BoxCollider2D": {"size": [9, 9]}}},
    {"components": {"BoxCollider2D": {"size": [9, 9]}}}]})");
  // (0.9, 0.9) lies about 1.27 from the centre, outside the circle of radius 1, so the unnamed box
  // is hit and the tap climbs to its parent Back. (3.9, 1.9) is beside the capsule's straight
  // part, but (3.9, 2.9) misses its rounded end. (0, 8) is beyond the shapes in layer 0 and adds
  // no word. Elsewhere has the highest order, yet its layer is not among the camera's.
  for (const Vec2& point : {Vec2(0, 0), {0.9, 0.9}, {3.9, 1.9}, {3.9, 2.9}, {0, 8}}) Tap(point.x, point.y);
  EXPECT_THAT(heard, ElementsAre("Round tap", "Back tap", "Capsule tap", "Back tap"));

  heard.clear();
  camera->GetComponent<PhysicsRaycaster>()->SetEnabled(false);
  Tap(0, 0);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Input, ADragBeginsPastTheThresholdAndAlwaysEnds) {
  Node& thing = Make(R"({"name": "A",
    "components": {"Tappable": {}, "Draggable": {}, "BoxCollider2D": {"size": [9, 9]}}})");
  Pointer::Press(At(0, 0));
  MoveTo(0.1, 0);
  EXPECT_THAT(heard, IsEmpty());
  // The jump to 2 comes with the release itself, so the drag has to begin, move and end in one
  // step. The tap still arrives, marked as dragging, before the end.
  Pointer::Release(At(2, 0));
  Step();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin", "drag", "A tap in drag", "end"));

  Pointer::Press(At(0, 0));
  MoveTo(1, 0);
  // Cancelling ends the drag but gives no tap.
  Pointer::Cancel();
  Step();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin", "drag", "end"));

  Pointer::Press(At(0, 0));
  // Destruction waits for the end of the frame, so the next move still delivers a begin and a
  // drag; the later move and release reach nobody.
  thing.Destroy();
  MoveTo(1, 0);
  MoveTo(2, 0);
  Pointer::Release(At(2, 0));
  Step();
  EXPECT_THAT(heard, ElementsAre("begin", "drag")) << "a destroyed handler hears no more";
}

TEST_F(Input, AListScrollsWithInertiaWithinItsEndsAndItsClip) {
  Node& canvas = Make(R"({"components": {"Canvas": {}}, "children": [{"name": "View", "size": [600, 100],
    "components": {"RectMask": {}, "ScrollRect": {"content": "Row"}},
    "children": [{"name": "Row", "components": {"StackLayout": {}}, "children": [
      {"template": "row"}, {"template": "row", "name": "Second", "components": {"Tappable": {}}},
      {"template": "row"}, {"template": "row"}]}]}]})");
  const Ref<ScrollRect> scroll = canvas.GetComponentInChildren<ScrollRect>();
  Step(2);
  // At 100 canvas units to a world unit, the view spans -3 to 3 and the second row 1 to 5. Point 2
  // hits it, while point 4 is on the row but clipped by the mask.
  EXPECT_EQ(Raycast(At(2, 0))->Name(), "Second");
  EXPECT_EQ(Raycast(At(4, 0)), nullptr);

  Pointer::Press(At(2, 0));
  for (int i = 1; i <= 10; ++i) MoveTo(2 - 0.2f * static_cast<float>(i), 0);
  // Four rows of 400 in a view of 600 leave 1000 to scroll; dragging 2 world units moves 200,
  // which is 0.2.
  EXPECT_NEAR(scroll->NormalizedPosition(), 0.2, 0.01);
  Pointer::Release(At(0, 0));
  ASSERT_TRUE(StepUntil([&] { return !scroll->IsMoving(); }));
  EXPECT_GT(scroll->NormalizedPosition(), 0.4);

  Pointer::Press(At(0, 0));
  // This drags 4000 units, far past the end, so the list must settle back at exactly 1.
  MoveTo(-40, 0);
  Pointer::Cancel();
  ASSERT_TRUE(StepUntil([&] { return !scroll->IsMoving(); }));
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 1);
}

TEST_F(Input, ADropdownClosesOnAChoiceOrATapOutside) {
  Node& canvas = Make(R"({"components": {"Canvas": {}}, "children": [{"size": [400, 100],
    "components": {"Image": {"raycastTarget": true}, "Dropdown": {"caption": ".", "list": "List", "row": "row"}},
    "children": [{"name": "List", "active": false, "order": 2, "position": [0, -50], "pivot": [0.5, 1],
                  "components": {"StackLayout": {"axis": "Vertical"}}}]}]})");
  const Ref<Dropdown> dropdown = canvas.GetComponentInChildren<Dropdown>();
  dropdown->SetOptions({{"one"}, {"two"}, {"three"}});
  Tap(0, 0);
  // The list's top edge is at -50 and rows are 100 high, so -300 falls in the third row, from -250
  // to -350, which has index 2.
  Tap(0, -3);
  EXPECT_EQ(dropdown->Value(), 2);
  Tap(0, 0);
  EXPECT_TRUE(dropdown->IsOpen());
  Tap(0, 8);
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->Value(), 2);
}

}  // namespace
