// The stage table and the reward formulas over it: gold from the hero's ATTACK price, exp with the
// level hand-over, the equipment, stone and collection drops by blocks, and the none values of a
// level without a usable row.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/features/equipment/local_data.h"
#include "tests/model/battle/stage/stage_fixture.h"

namespace {

using number = lib_infinity_number::infinity_number;
using ns_unit::hero::hero_enum;

// A row with every key: the block sizes, caps and starts the cases below read.
const char* ROW_LV1 =
    R"({"l": 1, "g_a": 1.0, "e_a_b": 3, "e_a_c": 50, "e_s": 1, "e_m": 3, "e_p_s": 0.01, "e_p_a": 0.002,
        "e_p_m": 0.015, "e_r_c": 2, "e_r_m": 8, "es_s": 2, "es_a": 3, "es_m": 20, "es_p_s": 0.1, "es_p_a": 0.05,
        "es_p_m": 0.5, "es_r_c": 5, "es_r_m": 12, "c_s": 1, "c_a": 2, "c_m": 4, "c_p_s": 0.02, "c_p_a": 0.01,
        "c_p_m": 0.035, "c_r_c": 2, "c_r_m": 3})";

class stage_reward_test : public stage_fixture {
 protected:
  void SetUp() override {
    stage_fixture::SetUp();
    ASSERT_TRUE(ns_unit::hero::local_levelup_data::instance().load_data());
  }
  // The ATTACK price of raising from that level, divided and multiplied as the gold does.
  static std::shared_ptr<number> gold_of(std::int64_t in_hero_lv, int in_play_count, float in_gold_add) {
    auto price = ns_unit::hero::hero_mgr::instance().get_levelup_cost(hero_enum::levelup_index::ATTACK, in_hero_lv);
    if (!price || !price->value_infinity()) return nullptr;
    auto n = std::make_shared<number>(price->value_infinity());
    n->divide(decimal(in_play_count), false);
    n->multiply(in_gold_add, true);
    return n;
  }
  static std::shared_ptr<number> amount(std::int64_t in_value) { return std::make_shared<number>(in_value); }
  // Both amounts there and equal, group by group, whatever scale each group keeps.
  static ::testing::AssertionResult same(const std::shared_ptr<number>& in_got, const std::shared_ptr<number>& in_want) {
    if (!in_got || !in_want) return ::testing::AssertionFailure() << (in_got ? "no expected amount" : "no amount");
    if (groups(*in_got) == groups(*in_want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << in_got->ToStringDebug() << " against " << in_want->ToStringDebug();
  }
  static std::map<int, decimal> groups(const number& in_value) {
    std::map<int, decimal> out;
    const std::string text = in_value.ToStringDebug();  // "[g]v[g]v..."
    for (std::size_t at = text.find('['); at != std::string::npos;) {
      const std::size_t close = text.find(']', at);
      const std::size_t next = text.find('[', close);
      out[std::stoi(text.substr(at + 1, close - at - 1))] =
          *decimal::parse(text.substr(close + 1, next == std::string::npos ? std::string::npos : next - close - 1));
      at = next;
    }
    return out;
  }
};

TEST_F(stage_reward_test, the_shipped_table_has_a_full_row_for_every_level) {
  auto& table = ns_stage::local_data::instance();
  ASSERT_EQ(table.item_count(), 12);
  for (int lv = 1; lv <= 12; ++lv) {
    const auto row = table.get_data_using_lv(lv);
    ASSERT_TRUE(row) << lv;
    EXPECT_GT(row->gold_add(), 0.0f) << lv;
    EXPECT_GE(row->exp_add_boss(), 1) << lv;
    EXPECT_GE(row->equipment_range_count(), 1) << lv;
    EXPECT_GE(row->equipment_stone_range_count(), 1) << lv;
    EXPECT_GE(row->collection_range_count(), 1) << lv;
    EXPECT_GT(row->collection_prob_max(), 0.0f) << lv;
    EXPECT_GE(row->collection_range_max(), 1) << lv;
    // Every level's first clears pay something.
    EXPECT_NE(rules().get_gold(lv, 1, 1), nullptr) << lv;
    EXPECT_GT(rules().get_exp(lv, 1, 1), 0) << lv;
  }
}

TEST_F(stage_reward_test, rows_are_found_by_their_level_the_first_in_file_order) {
  load_stage_rows(R"({"l": 0, "g_a": 9}, {"l": 2, "g_a": 2}, {"l": 2, "g_a": 3}, {"l": 3})");
  auto& table = ns_stage::local_data::instance();
  EXPECT_FLOAT_EQ(table.get_data_using_lv(2)->gold_add(), 2.0f);
  EXPECT_EQ(table.get_data_using_lv(0), nullptr);
  EXPECT_EQ(table.get_data_using_lv(-1), nullptr);
  EXPECT_EQ(table.get_data_using_lv(1), nullptr);
  const auto bare = table.get_data_using_lv(3);  // keys left out keep their defaults
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->exp_add_boss(), -1);
  EXPECT_EQ(bare->collection_range_max(), -1);
  EXPECT_FLOAT_EQ(bare->gold_add(), 0.0f);
  EXPECT_FLOAT_EQ(bare->equipment_stone_prob_max(), 0.0f);
  table.dispose();
  EXPECT_EQ(table.get_data_using_lv(2), nullptr);
}

// Level 1 chapter 1 pays for the hero level equal to the stage over 5 clears (stage 100 too); a
// higher level prices chapter c as chapter c + 9 of the level below, with its own multiplier.
TEST_F(stage_reward_test, gold_follows_the_attack_price_of_the_assumed_hero_level) {
  EXPECT_EQ(rules().get_gold_proper_hero_lv(1, 1, 37), 37);
  EXPECT_EQ(rules().get_gold_proper_hero_lv(2, 1, 7), 907);
  EXPECT_EQ(rules().get_gold_proper_hero_lv(1, 10, 7), 907);
  EXPECT_EQ(rules().get_gold_proper_hero_lv(0, 1, 7), -1);
  struct row {
    std::int64_t hero_lv;
    int stage, play_count;
  };
  for (const row& r : {row{1, 1, 5}, row{99, 99, 5}, row{100, 100, 5}, row{100, 1, 6}, row{4999, 1, 50},
                       row{50, 100, 4}, row{100000, 100, 49}}) {
    EXPECT_EQ(rules().get_gold_play_count_for_levelup(r.hero_lv, r.stage), r.play_count) << r.hero_lv;
  }
  // The sample ATTACK line: 100, then 25 more per level; level 1 doubles it.
  ASSERT_FLOAT_EQ(rules().get_data(1)->gold_add(), 2.0f);
  EXPECT_TRUE(same(rules().get_gold(1, 1, 1), amount(40)));
  EXPECT_TRUE(same(rules().get_gold(1, 1, 100), amount(1030)));
  const float lv2_add = rules().get_data(2)->gold_add();
  ASSERT_NE(lv2_add, 1.0f);
  EXPECT_TRUE(same(rules().get_gold(2, 1, 7), gold_of(907, 14, lv2_add)));
  EXPECT_FALSE(same(rules().get_gold(2, 1, 7), gold_of(907, 14, 1.0f)));  // level 2's own multiplier
  EXPECT_EQ(rules().get_gold(0, 1, 1), nullptr);
  EXPECT_EQ(rules().get_gold(13, 1, 1), nullptr);
}

// Past the ATTACK line's last priced level the gold stays at that level's price: an empty gold
// reward would leave the clear without a reward.
TEST_F(stage_reward_test, gold_past_the_last_priced_level_pays_the_last_price) {
  engine::resources::add_text("data/hero_levelup",
                              R"({"infos":[{"i": 0, "n": "ATK", "c_b": 100, "c_a": 25, "m_l": 500, "ab_i": 0}]})");
  ASSERT_TRUE(ns_unit::hero::local_levelup_data::instance().load_data());
  ASSERT_EQ(ns_unit::hero::hero_mgr::instance().get_levelup_cost(hero_enum::levelup_index::ATTACK, 600), nullptr);
  const float lv1_add = rules().get_data(1)->gold_add();
  EXPECT_TRUE(same(rules().get_gold(1, 6, 100), gold_of(499, 10, lv1_add)));  // hero level 600
  EXPECT_TRUE(same(rules().get_gold(1, 5, 99), gold_of(499, 9, lv1_add)));    // hero level 499 itself
}

TEST_F(stage_reward_test, exp_grows_by_stage_and_chapter_and_each_level_starts_from_chapter_10_below) {
  load_stage_rows(std::string(ROW_LV1) + R"(, {"l": 2, "e_a_b": 5, "e_a_c": 70}, {"l": 4, "e_a_b": 1, "e_a_c": 1})");
  EXPECT_EQ(rules().get_exp(1, 1, 1), 1);
  EXPECT_EQ(rules().get_exp(1, 1, 8), 1 + 3 * 7);
  EXPECT_EQ(rules().get_exp(1, 2, 1), 1 + 99 * 3 + 50);
  const std::int64_t base2 = rules().get_exp(1, 10, 1);
  EXPECT_EQ(base2, 1 + 3 * 99 * 9 + 50 * 9);
  EXPECT_EQ(rules().get_exp_base(2), base2);
  EXPECT_EQ(rules().get_exp(2, 1, 1), base2);
  EXPECT_EQ(rules().get_exp(2, 3, 5), base2 + 5 * (99 * 2 + 4) + 70 * 2);
  EXPECT_EQ(rules().get_exp_base(1), 1);
  // Level 3 has no row: neither it nor the level above it has exp.
  EXPECT_EQ(rules().get_exp(3, 1, 1), -1);
  EXPECT_EQ(rules().get_exp_base(4), -1);
  EXPECT_EQ(rules().get_exp(1, 0, 1), -1);
}

TEST_F(stage_reward_test, drops_climb_per_block_and_stand_at_their_caps_past_the_last_block) {
  load_stage_rows(ROW_LV1);
  // Stones, blocks of 5 chapters up to chapter 12.
  struct stone {
    int chapter;
    std::int64_t amount;
    float prob;
  };
  for (const stone& s : {stone{1, 2, 0.1f}, stone{2, 2, 0.15f}, stone{5, 2, 0.3f}, stone{6, 5, 0.1f},
                         stone{12, 8, 0.15f}, stone{13, 20, 0.5f}, stone{400, 20, 0.5f}}) {
    EXPECT_TRUE(same(rules().get_equipment_stone_value(1, s.chapter), amount(s.amount))) << s.chapter;
    EXPECT_FLOAT_EQ(rules().get_equipment_stone_prob(1, s.chapter), s.prob) << s.chapter;
  }
  // Collection, laps of 12 chapters in blocks of 2 laps up to lap 3.
  struct card {
    int chapter, amount;
    float prob;
  };
  for (const card& c : {card{1, 1, 0.02f}, card{12, 1, 0.02f}, card{13, 1, 0.03f}, card{25, 3, 0.02f},
                        card{37, 4, 0.035f}}) {
    EXPECT_EQ(rules().get_collection_value(1, c.chapter), c.amount) << c.chapter;
    EXPECT_FLOAT_EQ(rules().get_collection_prob(1, c.chapter), c.prob) << c.chapter;
  }
  // Equipment: the type order climbs per block of 2 chapters from 1 up to 3, with no last block.
  auto& equipment = ns_equipment::local_data::instance();
  for (int order = 0; order <= 4; ++order) {
    auto row = std::make_shared<ns_equipment::equipment_data>();
    row->index = 100 + order;
    row->type = ns_equipment::equipment_enum::type::WEAPON;
    row->type_order = order;
    equipment.add_data(row->index, row);
  }
  using ns_equipment::equipment_enum;
  EXPECT_EQ(rules().get_equipment_index(equipment_enum::type::WEAPON, 1, 1), 101);
  EXPECT_EQ(rules().get_equipment_index(equipment_enum::type::WEAPON, 1, 3), 102);
  EXPECT_EQ(rules().get_equipment_index(equipment_enum::type::WEAPON, 1, 99), 103);
  EXPECT_EQ(rules().get_equipment_index(equipment_enum::type::ARMOR, 1, 1), -1);
  EXPECT_FLOAT_EQ(rules().get_equipment_index_prob(1, 2), 0.012f);
  EXPECT_FLOAT_EQ(rules().get_equipment_index_prob(1, 4), 0.012f);
  EXPECT_FLOAT_EQ(rules().get_equipment_index_prob(1, 9), 0.015f);
}

// A level without a row, and a row whose block size is below 1 (it would divide by zero), give
// every drop's none value.
TEST_F(stage_reward_test, no_usable_row_gives_the_none_values) {
  load_stage_rows(R"({"l": 1, "g_a": 1, "e_a_b": 1, "e_a_c": 1, "e_s": 0, "e_m": 5, "e_p_s": 0.1, "e_p_m": 0.2,
                      "e_r_c": 0, "e_r_m": 9, "es_s": 1, "es_m": 5, "es_p_s": 0.1, "es_p_m": 0.2, "es_r_c": -3,
                      "es_r_m": 9, "c_s": 1, "c_m": 5, "c_p_s": 0.1, "c_p_m": 0.2, "c_r_m": 9})");
  ns_equipment::local_data::instance().add_data(7, std::make_shared<ns_equipment::equipment_data>());
  for (int lv : {1, 2}) {
    EXPECT_EQ(rules().get_equipment_index(ns_equipment::equipment_enum::type::WEAPON, lv, 1), -1) << lv;
    EXPECT_EQ(rules().get_equipment_index_prob(lv, 20), 0.0f) << lv;
    EXPECT_EQ(rules().get_equipment_stone_value(lv, 1), nullptr) << lv;
    EXPECT_EQ(rules().get_equipment_stone_prob(lv, 20), 0.0f) << lv;
    EXPECT_EQ(rules().get_collection_value(lv, 1), -1) << lv;
    EXPECT_EQ(rules().get_collection_prob(lv, 200), 0.0f) << lv;
  }
  EXPECT_EQ(rules().get_exp(2, 1, 1), -1);
  EXPECT_EQ(rules().get_gold(2, 1, 1), nullptr);
}

}  // namespace
