/*
 * Destroys one node while a tween, a stalled transfer and a drag are all under way on its
 * component, then lets each of them try to finish. The component writes to a list owned by the
 * test, which must stay empty after the destruction. A separate object awaits the tween and the
 * transfer, and so shows how the end of the owner reaches those who wait.
 */
#include "engine/draw/camera.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_events.h"
#include "engine/net/http.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"
#include "support/test_server.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes whatever reaches it, through its own memory: the sanitizer sees any call after its end.
struct Busy : Component, IDragHandler, IPointerClickHandler {
  void OnBeginDrag(const PointerEventData&) override { heard->push_back("begin"); }
  void OnDrag(const PointerEventData&) override { heard->push_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { heard->push_back("end"); }
  void OnPointerClick(const PointerEventData&) override { heard->push_back("tap"); }

  Task<> Fetch(std::string url) {
    co_await SendHttp({.url = url});
    heard->push_back("fetched");
  }

  Tween Slide() {
    return TweenMoveX(node(), 1, 1).OnComplete(this, [this] { heard->push_back("slid"); });
  }

  // Must be set before the first callback, since the handlers use it unchecked.
  std::vector<std::string>* heard = nullptr;
};

// Lives apart from the node, so its own tasks outlast the component whose work they await.
struct Onlooker : Object {
  Task<> Watch(Tween tween) { co_await tween; }
  Task<bool> IsToldOfFailure(Task<> task) {
    try {
      co_await task;
    } catch (const Error&) {
      co_return true;
    }
    co_return false;
  }
};

using Lifetime = support::EngineTest;

TEST_F(Lifetime, AnObjectEndsAmidATaskATweenATransferAndADrag) {
  support::TestServer server;
  server.SetFault("/", support::Fault::Stall);
  Template::Parse(R"({"components": {"Camera": {}, "PhysicsRaycaster": {}}})")->Instantiate(nullptr);
  const Ref<Node> node =
      &Template::Parse(R"({"components": {"BoxCollider2D": {"size": [9, 9]}}})")->Instantiate(nullptr);
  std::vector<std::string> heard;
  Busy& busy = node->AddComponent<Busy>();
  busy.heard = &heard;

  Onlooker onlooker;
  const Tween slide = busy.Slide();
  const Task<> watching = onlooker.Watch(slide);
  const Task<bool> isTold = onlooker.IsToldOfFailure(busy.Fetch(server.Url("/main.json")));
  const auto at = [](float x) { return Camera::Main()->WorldToScreenPoint({x, 0}); };
  Pointer::Press(at(0));
  Pointer::Move(at(1));
  Step();
  ASSERT_THAT(std::exchange(heard, {}), ElementsAre("begin", "drag"));
  // Without this check the test could pass with nothing left to interrupt.
  ASSERT_TRUE(slide.IsActive() && watching.IsRunning() && isTold.IsRunning());

  node->Destroy();
  Step();
  // The stalled answer may now come, and the steps below last longer than the one-second tween, so
  // a late completion would have time to show.
  server.ClearFaults();
  Pointer::Move(at(2));
  Step();
  Pointer::Release(at(2));
  StepSeconds(2);

  EXPECT_FALSE(node);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(slide.IsActive());
  EXPECT_FALSE(watching.IsRunning());
  // The awaiter of the transfer gets an error, whereas the awaiter of the tween simply finishes.
  EXPECT_TRUE(Await(isTold));
}

}  // namespace
