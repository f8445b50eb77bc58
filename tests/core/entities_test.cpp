/*
 * Checks singletons that are found in the scene or made on demand, components that announce
 * themselves once, and prefab copies placed under a parent. Step moves the engine on where a start
 * or a destruction has to take effect before the result can be read.
 */
#include "core/entities/entity_behaviour.h"
#include "core/entities/entity_creator.h"
#include "core/entities/singletons.h"
#include "engine/scene/component_registry.h"
#include "support/engine_test.h"

namespace ribbon {
namespace {

using EntitiesTest = support::EngineTest;

struct Hub : AbstractMonoSingleton<Hub> {};

TEST_F(EntitiesTest, ASingletonIsFoundInTheSceneOrElseCreatedOnce) {
  const Ref<Hub> created = Hub::Instance();
  EXPECT_EQ(created->node().Name(), "Hub");
  EXPECT_EQ(Hub::Instance(), created);

  // The restart drops the Hub made above, so the one placed by hand must be found and no second
  // one created.
  RestartEngine();
  Hub& placed = Node::Create("Placed").AddComponent<Hub>();
  EXPECT_EQ(Hub::Instance().get(), &placed);
}

TEST_F(EntitiesTest, DestroyingAnyOneEndsTheSingletonForTheRun) {
  const Ref<Hub> kept = Hub::Instance();
  // The stray is not the instance in use, yet its end takes the kept one along, and a Hub added
  // later does not revive the singleton.
  Node::Create("Stray").AddComponent<Hub>().node().Destroy();
  Step(2);
  EXPECT_FALSE(kept);
  Node::Create("Late").AddComponent<Hub>();
  EXPECT_TRUE(Hub::Destroyed());
  EXPECT_FALSE(Hub::Instance());
}

// The base decides when RiseEvent is called; the count shows whether that happened, and how often.
template <class Base>
struct Announcer : Base {
  void RiseEvent() override { ++count; }
  int count = 0;
};

TEST_F(EntitiesTest, AnnouncersSpeakOnceAtCreationOrAtStart) {
  Node& node = Node::Create("Spot");
  const auto& early = node.AddComponent<Announcer<EntityBehaviourRiserEventOnAwake>>();
  const auto& late = node.AddComponent<Announcer<EntityBehaviourRiserEventOnStart>>();
  EXPECT_EQ(std::pair(early.count, late.count), std::pair(1, 0));
  Step(2);
  EXPECT_EQ(std::pair(early.count, late.count), std::pair(1, 1));
}

TEST_F(EntitiesTest, CopiesKeepTheirLocalPlaceAndGoToTheTopWithoutALivingParent) {
  ComponentRegistry::Current().Add<Doll>();
  const Prefab<Doll> prefab(Template::Parse(R"({"position": [1, 2], "components": {"Doll": {}}})"));
  const Ref<Node> shelf = &Node::Create("Shelf");
  shelf->SetPosition(Vec2(10, 0));

  const auto dolls = EntityCreator::CreateEntities(std::vector{prefab, prefab}, shelf);
  ASSERT_EQ(dolls.size(), 2u);
  // The prefab's local (1, 2) is kept under a shelf at (10, 0), which gives (11, 2) in the world.
  EXPECT_EQ(dolls[1]->Transform().Position(), Vec3(11, 2, 0));
  // A doll already has the component and gets it back, while the shelf has none and receives a new
  // one.
  EXPECT_EQ(GetOrCreateComponent<Doll>(*dolls[0]), dolls[0]);
  EXPECT_EQ(&GetOrCreateComponent<Doll>(*shelf)->node(), shelf.get());

  shelf->Destroy();
  Step();
  // The reference to the destroyed shelf counts as no parent, so the copy is still made, at the
  // top of the scene.
  EXPECT_EQ(EntityCreator::CreateEntity(prefab, shelf)->Transform().Parent(), nullptr);
}

}  // namespace
}  // namespace ribbon
