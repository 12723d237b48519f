#include "engine/core/slot_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

namespace {

using engine::detail::no_slot;

// Items are ints that know their slot. The model keeps the living ones in the order they were
// added; after every step the list must hold the same, each item at the slot it was told.
template <std::uint32_t renumber_at>
struct checked_list {
  engine::detail::slot_list<int*, renumber_at> list;
  std::deque<int> values;  // stable addresses
  std::vector<std::uint32_t> slots;
  std::vector<int*> alive;

  void add() {
    values.push_back(static_cast<int>(values.size()));
    slots.push_back(list.add(&values.back()));
    alive.push_back(&values.back());
  }
  void take_at(std::size_t i) {
    int* item = alive[i];
    EXPECT_EQ(list.take(slots[static_cast<std::size_t>(*item)]), item);
    slots[static_cast<std::size_t>(*item)] = no_slot;
    alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(i));
  }
  void compact() {
    list.compact([this](int* item, std::uint32_t slot) { slots[static_cast<std::size_t>(*item)] = slot; });
  }
  void check() {
    std::vector<int*> walked;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]) walked.push_back(list[i]);
    }
    EXPECT_EQ(walked, alive);
    EXPECT_EQ(list.live_count(), alive.size());
    EXPECT_LE(list.size(), alive.size() * 4 / 3 + 1) << "the empty slots were not closed";
    for (int* item : alive) {
      const std::uint32_t slot = slots[static_cast<std::size_t>(*item)];
      ASSERT_LT(slot, no_slot);
      // Taking and putting back would reorder, so the slot is checked through a copy.
      auto copy = list;
      EXPECT_EQ(copy.take(slot), item);
    }
  }
};

// Oldest first (the empty slots gather at the front), newest first, and every third one, over
// many rounds of adds; a small renumbering limit makes the slot numbers start again many times.
TEST(SlotListTest, SlotsStayTrueThroughTakesAndCompaction) {
  enum class pattern { oldest, newest, every_third };
  for (pattern p : {pattern::oldest, pattern::newest, pattern::every_third}) {
    SCOPED_TRACE(static_cast<int>(p));
    checked_list<256> l;
    for (int round = 0; round < 60; ++round) {
      for (int k = 0; k < 10; ++k) l.add();
      for (int k = 0; k < 7 && !l.alive.empty(); ++k) {
        if (p == pattern::oldest) l.take_at(0);
        if (p == pattern::newest) l.take_at(l.alive.size() - 1);
        if (p == pattern::every_third) l.take_at(static_cast<std::size_t>(k * 3) % l.alive.size());
      }
      l.compact();
      l.check();
    }
  }
}

// Dropping the front moves nothing: the living items keep their slots.
TEST(SlotListTest, EmptyFrontGoesWithoutMovingTheRest) {
  checked_list<engine::detail::no_slot> l;
  for (int k = 0; k < 100; ++k) l.add();
  const std::vector<std::uint32_t> before = l.slots;
  for (int k = 0; k < 60; ++k) l.take_at(0);
  int moved = 0;
  l.list.compact([&](int*, std::uint32_t) { ++moved; });
  EXPECT_EQ(moved, 0);
  l.check();
  for (int* item : l.alive) EXPECT_EQ(l.slots[static_cast<std::size_t>(*item)], before[static_cast<std::size_t>(*item)]);
  l.add();
  EXPECT_EQ(l.slots.back(), 100u) << "numbers go on from the last one";
}

}  // namespace
