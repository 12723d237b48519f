// The hero skill table and the skills a side owns: prices and hero levels by tree place, the tree
// lookup, owned skills with their numbers by level and their caps, saving after a short delay
// (never the opponent's), and reading a save back, also one naming a skill the table lost.
#include <gtest/gtest.h>

#include <fstream>

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "tests/features/skill_hero/skill_fixture.h"
#include "tests/support/expect_error.h"

namespace {

// Adds the table and the path of the save file, which lies in the folder made for each test.
class skill_hero_table_test : public skill_fixture {
 protected:
  static ns_skill_hero::local_data& table() { return ns_skill_hero::local_data::instance(); }
  std::filesystem::path file() const { return folder_.path() / "save_data_skill_hero.dat"; }
};

// Hero level, price and step are not in the JSON; they are derived from the place "o" when the
// rows load.
TEST_F(skill_hero_table_test, a_rows_tree_place_sets_its_hero_level_and_prices) {
  // Replaces the fixture's text under the same name; the rows change only with the load_data()
  // below.
  engine::resources::add_text("data/skill_hero", R"({"infos": [
    {"i": 0, "t": 0, "o": 0, "b_e": 1}, {"i": 1, "t": 0, "o": 3, "b_e": 2}, {"i": 2, "t": 0, "o": 6},
    {"i": 3, "t": 0, "o": 7}, {"i": 4, "t": 0, "o": -1}, {"i": 5}
  ]})");
  ASSERT_TRUE(table().load_data());
  struct place {
    int index, hero_lv, cost, cost_add;
    bool buy_enable;
  };
  // Places 0, 3 and 6 have prices. Place 7 is past the last one, -1 is before the first, and row 5
  // names no place, so all three get -1 throughout. Only a "b_e" of 1 enables buying; 2 does not.
  for (const place& p : {place{0, 1, 200, 50, true}, place{1, 100, 850, 200, false}, place{2, 250, 2000, 350, false},
                         place{3, -1, -1, -1, false}, place{4, -1, -1, -1, false}, place{5, -1, -1, -1, false}}) {
    SCOPED_TRACE(p.index);
    const auto row = table().get_data_using_index(p.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->hero_lv, p.hero_lv);
    EXPECT_EQ(row->cost, p.cost);
    EXPECT_EQ(row->cost_add, p.cost_add);
    EXPECT_EQ(row->buy_enable, p.buy_enable);
  }
  // Missing keys: integers -1, numbers 0.
  const auto bare = table().get_data_using_index(5);
  EXPECT_EQ(bare->skill_index, skill::NONE);
  EXPECT_EQ(bare->max_lv, -1);
  EXPECT_EQ(bare->mp, -1);
  EXPECT_EQ(bare->berserker_index, ns_berserker::berserker_enum::index::NONE);
  EXPECT_EQ(bare->levelup_type, ns_ability::ability_enum::levelup_type::NONE);
  // The stat data exists even for a row without any keys, so readers get a ratio of 0 instead of a
  // null pointer.
  ASSERT_NE(bare->skill_stat_data, nullptr);
  EXPECT_EQ(bare->skill_stat_data->ratio(), 0.0f);
}

TEST_F(skill_hero_table_test, the_tree_lookup_finds_the_first_row_at_a_place) {
  engine::resources::add_text("data/skill_hero", R"({"infos": [
    {"i": 0, "t": 2, "o": 1, "mp": 7}, {"i": 1, "t": 2, "o": 1, "mp": 8}, {"i": 2, "t": 0, "o": 0}
  ]})");
  ASSERT_TRUE(table().load_data());
  // Rows 0 and 1 share this place; an mp of 7 shows that the earlier row was taken.
  ASSERT_NE(rules().get_data_using_tree(tree::LAND, 1), nullptr);
  EXPECT_EQ(rules().get_data_using_tree(tree::LAND, 1)->mp, 7);
  EXPECT_EQ(rules().get_data_using_tree(tree::WATER, 0)->index, static_cast<hero_skill>(2));
  EXPECT_EQ(rules().get_data_using_tree(tree::WATER, -1), nullptr);
  EXPECT_EQ(rules().get_data_using_tree(tree::NONE, 0), nullptr);
  // No row here belongs to the FIRE tree, so even its root is missing.
  EXPECT_EQ(rules().get_data_using_tree(tree::FIRE, 0), nullptr);
}

