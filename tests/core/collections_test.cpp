/*
 * Exercises the weighted list, the sorter, the neighbour slicer, the action queue and the
 * id-sorted dictionary one after another on small literal data. Random results are judged by
 * tallies over thousands of rounds with a tolerance, while the rest is compared exactly. Item is
 * the element shared by the weighted list, the sorter and the dictionary, and IdsOf reduces items
 * to their ids so that the matchers can compare an order.
 */
#include "core/collections/action_queue.h"
#include "core/collections/quick_sort.h"
#include "core/collections/serializable_dictionary_sorted_by_id.h"
#include "core/collections/slicer_linked_list.h"
#include "core/collections/weighted_random_list.h"
#include "engine/data/records.h"
#include "support/engine_test.h"

namespace ribbon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using CollectionsTest = support::EngineTest;

// Offers what the containers ask of an element. DeclareFields names the id alone, so the weight
// does not reach the stored JSON.
struct Item {
  int id = 0;
  double weight = 0;

  int ID() const { return id; }
  double Weight() const { return weight; }
  void DeclareFields(Fields& fields) { fields("id", id); }
};

std::vector<int> IdsOf(const std::vector<Item>& items) {
  std::vector<int> ids;
  for (const Item& item : items) ids.push_back(item.id);
  return ids;
}

TEST_F(CollectionsTest, DrawsAndShufflesFollowTheWeights) {
  // The weights add up to 4, so in 4000 rounds ids 0 and 2 are due about 1000 times, id 3 about
  // 2000 times, and id 1 not at all.
  WeightedRandomList<Item> list{{0, 1}, {1, 0}, {2, 1}, {3, 2}};
  std::array<int, 4> drawn{}, first{};
  for (int i = 0; i < 4000; ++i) {
    ++drawn.at(list.GetRandom().id);
    const std::vector<int> order = IdsOf(list.GetShuffledList());
    ASSERT_THAT(order, UnorderedElementsAre(0, 1, 2, 3));
    // An item without weight still belongs to the shuffle, but behind those that have one.
    ASSERT_EQ(order.back(), 1);
    ++first.at(order.front());
  }
  // The first place of a shuffle must follow the same odds as a single draw. A count strays by
  // about 27 at a chance of 1/4 and 32 at 1/2, so 120 is close to four standard deviations.
  for (const auto& counts : {drawn, first}) {
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[3], 2000, 120);
  }
}

TEST_F(CollectionsTest, WithoutWeightsTheFirstIsDrawnAndShufflesAreEven) {
  WeightedRandomList<Item> list{{0, 0}, {1, 0}, {2, 0}};
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(list.GetRandom().id, 0);
    ++orders[IdsOf(list.GetShuffledList())];
  }
  // Three items have 3! = 6 orders, due 3000 / 6 = 500 times apiece.
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 500, 90);
}

TEST_F(CollectionsTest, AFilterNarrowsTheDraw) {
  WeightedRandomList<std::shared_ptr<Item>> list{std::make_shared<Item>(1, 50), std::make_shared<Item>(2, 0)};
  // The filter leaves one item, which is drawn in spite of its weight of 0. When nothing is left,
  // the result is an empty pointer.
  EXPECT_EQ(list.GetRandom([](const auto& item) { return item->id == 2; }), list[1]);
  EXPECT_EQ(list.GetRandom([](const auto&) { return false; }), nullptr);
}

TEST_F(CollectionsTest, SortsARangeOrTheWholeListById) {
  std::vector<Item> items{{5}, {9}, {3}, {3}, {1}}, none;
  // Both bounds are inclusive: positions 1 to 3 hold 9, 3, 3 and become 3, 3, 9, while the 5 and
  // the 1 outside stay put.
  QuickSort::Sort(items, 1, 3);
  EXPECT_THAT(IdsOf(items), ElementsAre(5, 3, 3, 9, 1));
  // Bounds of -1 stand for the whole list.
  QuickSort::Sort(items, -1, -1);
  EXPECT_THAT(IdsOf(items), ElementsAre(1, 3, 3, 5, 9));
  EXPECT_NO_THROW(QuickSort::Sort(none));
  EXPECT_THROW(QuickSort::Sort(items, 0, 5), OutOfRangeError);
}

TEST_F(CollectionsTest, NeighboursComeNearestFirst) {
  const std::list<char> row{'a', 'b', 'c'};
  const auto from = [&](int index, SidesEnum side, int count) {
    return SlicerLinkedList::GetPartLinkedList(row, std::next(row.begin(), index), side, count);
  };
  EXPECT_THAT(from(0, SidesEnum::RightSide, 1), ElementsAre('b'));
  EXPECT_THAT(from(0, SidesEnum::RightSide, 5), ElementsAre('b', 'c'));
  EXPECT_THAT(from(2, SidesEnum::LeftSide, 2), ElementsAre('b', 'a'));
  // A count of 0 still yields the nearest neighbour, the same as a count of 1.
  EXPECT_THAT(from(2, SidesEnum::LeftSide, 0), ElementsAre('b'));
  EXPECT_THAT(from(0, SidesEnum::LeftSide, 1), IsEmpty());
  EXPECT_THROW(from(1, SidesEnum::None, 1), OutOfRangeError);
}

TEST_F(CollectionsTest, AnActionQueueHandsOutOneItemAtATimeAndThenCompletes) {
  Object listener;
  std::string heard;
  ActionQueue<std::string, int> queue;
  queue
      .OnNext(&listener, [&](const std::string& item, int result) { heard += item + std::to_string(result); })
      .AddCompletionListener(&listener, [&] { heard += "."; });
  queue.push("a");
  queue.push("b");
  // Two items meet three results: a goes out with 1, b with 2, and the completion is heard once.
  for (int result : {1, 2, 3}) queue.MoveNext(result);
  queue.RemoveCompletionListener(&listener);
  queue.MoveNext(4);
  EXPECT_EQ(heard, "a1b2.");
}

TEST_F(CollectionsTest, ADictionaryIsStoredAsItsValuesInIdOrder) {
  using Dictionary = SerializableDictionarySortedByID<int, Item>;
  // The values come in as 7, 2 and leave as 2, 7. A repeated id is refused instead of replacing
  // the earlier value.
  EXPECT_EQ(ToJson(FromJson<Dictionary>(R"({"values":[{"id":7},{"id":2}]})", "test")),
            R"({"values":[{"id":2},{"id":7}]})");
  EXPECT_THROW(FromJson<Dictionary>(R"({"values":[{"id":7},{"id":7}]})", "test"), FormatError);
}

}  // namespace
}  // namespace ribbon
