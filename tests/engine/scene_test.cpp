/*
 * Builds node trees from JSON templates and checks callbacks, transforms, template merging, error
 * texts and plain records. A probe component declares one field of each kind the tests need and
 * notes its callbacks in a journal, which is emptied whenever it is read. The fixture registers
 * the probe and supplies the templates and assets that the test texts refer to.
 */
#include "engine/base/run_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

namespace {

// The gap makes a value's number differ from its position, so writing Merry as 3 proves that the
// number is used.
enum class Mood { Calm, Merry = 3 };

// A type of its own gives the journal its own slot in the run state, which is looked up by type.
struct Journal : std::vector<std::string> {};
std::vector<std::string> TakeJournal() { return std::exchange(RunState<Journal>(), {}); }

// Can refer to an asset of its own kind, which lets the ring asset point back at itself.
struct Chain {
  std::shared_ptr<Chain> next;
  void DeclareFields(Fields& fields) { fields("next", next); }
};

struct Probe : Component {
  int number = 0;
  Mood mood = Mood::Calm;
  Ref<Probe> other;
  Prefab<Probe> prefab;
  std::shared_ptr<Chain> chain;
  Action action;

  void DeclareFields(Fields& fields) override {
    fields("number", number);
    fields("mood", mood);
    fields("other", other);
    fields("prefab", prefab);
    fields("chain", chain);
    fields("action", action);
    fields.Method("Poke", [this] { Note("poke"); });
  }

  void Note(const std::string& what) { RunState<Journal>().push_back(node().Name() + " " + what); }
  // Notes the referenced probe's number, or 0 without a reference, to show whether references and
  // their fields are filled in before this call.
  void Awake() override { Note("awake " + std::to_string(other ? other->number : 0)); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct Scenes : support::EngineTest {
  Scenes() {
    ComponentRegistry::Current().Add<Probe>();
    // Tests ask for "base" although the entry is "Base", so the lookup has to ignore case. The
    // loop template includes itself twice, so its expansion can end only by a depth limit.
    SetResources(Bundle::FromEntries(
        "test",
        {{"Base.template.json", R"({"scale": 2, "components": {"Probe": {"number": 1, "mood": "Merry"}},
                                             "children": [{"name": "Kept", "order": 1}]})"},
         {"loop.template.json", R"({"children": [{"template": "loop"}, {"template": "loop"}]})"},
         {"ring.asset.json", R"({"next": "ring"})"}}));
  }
  // A root without a name of its own is called "A", which the journal entries and error paths rely
  // on.
  static Node& Make(std::string_view text) { return Template::Parse(text, "A")->Instantiate(nullptr); }
};

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3; }

TEST_F(Scenes, CallbacksFollowTheLifeOfATree) {
  const Ref<Node> root = &Make(R"({"components": {"Probe": {"other": "#B"}},
    "children": [{"name": "B", "active": false, "components": {"Probe": {"number": 5}}}]})");
  // A sees B's 5 although B comes later in the tree and is inactive. An inactive node is awakened
  // but neither enabled nor started.
  EXPECT_THAT(TakeJournal(), ElementsAre("A awake 5", "A enable", "B awake 0"));
  Step(2);
  // Enabling happens when B becomes active, and its start follows in the next step.
  root->Find("B")->SetActive(true);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A start", "B enable", "B start"));

  const Ref<Probe> probe = FindObjectOfType<Probe>();
  root->Destroy();
  EXPECT_TRUE(probe) << "until the frame ends";
  Step();
  // The whole tree is disabled before any of it is destroyed, parent first both times.
  EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_FALSE(root);
  EXPECT_THROW(probe->number = 1, NullReferenceError);
}

TEST_F(Scenes, ANewParentKeepsTheWorldOrTheLocalPlace) {
  Node& mirror = Make(R"({"position": [10, 0], "rotation": [0, 180, 30], "scale": 2})");
  Node& child = Make(R"({"position": [1, 2], "rotation": 90})");
  child.SetParent(&mirror, Keep::World);
  // Under World the child keeps its place: a turn of 90 degrees takes (1, 0) to (0, 1), and adding
  // (1, 2) gives (1, 3).
  EXPECT_THAT(child.LocalToWorld() * Vec2(1, 0), IsAt(1, 3));
  EXPECT_THAT(child.LocalToWorld() * Vec2(0, 1), IsAt(0, 2));

  child.SetLocalPosition(Vec2(1, 0));
  mirror.SetLocalRotation({0, 180, 0});
  // The half turn about y flips x, and the scale doubles it: 10 - 2 * 1 = 8.
  EXPECT_THAT(child.Position(), IsAt(8, 0));
  child.SetParent(nullptr, Keep::Local);
  EXPECT_THAT(child.Position(), IsAt(1, 0));
  // A node cannot move under its own child, as the tree would become a circle.
  EXPECT_THROW(mirror.SetParent(&Node::Create("Inner", &mirror), Keep::Local), ArgumentError);
}