// The shipped table is one the rules can play: each row at its own index, its general skill in
// the skill table, each tree a root and places without gaps.
TEST_F(skill_hero_table_test, the_shipped_table_is_a_playable_tree) {
  // With the fixture's text gone, load_data() reads the shipped table.
  engine::resources::remove_text("data/skill_hero");
  ASSERT_TRUE(table().load_data());
  // One row for each skill of the enum; a skill added there without a row fails here.
  ASSERT_EQ(table().item_count(), static_cast<int>(hero_skill::END));
  std::vector<int> places(static_cast<int>(tree::END), 0);
  for (int key : *table().index_list()) {
    const auto row = table().get_data_using_index(key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(static_cast<int>(row->index), key);
    EXPECT_NE(ns_skill::skill_mgr::instance().get_data(row->skill_index), nullptr) << key;
    // Both bounds are asserted, not just expected, because the value indexes the vector below.
    ASSERT_GE(static_cast<int>(row->tree_index), 0);
    ASSERT_LT(static_cast<int>(row->tree_index), static_cast<int>(tree::END));
    ++places[static_cast<std::size_t>(row->tree_index)];
  }
  // A tree with n rows must answer for places 0 to n - 1. Three rows at places 0, 1 and 3 would
  // fail at 2, and so would two rows sharing a place.
  for (int t = 0; t < static_cast<int>(tree::END); ++t) {
    for (int order = 0; order < places[static_cast<std::size_t>(t)]; ++order) {
      EXPECT_NE(rules().get_data_using_tree(static_cast<tree>(t), order), nullptr) << t << "/" << order;
    }
  }
}

// The item returned by add_item is the stored one: later add_lv calls on the manager show through
// the same pointer.
TEST_F(skill_hero_table_test, an_owned_skill_follows_its_level_up_to_its_cap) {
  EXPECT_EQ(mine().add_item(hero_skill::NONE), nullptr);
  EXPECT_EQ(mine().add_item(hero_skill::SHOCK), nullptr);  // no row
  const auto ball = mine().add_item(hero_skill::FIREBALL_EACH);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->lv(), 1);
  EXPECT_FLOAT_EQ(ball->ratio(), 2.0f);
  EXPECT_EQ(ball->skill_index(), skill::FIREBALL_EACH);
  EXPECT_EQ(ball->mp(), 25);
  EXPECT_FALSE(ball->name().empty());
  EXPECT_EQ(mine().add_item(hero_skill::FIREBALL_EACH), nullptr);  // owned already
  EXPECT_TRUE(mine().add_lv(hero_skill::FIREBALL_EACH));
  EXPECT_TRUE(mine().add_lv(hero_skill::FIREBALL_EACH));
  // From level 1 to 3: 2.0 + 2 * 0.1.
  EXPECT_FLOAT_EQ(ball->ratio(), 2.2f);  // two growth steps of 0.1
  EXPECT_TRUE(ball->is_lv_max());
  EXPECT_FALSE(mine().add_lv(hero_skill::FIREBALL_EACH));  // at its cap of 3
  // A negative level is ignored and the old one kept.
  ball->set_lv(-1);
  EXPECT_EQ(ball->lv(), 3);
  // Without a cap a skill always levels; without a skill nothing does.
  own(hero_skill::FIREBALL, 500);
  // FIREBALL has a cap of 0 in the table, which means no cap.
  EXPECT_TRUE(mine().add_lv(hero_skill::FIREBALL));
  EXPECT_EQ(lv_of(hero_skill::FIREBALL), 501);
  EXPECT_FALSE(mine().add_lv(hero_skill::NONE));
  // DRAGON_FIRE has a row but is not owned.
  EXPECT_FALSE(mine().add_lv(hero_skill::DRAGON_FIRE));
  EXPECT_EQ(mine().index_list(), (std::vector<hero_skill>{hero_skill::FIREBALL_EACH, hero_skill::FIREBALL}));
  EXPECT_EQ(mine().get_item_using_index(1)->skill_hero_index(), hero_skill::FIREBALL);
  // Two skills are owned, so position 2 is just past the end.
  EXPECT_EQ(mine().get_item_using_index(2), nullptr);
  EXPECT_EQ(ns_skill_hero::skill_hero_info_mgr::get_item(team::OTHER_TEAM, hero_skill::FIREBALL), nullptr);
}

