/*
 * Checks the path from a JSON text resource to typed rows: load_data reads the table by its path,
 * json_helper parses the "infos" array, and make_data turns each element into a row. A row is
 * keyed by its position in the array, so skipped elements leave gaps in the keys. The cases also
 * fix what a failed load, a missing resource and dispose do to rows already held.
 */
#include "src/framework/core/local_data_abstract.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "src/framework/core/json_helper.h"
#include "src/framework/core/local_data_load.h"
#include "tests/support/expect_error.h"

namespace {

// A JSON row class as the features write them: short keys, -1 and "" by default.
struct json_row {
  int i = -1;
  long long v = -1;
  float f = -1;
  std::string t;
  int ac = -1;
  // Keys absent from the JSON keep the member defaults above and unknown keys are ignored, but a
  // value of the wrong type still fails, as {"i":"one"} does further down.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(json_row, i, v, f, t, ac)
};

struct row {
  int index = 0;
  long long value = 0;
  float ratio = 0;
  std::string text;
  bool active = false;
};

// Refuses rows whose i is 99, as a feature refuses a row it cannot use.
class test_loader : public local_json_data::local_data_abstract<row, json_row> {
 public:
  test_loader() : local_data_abstract("test data", "data/test_table") {}
  // Returning null drops the element without failing the load. The null check comes first because
  // a JSON null in the array arrives here as a null pointer.
  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data || in_data->i == 99) return nullptr;
    auto r = std::make_shared<row>();
    r->index = in_data->i;
    r->value = in_data->v;
    r->ratio = in_data->f;
    r->text = in_data->t;
    r->active = is_flag(in_data->ac);
    return r;
  }
};

class LocalDataTest : public ::testing::Test {
 protected:
  // The text resources are shared state, so a table left behind would be visible to the next test.
  void TearDown() override { engine::resources::reset(); }
  static void table(const std::string& text) { engine::resources::add_text("data/test_table", text); }
};

TEST_F(LocalDataTest, KeysArePositionsAndEmptyRowsLeaveGaps) {
  // Position 1 is null and position 2 is refused by make_data, which leaves keys 0 and 3. The
  // value 5000000000 does not fit 32 bits, so it also proves the wide field is read whole.
  table(R"({"infos":[{"i":1,"v":5000000000,"f":0.5,"t":"a","ac":1},null,{"i":99},{"i":3,"ac":2,"extra":"x"}]})");
  test_loader loader;
  EXPECT_EQ(loader.item_count(), 0);
  // Before a first load the index list is null; after a load that yields no rows it exists and is
  // empty.
  EXPECT_EQ(loader.index_list(), nullptr);
  ASSERT_TRUE(loader.load_data());
  EXPECT_EQ(loader.item_count(), 2);
  EXPECT_EQ(*loader.index_list(), (std::vector<int>{0, 3}));
  auto first = loader.get_data_using_index(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->value, 5000000000LL);
  EXPECT_EQ(first->ratio, 0.5f);
  EXPECT_EQ(first->text, "a");
  EXPECT_TRUE(first->active);
  auto last = loader.get_data_using_index(3);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->value, -1);  // omitted: the row class's default
  EXPECT_EQ(last->text, "");
  EXPECT_FALSE(last->active);  // only exactly 1 is a set flag
  EXPECT_EQ(loader.get_data_using_index(1), nullptr);
  EXPECT_EQ(loader.get_data_using_index(2), nullptr);
  EXPECT_EQ(loader.get_data_using_index(-1), nullptr);
}

TEST_F(LocalDataTest, AFailedLoadKeepsTheRowsAndDisposeEmpties) {
  // These two rows must survive each of the failed loads below, so the count of 2 is checked after
  // every one.
  table(R"({"infos":[{"i":1},{"i":2}]})");
  test_loader loader;
  ASSERT_TRUE(loader.load_data());

  tw_test::expect_error broken("json_helper: data/test_table: ");
  // Empty text, an empty array, a missing or mistyped "infos", cut-off JSON, plain words and a
  // mistyped field all make load_data answer false.
  const char* refused[] = {
      "",         R"({"infos":[]})",           R"({"rows":[{"i":1}]})", R"({"infos":5})", R"({"infos":[{"i":1},)",
      "not json", R"({"infos":[{"i":"one"}]})"};
  for (const char* text : refused) {
    table(text);
    EXPECT_FALSE(loader.load_data()) << text;
    EXPECT_EQ(loader.item_count(), 2) << text;
  }
  // A broken text names the file; a merely empty one is no error.
  table("{\"infos\":[{\"i\":1}");
  EXPECT_FALSE(loader.load_data());
  // Finding the prefix at position 0 means the message starts with the resource path.
  EXPECT_EQ(json_helper::instance().last_error().rfind("data/test_table: ", 0), 0u)
      << json_helper::instance().last_error();
  engine::resources::remove_text("data/test_table");
  EXPECT_FALSE(loader.load_data());
  // The message of the previous broken text must be gone too, since a missing resource counts as
  // empty and not as an error.
  EXPECT_EQ(json_helper::instance().last_error(), "");

  loader.dispose();
  EXPECT_EQ(loader.item_count(), 0);
  EXPECT_EQ(loader.get_data_using_index(0), nullptr);
  table(R"({"infos":[{"i":99},{"i":99}]})");
  EXPECT_TRUE(loader.load_data());  // elements were there, even though no row came of them
  ASSERT_NE(loader.index_list(), nullptr);
  EXPECT_EQ(loader.item_count(), 0);
}

TEST_F(LocalDataTest, JsonTextRoundTrips) {
  auto& helper = json_helper::instance();
  EXPECT_FALSE(helper.from_json<json_row>("").has_value());
  // An empty list is written as empty text, which from_json in turn reads as no value, so an empty
  // list does not round trip.
  EXPECT_EQ(helper.to_json<json_row>({}), "");
  auto rows = helper.from_json<json_row>(R"({"infos":[{"i":7,"t":"x"},null]})");
  ASSERT_TRUE(rows.has_value());
  auto again = helper.from_json<json_row>(helper.to_json(*rows));
  ASSERT_TRUE(again.has_value());
  ASSERT_EQ(again->size(), 2u);
  EXPECT_EQ((*again)[0]->i, 7);
  EXPECT_EQ((*again)[0]->t, "x");
  // The null element keeps its place; dropping it would shift the positions that serve as keys.
  EXPECT_EQ((*again)[1], nullptr);
}

}  // namespace
