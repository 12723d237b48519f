/*
 * Checks the helpers of util_network through its shared instance: reading rows out of a flat list
 * of strings, joining values, filling a form and comparing versions. The row reader takes the
 * index by reference and moves it, so the checks on one list build on each other, while the other
 * tests use only local data.
 */
#include "src/framework/core/util_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rows = std::vector<std::vector<std::string>>;
using state = logic::enums::VERSION_STATE;
const util_network& un() { return util_network::instance(); }

TEST(UtilNetworkTest, ReadsRowsUpToEndAndLeavesTheIndexOnIt) {
  std::vector<std::string> items = {"a", "1", "x", "y", "z", "w", "end", "7", "p", "end"};
  int index = 1;
  // Reading starts after the item at the index, so the "1" is in no row; width 2 then gives items
  // 2-3 and 4-5.
  auto first = un().retrive_packet(&items, 2, index);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, (rows{{"x", "y"}, {"z", "w"}}));
  EXPECT_EQ(index, 6);
  EXPECT_EQ(items[static_cast<std::size_t>(index) + 1], "7");
  index = 7;
  EXPECT_EQ(*un().retrive_packet(&items, 1, index), (rows{{"p"}}));
  EXPECT_EQ(index, 9);

  std::vector<std::string> empty_list = {"a", "1", "end"};
  index = 1;
  // An empty list still yields a value holding no rows, unlike the refusals below, which yield
  // none.
  EXPECT_EQ(*un().retrive_packet(&empty_list, 3, index), rows{});
  EXPECT_EQ(index, 2);

  // No "end" and a row cut short: the reader stops at the last item and drops the stub.
  std::vector<std::string> cut = {"a", "1", "x", "y", "z"};
  index = 1;
  EXPECT_EQ(*un().retrive_packet(&cut, 2, index), (rows{{"x", "y"}}));
  EXPECT_EQ(index, 4);

  EXPECT_FALSE(un().retrive_packet(nullptr, 2, index).has_value());
  EXPECT_FALSE(un().retrive_packet(&items, 0, index).has_value());
  index = -1;
  EXPECT_FALSE(un().retrive_packet(&items, 2, index).has_value());
}

TEST(UtilNetworkTest, JoinsQualifyingValues) {
  std::vector<int> ints = {3, -1, 5};
  EXPECT_EQ(un().convert_list_to_str(&ints, ","), "3,5");
  std::vector<int> none = {-1};
  EXPECT_EQ(un().convert_list_to_str(&none, ","), "");
  // The cast picks the int overload, since a bare nullptr fits no single list type.
  EXPECT_EQ(un().convert_list_to_str(static_cast<const std::vector<int>*>(nullptr), ","), "");
  std::vector<std::string> strs = {"a", "", "b"};
  EXPECT_EQ(un().convert_list_to_str(&strs, ","), "a,b");

  util_network::form_sections form;
  EXPECT_FALSE(un().add_item(&form, "", "v"));
  EXPECT_FALSE(un().add_item(&form, "k", ""));
  EXPECT_TRUE(un().add_item(&form, "uid", "42"));
  // The two refused calls left nothing behind.
  EXPECT_EQ(form.size(), 1u);
}

TEST(UtilNetworkTest, ComparesVersions) {
  // Order is server, client, result. A higher first or second server part asks for a major update,
  // a higher third part for a minor one.
  const std::tuple<const char*, const char*, state> cases[] = {
      {"1.2.3", "1.2.4", state::CLIENT_NEW},
      {"1.3.0", "1.2.9", state::NEED_MAJOR_UPDATE},
      {"2.0.0", "1.9.9", state::NEED_MAJOR_UPDATE},
      {"1.2.3", "1.2.2", state::NEED_MINOR_UPDATE},
      {"1.2.3", "1.2.3", state::SAME},
      {"1.2", "1.2.0", state::INVALID},
      {"1.2.3.4", "1.2.3", state::INVALID},
      {"", "1.2.3", state::INVALID},
      {"1.x.3", "1.0.3", state::CLIENT_NEW},  // a part that is not a number counts as -1
  };
  for (auto [server, client, want] : cases)
    EXPECT_EQ(un().check_version(server, client), want) << server << " " << client;
}

}  // namespace