TEST_F(Scenes, AnchoredRectanglesFollowTheirParent) {
  Node& panel = Make(R"({"size": [100, 200], "children": [
    {"name": "Bar", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-20, 30]}]})");
  // The bar spans the panel's width less 20, so 80 wide from -40. It hangs from the top edge at
  // 100 and is 30 high, so its bottom is at 70.
  EXPECT_THAT(panel.Find("Bar")->WorldRect().min, IsAt(-40, 70));
  panel.SetSize({300, 400});
  EXPECT_THAT(panel.Find("Bar")->WorldRect().max, IsAt(140, 200));
}

TEST_F(Scenes, AnIncludedTemplateIsOverriddenKeyByKey) {
  Node& root = Make(R"({"template": "base",
    "components": {"Probe": {"number": 2, "prefab": "base", "action": {"target": ".", "method": "Poke"}}},
    "children": [{"name": "Kept", "layer": 3}, {"name": "Added"}]})");
  const Ref<Probe> probe = root.GetComponent<Probe>();
  EXPECT_EQ(probe->number, 2);
  EXPECT_EQ(probe->mood, Mood::Merry);
  EXPECT_EQ(root.LocalScale().x, 2);
  ASSERT_EQ(root.Children().size(), 2u);
  // The order 1 comes from the base and the layer 3 from the override, so the child was merged by
  // name and not replaced.
  EXPECT_EQ(root.Find("Kept")->SortingOrder() + root.Find("Kept")->Layer(), 4);

  TakeJournal();
  // The prefab refers to the base itself, so it has 1 and not the overriding 2.
  EXPECT_EQ(probe->prefab->number, 1);
  probe->action();
  EXPECT_THAT(TakeJournal(), ElementsAre("A poke")) << "a prototype gets no callbacks";
}

TEST_F(Scenes, ABadTemplateNamesItsFaultAndAddsNothing) {
  // Each text is paired with a part of the message it must cause. The circle, the endless include
  // and the 100,000 brackets must end in an error and not exhaust the stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"components": {"Nope": {}}})", "unknown component \"Nope\""},
      {R"({"components": {"Probe": {"numbr": 1}}})", "Probe: unknown field \"numbr\""},
      {R"({"components": {"Probe": {"number": "one"}}})", ".number: expected a whole number"},
      {R"({"components": {"Probe": {"number": 1e12}}})", "out of range"},
      {R"({"components": {"Probe": {"mood": "Sad"}}})", "unknown name \"Sad\""},
      {R"({"components": {"Probe": {"other": "../Gone"}}})", "no node \"../Gone\""},
      {R"({"components": {"Probe": {"prefab": "gone"}}})", "no asset \"gone\""},
      {R"({"components": {"Probe": {"chain": "ring"}}})", "circle"},
      {R"({"components": {"Probe": {"action": {"target": ".", "method": "Pok"}}}})", "no method"},
      {R"({"children": [{"name": "B", "position": [1]}]})", "A/B .position"},
      {R"({"children": [7]})", "expected an object"},
      {R"({"template": "loop"})", "too deep"},
      {R"({"name": )", "parse error"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { Make(text); }, ThrowsMessage<FormatError>(AllOf(HasSubstr("test:"), HasSubstr(fault))));
  }
  // Even the faults found in a child or a reference must leave no half-built tree behind.
  EXPECT_THAT(World::Current().Root().Children(), IsEmpty());
}

struct Sample {
  std::string name;
  float share = 0.1f;
  std::vector<Mood> moods;
  void DeclareFields(Fields& fields) {
    fields("name", name);
    fields("share", share);
    fields("moods", moods);
  }
};

TEST_F(Scenes, RecordsIgnoreUnknownKeysAndWriteInDeclaredOrder) {
  // The null leaves share at its default, and moods may be given by name or number. Unlike a
  // component, a record accepts a key it does not declare.
  const auto sample =
      FromJson<Sample>(R"({"moods": ["Merry", 0], "extra": 1, "share": null, "name": "é"})", "s");
  EXPECT_EQ(ToJson(sample), R"({"name":"é","share":0.1,"moods":[3,0]})");
}

}  // namespace