TEST_F(skill_hero_table_test, changes_save_once_after_half_a_second_and_the_opponent_never_saves) {
  // This and the two level-ups fall in the same frame, before the delay has begun to run.
  own(hero_skill::FIREBALL, 1);
  EXPECT_TRUE(mine().add_lv(hero_skill::FIREBALL));
  EXPECT_TRUE(mine().add_lv(hero_skill::FIREBALL));
  frames(24);  // 0.4 s
  EXPECT_FALSE(std::filesystem::exists(file()));
  // 32 frames in all, about 0.53 s, just past the delay.
  frames(8);
  ASSERT_TRUE(std::filesystem::exists(file()));
  const auto saved = serializer::Deserialize<ns_skill_hero::skill_hero_info_mgr_saved_data>(
      ns_save_data::util_save::read_payload(file().string()));
  ASSERT_NE(saved, nullptr);
  ASSERT_EQ(saved->count(), 1);
  // Bought at 1 and raised twice: the file holds the final state, not the first change.
  EXPECT_EQ(saved->get_item(hero_skill::FIREBALL)->lv, 3);

  auto& theirs = ns_skill_hero::skill_hero_info_mgr_enemy::instance();
  // Removed so that a file found at the end could only come from the steps below.
  std::filesystem::remove(file());
  EXPECT_NE(theirs.add_item(hero_skill::FIREBALL), nullptr);
  // Even a direct call to save is refused for the opponent, while reset succeeds without writing.
  EXPECT_FALSE(theirs.save(true));
  EXPECT_TRUE(theirs.reset());
  // About 0.67 s, longer than the delay, so a queued save would have shown.
  frames(40);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(skill_hero_table_test, a_save_reads_back_and_a_skill_the_table_lost_stays_owned) {
  own(hero_skill::FIREBALL, 4);
  own(hero_skill::ATK_ADD_PASSIVE, 2);
  // The bytes are taken while both skills still have rows; the table shrinks only afterwards.
  const std::vector<std::uint8_t> bytes = mine().save_to_data();
  ASSERT_FALSE(bytes.empty());
  // The table no longer has ATK_ADD_PASSIVE.
  ns_skill_hero::json_data fireball;
  fireball.i = static_cast<int>(hero_skill::FIREBALL);
  fireball.sk_i = static_cast<int>(skill::FIREBALL_TYPE1);
  // Empties the whole table; the single row added next is all the load can find.
  table().dispose();
  tw_test::add_row(table(), fireball.i, ns_skill_hero::skill_hero_data(fireball));
  // Clears the owned skills, so what is found below can only come from the bytes.
  mine().reset_items();
  ASSERT_TRUE(mine().load_from_data(bytes, false));
  // The order of acquiring is kept, not the order of the enum, where ATK_ADD_PASSIVE comes first.
  EXPECT_EQ(mine().index_list(), (std::vector<hero_skill>{hero_skill::FIREBALL, hero_skill::ATK_ADD_PASSIVE}));
  EXPECT_EQ(lv_of(hero_skill::FIREBALL), 4);
  const auto lost = mine().get_item(hero_skill::ATK_ADD_PASSIVE);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->lv(), 2);
  EXPECT_EQ(lost->name(), "");
  // Without a row the skill counts as being at its cap, which is why add_lv refuses it while its
  // saved level stays.
  EXPECT_TRUE(lost->is_lv_max());
  EXPECT_EQ(lost->skill_index(), skill::NONE);
  EXPECT_FALSE(mine().add_lv(hero_skill::ATK_ADD_PASSIVE));
  // Bytes of no record change nothing.
  {
    // Declares the error that the unreadable bytes are expected to report within this block.
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(mine().load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
    EXPECT_FALSE(mine().load_from_data({}, false));
  }
  // A failed load must not clear the store before it has read the new data.
  EXPECT_EQ(mine().count(), 2);
}

}  // namespace
