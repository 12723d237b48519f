// The soldier lists' sort chains as tables: each order's first key, then its fixed chain down to
// the soldier index.
#include "src/model/battle/unit/soldier/util_sort.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/features/party/party_mgr.h"
#include "tests/model/battle/unit/soldier/soldier_rows.h"

namespace {

using ns_unit::soldier::util_sort;
using sort_type = ns_sort::sort_enum::type;
using index = ns_unit::soldier::soldier_enum::index;
using scene = ns_scene::scene_enum::index;
using team = ns_team::team_enum::team_type;

class soldier_sort_test : public ::testing::Test {
 protected:
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    // star, element: 0 (3, WATER), 1 (5, DARKNESS), 2 (1, none), 3 (5, FIRE), 4 (3, DARKNESS), 5 (3, LAND).
    lay_soldier_rows({{3, 0}, {5, 5}, {1, -1}, {5, 1}, {3, 5}, {3, 2}});
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
    // Owned: level / awakening / cards. 1 and 3 are not owned; 2 sits in the campaign's party.
    own(index(0), 7, 0, 4);
    own(index(2), 7, 2, 9);
    own(index(4), 12, 1, 0);
    own(index(5), 7, 0, 6);
    ASSERT_TRUE(ns_party::party_info_mgr_my::instance().party_set(scene::GAME, 0, 0, index(2)));
  }
  void TearDown() override {
    engine::resources::remove_text("data/soldier");
    tenthwave::composition_root::reset_state();
  }
  static void own(index in_index, int in_lv, int in_awakening, std::int64_t in_card) {
    auto info = ns_unit::soldier::soldier_info_mgr_my::instance().add_item(in_index);
    info->set_lv(in_lv);
    info->set_awakening(in_awakening);
    info->set_card(in_card);
  }
  // Rows 0 and 1 with a null between them.
  static util_sort::row_list_ptr make_rows() {
    auto& table = ns_unit::soldier::local_data::instance();
    return std::make_shared<util_sort::row_list>(
        util_sort::row_list{table.get_data_using_index(0), nullptr, table.get_data_using_index(1)});
  }
  static std::vector<int> order(const util_sort::row_list_ptr& in_list) {
    std::vector<int> out;
    if (in_list) {
      for (const auto& r : *in_list) out.push_back(r ? static_cast<int>(r->soldier_index()) : -1);
    }
    return out;
  }
};

TEST_F(soldier_sort_test, every_order_follows_its_chain) {
  struct row {
    sort_type type;
    std::vector<int> all;    // every row of the table
    std::vector<int> owned;  // the roster's rows
  };
  const std::vector<row> rows = {
      // Owned by level; equal level and star: more cards, then the lower index; unowned by star, index.
      {sort_type::LV, {4, 5, 0, 2, 1, 3}, {4, 5, 0, 2}},
      {sort_type::STAR, {1, 3, 4, 5, 0, 2}, {4, 5, 0, 2}},
      {sort_type::AWAKENING, {2, 4, 5, 0, 1, 3}, {2, 4, 5, 0}},
      {sort_type::CARD, {2, 5, 0, 4, 1, 3}, {2, 5, 0, 4}},
      // DARKNESS first (owned before not), no element last.
      {sort_type::PROPERTY, {4, 1, 5, 3, 0, 2}, {4, 5, 0, 2}},
      // Owned first; in the party before a higher star.
      {sort_type::HAVE, {2, 4, 5, 0, 1, 3}, {2, 4, 5, 0}},
      // Not a soldier order: table order, roster order.
      {sort_type::DPS, {0, 1, 2, 3, 4, 5}, {0, 2, 4, 5}},
  };
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    EXPECT_EQ(order(soldiers.make_sort_list(r.type, scene::GAME, -1)), r.all);
    EXPECT_EQ(order(soldiers.make_sort_list_using_info(r.type, team::MY_TEAM, scene::GAME, -1)), r.owned);
  }
  EXPECT_EQ(soldiers.make_sort_list_using_info(sort_type::LV, team::ENEMY_TEAM, scene::GAME, -1), nullptr);
  EXPECT_EQ(soldiers.make_sort_list_using_info(sort_type::LV, team::OTHER_TEAM, scene::GAME, -1), nullptr);
}

TEST_F(soldier_sort_test, null_rows_come_first_and_empty_lists_are_refused) {
  auto list = soldier_sort_test::make_rows();
  util_sort::sort(list.get(), sort_type::STAR, team::MY_TEAM, scene::GAME, -1);
  EXPECT_EQ(order(list), (std::vector<int>{-1, 1, 0}));
  EXPECT_LT(util_sort::sort_star(nullptr, (*list)[1]), 0);
  EXPECT_GT(util_sort::sort_index((*list)[1], nullptr), 0);
  EXPECT_EQ(util_sort::sort_lv(nullptr, nullptr, team::MY_TEAM), 0);
  util_sort::row_list empty;
  EXPECT_EQ(util_sort::sort_using_lv(&empty, team::MY_TEAM), nullptr);
  EXPECT_EQ(util_sort::sort_using_card(nullptr, team::MY_TEAM), nullptr);
  EXPECT_EQ(util_sort::get_lv(index(1), team::MY_TEAM), -1);
  EXPECT_EQ(util_sort::get_card(index(2), team::MY_TEAM), 9);
}

}  // namespace
