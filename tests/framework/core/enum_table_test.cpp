// The {value, name} table: both lookups, in and out of value order, and the check that a table
// names every value once.
#include "src/framework/core/enum_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/enum_table_check.h"

namespace {

// Runs one set of lookups over two tables that hold the same rows in different order, so an answer
// that depends on row order shows up. NONE and END lie just outside the named values 0..2 and have
// no row in either table, which makes them misses. A broken table then pins down the fault texts
// and their order.
enum class colour : int { NONE = -1, RED = 0, GREEN = 1, BLUE = 2, END = 3 };

constexpr auto COLOURS = make_enum_table<colour>({
    TW_ENUM_ROW(colour, RED),
    TW_ENUM_ROW(colour, GREEN),
    TW_ENUM_ROW(colour, BLUE),
});
// The same rows out of value order: the lookups walk them.
constexpr auto SHUFFLED = make_enum_table<colour>({
    {colour::BLUE, "BLUE"},
    {colour::RED, "RED"},
    {colour::GREEN, "GREEN"},
});

static_assert(COLOURS.name(colour::GREEN) == "GREEN");
static_assert(COLOURS.value("BLUE") == colour::BLUE);

TEST(EnumTableTest, NamesAndValuesBothWaysInAndOutOfValueOrder) {
  for (const auto* table : {&COLOURS, &SHUFFLED}) {
    EXPECT_EQ(table->name(colour::RED), "RED");
    EXPECT_EQ(table->name(colour::BLUE), "BLUE");
    EXPECT_EQ(table->name(colour::NONE), "");
    EXPECT_EQ(table->name(colour::END), "");
    // The underlying type is fixed as int, so -7 is a valid colour though no enumerator has it.
    EXPECT_EQ(table->name(static_cast<colour>(-7)), "");
    EXPECT_EQ(table->value("GREEN"), colour::GREEN);
    EXPECT_EQ(table->value("green"), std::nullopt);
    EXPECT_EQ(table->value(""), std::nullopt);
    EXPECT_TRUE(table->contains(colour::BLUE));
    EXPECT_FALSE(table->contains(colour::END));
  }
  EXPECT_EQ(tw_test::enum_table_faults(SHUFFLED, colour::RED, colour::END), std::vector<std::string>{});
}

TEST(EnumTableTest, TheCheckNamesEveryGapDoubleStrayAndNameFault) {
  EXPECT_EQ(tw_test::enum_table_faults(COLOURS, colour::RED, colour::END), std::vector<std::string>{});
  constexpr auto broken = make_enum_table<colour>({
      {colour::RED, "RED"},
      {colour::RED, "GREEN"},
      {colour::END, "END"},
      {colour::NONE, ""},
      {colour::RED, "RED"},
  });
  // END is an exclusive bound, hence 0..2. Faults of single rows come first, then row counts by
  // value, then repeated names. The {RED, "GREEN"} row counts towards the 3 rows of value 0, and
  // value 1 is left without one.
  EXPECT_EQ(tw_test::enum_table_faults(broken, colour::RED, colour::END),
            (std::vector<std::string>{"value 3 is outside 0..2", "value -1 is outside 0..2", "value -1 has no name",
                                      "value 0 is on 3 rows", "value 1 has no row", "value 2 has no row",
                                      "name RED is on 2 rows"}));
}

}  // namespace
