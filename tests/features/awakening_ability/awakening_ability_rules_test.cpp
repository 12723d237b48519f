// Awakening ability slots and rules: the option table's grade ranges, opening and locking slots,
// the free first roll, the paid re-roll and its price, the team-wide part AWAKENING_ABILITY, and
// save kind AWAKENING_ABILITY read back from its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/awakening_ability/local_data.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/model/player/player_fixture.h"

namespace {

using grade = ns_awakening_ability::awakening_ability_enum::grade;
using team = ns_team::team_enum::team_type;
using scene = ns_scene::scene_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using ability = ns_ability::ability_enum::index;

// A team-wide attack option with contiguous ranges for every grade, and one without any range,
// which no roll can use.
constexpr const char* ROW_ATTACK = R"({"i": 0, "n": "AWAKENING_ABILITY_NAME_0", "a_i": 1, "p": 1, "t_t": 0,
   "r_g_e_mn": 0.01, "r_g_e_mx": 0.02, "r_g_d_mn": 0.02, "r_g_d_mx": 0.03, "r_g_c_mn": 0.03, "r_g_c_mx": 0.05,
   "r_g_b_mn": 0.05, "r_g_b_mx": 0.08, "r_g_a_mn": 0.08, "r_g_a_mx": 0.12, "r_g_s_mn": 0.12, "r_g_s_mx": 0.2})";
constexpr const char* ROW_NO_RANGE = R"({"i": 0, "n": "AWAKENING_ABILITY_NAME_1", "a_i": 1, "p": 1, "t_t": 0})";

// A team-wide attack option of that value.
ns_ability::ability_stat_data attack(float in_ratio) {
  return ns_ability::ability_stat_data(ability::ATK_PERCENT_ADD_GLOBAL, in_ratio, 1.0f, 0.0f, 0.0f,
                                       ns_skill::skill_enum::target_type::ALL, ns_unit::stat_enum::index::NONE);
}

// Gives each test an ability table, an awakening table holding only ROW_ATTACK, and short access
// to the player's slots, the rules and the wallet. These are singletons, so whatever a test
// changes in them stays visible to its later steps.
class awakening_ability_rules_test : public player_fixture {
 protected:
  // A fatal failure here, also one inside load_table, makes gtest skip the test body.
  void SetUp() override {
    player_fixture::SetUp();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    load_table(std::string(R"({"infos": [)") + ROW_ATTACK + "]}");
  }
  void TearDown() override {
    ns_awakening_ability::local_data::instance().dispose();
    ns_ability::local_data::instance().dispose();
    player_fixture::TearDown();
  }
  // Drops the loaded table first, so a test can swap tables halfway; options already held by slots
  // stay as they are. The ASSERT ends only this helper, not the test that called it.
  static void load_table(const std::string& in_text) {
    ns_awakening_ability::local_data::instance().dispose();
    engine::resources::add_text("data/awakening_ability", in_text);
    ASSERT_TRUE(ns_awakening_ability::local_data::instance().load_data());
  }
  static ns_awakening_ability::awakening_ability_info_mgr& mine() {
    return ns_awakening_ability::awakening_ability_info_mgr_my::instance();
  }
  static ns_awakening_ability::awakening_ability_mgr& mgr() {
    return ns_awakening_ability::awakening_ability_mgr::instance();
  }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  // Opens n slots and fills those in the list with a known attack option.
  static void open(int in_n, std::initializer_list<int> in_filled = {}) {
    // Adds to the slots that exist already, so the numbers in the list match fresh slots only when
    // none were open before.
    for (int i = 0; i < in_n; ++i) ASSERT_TRUE(mine().add_item());
    for (int slot : in_filled) {
      // 0.015 lies inside ROW_ATTACK's E range of 0.01 to 0.02, and later checks use it to tell
      // that a slot was left alone.
      mine().get_item(slot)->set_option(grade::E, attack(0.015f));
    }
  }
  // The slot must be open, as the item is used without a null check; -1 means it is open but holds
  // no option.
  static float ratio(int in_slot) {
    const auto option = mine().get_item(in_slot)->ability();
    return option ? option->ratio() : -1.0f;
  }
  // Collects the team-wide buffs for a hero into a fresh container, so nothing carries over
  // between calls. Options are stored as ATK_PERCENT_ADD_GLOBAL, but their sum is read under
  // ATK_PERCENT_ADD.
  static float team_ratio() {
    ns_ability::ability_container into;
    ns_global_buff::global_buff_ability_mgr::instance().refresh(team::MY_TEAM, scene::GAME, team::MY_TEAM,
                                                                ns_unit::unit_enum::unit_type::HERO, 0,
                                                                ns_unit::unit_enum::range_type::SHORT, &into, nullptr);
    return into.get_ratio(ability::ATK_PERCENT_ADD, false);
  }
};

TEST_F(awakening_ability_rules_test, a_grade_range_loads_only_when_positive_ordered_and_contiguous) {
  // D starts just above E's end: refused, so C is loaded without the contiguity test; A's
  // minimum 0 refuses A, and S (whose grade below then has no range) loads; B runs backwards.
  load_table(R"({"infos": [{"i": 0, "n": "X", "a_i": 1, "r_g_e_mn": 0.01, "r_g_e_mx": 0.05,
    "r_g_d_mn": 0.051, "r_g_d_mx": 0.06, "r_g_c_mn": 0.3, "r_g_c_mx": 0.4, "r_g_b_mn": 0.5, "r_g_b_mx": 0.45,
    "r_g_a_mn": 0, "r_g_a_mx": 0.6, "r_g_s_mn": 0.7, "r_g_s_mx": 0.7}, null]})");
  // The null entry in the array is skipped and does not make the load fail.
  EXPECT_EQ(ns_awakening_ability::local_data::instance().item_count(), 1);
  const auto data = mgr().get_data(0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->prob, -1.0f);  // absent keys read as -1
  EXPECT_EQ(data->ability_index, ability::ATK_PERCENT_ADD_GLOBAL);
  const struct {
    grade g;
    bool has;
  } rows[] = {{grade::E, true},  {grade::D, false}, {grade::C, true},
              {grade::B, false}, {grade::A, false}, {grade::S, true}};
  // S has minimum and maximum both 0.7, so a range of a single value counts as ordered.
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.g));
    EXPECT_EQ(data->get_range(r.g) != nullptr, r.has);
  }
  // Within a millionth of the end below counts as the same bound.
  load_table(R"({"infos": [{"i": 0, "r_g_e_mn": 0.01, "r_g_e_mx": 0.05, "r_g_d_mn": 0.05000001, "r_g_d_mx": 0.06}]})");
  // The gap here is 0.00000001, while the refused D above started 0.001 past E's end.
  EXPECT_NE(mgr().get_data(0)->get_range(grade::D), nullptr);
  EXPECT_EQ(mgr().get_data(1), nullptr);
}

TEST_F(awakening_ability_rules_test, slots_open_up_to_twenty_lock_and_only_the_players_save) {
  // The lookup by team knows only the player's manager; the enemy one is reached through its own
  // instance, as at the end of this test.
  EXPECT_EQ(ns_awakening_ability::awakening_ability_info_mgr::get_info_mgr(team::OTHER_TEAM), nullptr);
  EXPECT_EQ(ns_awakening_ability::awakening_ability_info_mgr::get_info_mgr(team::NONE), nullptr);
  // With no slot open there is no empty slot either; "empty" means opened but without an option.
  EXPECT_FALSE(mine().is_empty_slot_exist());
  // One short of the limit, so the next opening is the last one allowed.
  open(19);
  EXPECT_TRUE(mine().is_empty_slot_exist());
  EXPECT_FALSE(mine().is_count_max());
  ASSERT_TRUE(mine().add_item());
  // Slot numbers start at 0, so the twentieth slot is number 19.
  EXPECT_EQ(mine().get_item(19)->slot_, 19);
  EXPECT_TRUE(mine().is_count_max());
  EXPECT_FALSE(mine().add_item());
  EXPECT_EQ(mine().count(), 20);

  int locks = 0;
  bool last = false;
  struct listener {
    int* count;
    bool* state;
    void on(int, bool in_lock) {
      ++*count;
      *state = in_lock;
    }
  } l;
  l.count = &locks;
  l.state = &last;
  // The event keeps hold of a local object, so it has to be removed again before the test ends.
  mgr().event_lock_refresh.add(&l, &listener::on);
  // All twenty slots are open, so 20 is the first number past the end. Neither refused toggle
  // raises the event: the final count of 2 comes from the two toggles of slot 3.
  EXPECT_FALSE(mine().lock_toggle(20));
  EXPECT_FALSE(mine().lock_toggle(-1));
  ASSERT_TRUE(mine().lock_toggle(3));
  EXPECT_TRUE(mine().get_item(3)->is_lock_);
  EXPECT_TRUE(last);
  ASSERT_TRUE(mine().lock_toggle(3));
  EXPECT_FALSE(mine().get_item(3)->is_lock_);
  EXPECT_EQ(locks, 2);  // raised at once, not deferred
  mgr().event_lock_refresh.remove(&l, &listener::on);
  EXPECT_FALSE(mgr().dispatch_lock_refresh(-1, true));

  // The enemy's slots refuse to be written even when save is called with true.
  EXPECT_FALSE(ns_awakening_ability::awakening_ability_info_mgr_enemy::instance().save(true));
}

TEST_F(awakening_ability_rules_test, a_save_with_a_gap_in_its_numbers_keeps_its_options) {
  // Slots 0 and 2 read back (slot 1 lost): the next opening fills the gap instead of replacing
  // slot 2's option.
  open(3, {2});
  // Works on the save data directly, because items is keyed by slot number and an entry can be
  // taken out of the middle.
  auto data = mine().data();
  data.items.remove(1);
  ASSERT_TRUE(mine().load_from_data(serializer::ObjectToByteArraySerialize(data)));
  ASSERT_EQ(mine().count(), 2);
  // Two slots are left, numbered 0 and 2, so numbering by count would give 2, which is taken. The
  // lowest free number is 1.
  ASSERT_TRUE(mine().add_item());
  ASSERT_NE(mine().get_item(1), nullptr);
  EXPECT_EQ(mine().get_item(1)->slot_, 1);
  EXPECT_TRUE(mine().get_item(1)->is_empty());
  EXPECT_FALSE(mine().get_item(2)->is_empty());
  // With 0, 1 and 2 all in use, the next opening continues at 3.
  ASSERT_TRUE(mine().add_item());
  EXPECT_EQ(mine().count(), 4);
  EXPECT_NE(mine().get_item(3), nullptr);
}

TEST_F(awakening_ability_rules_test, the_grade_draw_covers_every_draw_up_to_exactly_one) {
  const auto* rolls = mgr().get_util_ability();
  ASSERT_NE(rolls, nullptr);
  // Running sums 0.22, 0.43, 0.78, 0.93, 0.98, 0.99999994: 1.0 lies past the last bound.
  const struct {
    float r;
    grade g;
  } rows[] = {{0.0f, grade::E}, {0.22f, grade::E}, {0.2201f, grade::D}, {0.43f, grade::D}, {0.6f, grade::C},
              {0.9f, grade::B}, {0.95f, grade::A}, {0.99f, grade::S},   {1.0f, grade::S}};
  // A bound belongs to the grade it closes: 0.22 is still E and 0.2201 is already D. A draw past
  // the last sum falls to S instead of giving no grade.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.r);
    EXPECT_EQ(rolls->get_grade(r.r), r.g);
  }
  EXPECT_EQ(rolls->make_ability(grade::NONE), nullptr);
  EXPECT_EQ(mgr().get_grade_color(grade::NONE), "");
  EXPECT_EQ(mgr().get_grade_color(grade::END), "");
  EXPECT_EQ(mgr().get_grade_color(grade::C), "#66FFFF");
}

TEST_F(awakening_ability_rules_test, first_rolls_fill_only_opened_empty_slots_within_the_grades_range) {
  open(20, {0});
  EXPECT_FALSE(mgr().set_ability_first(-1));
  EXPECT_FALSE(mgr().set_ability_first(20));
  EXPECT_FALSE(mgr().set_ability_first(0));  // already holds an option
  EXPECT_FLOAT_EQ(ratio(0), 0.015f);
  const auto row = mgr().get_data(0);
  // The grade is random, so each slot is checked against the range of whichever grade it drew.
  // ROW_ATTACK has a range for every grade, so that lookup must succeed.
  for (int slot = 1; slot < 20; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_TRUE(mgr().set_ability_first(slot));
    const auto info = mine().get_item(slot);
    ASSERT_NE(info->grade(), grade::NONE);
    const auto range = row->get_range(info->grade());
    ASSERT_NE(range, nullptr);
    EXPECT_GE(ratio(slot), range->min());
    EXPECT_LE(ratio(slot), range->max());
    EXPECT_EQ(info->ability()->index(), ability::ATK_PERCENT_ADD_GLOBAL);
    EXPECT_EQ(info->ability()->src_stat_index(), ns_unit::stat_enum::index::NONE);
  }
  EXPECT_FALSE(mine().is_empty_slot_exist());
}

TEST_F(awakening_ability_rules_test, the_price_counts_unlocked_filled_slots) {
  const struct {
    const char* name;
    int open;
    std::initializer_list<int> filled;
    std::initializer_list<int> locked;
    int cost;
  } rows[] = {{"no slot", 0, {}, {}, -1},
              {"only empty slots", 3, {}, {}, 0},
              {"every filled slot locked", 3, {0, 1}, {0, 1}, 0},
              {"two filled unlocked, one locked, one empty", 4, {0, 1, 2}, {2}, 600}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The slots outlive a row of this table, so each case starts by clearing them.
    mine().init();
    open(r.open, r.filled);
    for (int slot : r.locked) mine().lock_toggle(slot);
    // Each filled, unlocked slot costs 300. In the last case slots 0 and 1 count, slot 2 is locked
    // and slot 3 is empty, which gives 600. No slot at all answers -1, to tell it from a price of
    // 0.
    EXPECT_EQ(mgr().get_cost(), r.cost);
    if (r.cost < 1) {
      // The wallet could pay easily, so the refusal comes from the price being below 1.
      wallet().set_goods(goods::STAR_STONE, 10000, "test");
      EXPECT_FALSE(mgr().set_ability());
      EXPECT_EQ(wallet().get_goods(goods::STAR_STONE), 10000);
    }
  }
}

TEST_F(awakening_ability_rules_test, a_reroll_pays_once_and_rolls_every_unlocked_slot) {
  open(4, {0, 1, 2});
  mine().lock_toggle(2);
  // 0.5 is above the table's highest value of 0.2, so no roll could produce it by chance; finding
  // it afterwards shows the locked slot was not rolled. Setting an option leaves the lock in
  // place.
  mine().get_item(2)->set_option(grade::S, attack(0.5f));
  // One more than the price, so the 1 left over shows a single charge of 600 for the whole
  // re-roll, not one per slot.
  wallet().set_goods(goods::STAR_STONE, 601, "test");
  ASSERT_EQ(mgr().get_cost(), 600);
  ASSERT_TRUE(mgr().set_ability());
  EXPECT_EQ(wallet().get_goods(goods::STAR_STONE), 1);
  for (int slot : {0, 1, 3}) {
    SCOPED_TRACE(slot);
    ASSERT_FALSE(mine().get_item(slot)->is_empty());  // the empty unlocked slot is filled too
    EXPECT_NE(mine().get_item(slot)->grade(), grade::NONE);
  }
  EXPECT_EQ(mine().get_item(2)->grade(), grade::S);
  EXPECT_FLOAT_EQ(ratio(2), 0.5f);
  // Slot 3 was filled without being charged for, but it counts from the next re-roll on: 3 * 300 =
  // 900.
  EXPECT_EQ(mgr().get_cost(), 900);  // three rolled, unlocked slots now
}

TEST_F(awakening_ability_rules_test, a_reroll_that_cannot_pay_or_cannot_draw_takes_and_changes_nothing) {
  open(2, {0, 1});
  // Short by one: the wallet refuses and nothing is rolled.
  wallet().set_goods(goods::STAR_STONE, 599, "test");
  EXPECT_FALSE(mgr().set_ability());
  EXPECT_EQ(wallet().get_goods(goods::STAR_STONE), 599);
  EXPECT_FLOAT_EQ(ratio(0), 0.015f);
  EXPECT_FLOAT_EQ(ratio(1), 0.015f);

  // A table whose only row has no range: every draw yields nothing, so nothing is paid.
  load_table(std::string(R"({"infos": [)") + ROW_NO_RANGE + "]}");
  // Exactly the price, so this time the refusal cannot come from a lack of stones.
  wallet().set_goods(goods::STAR_STONE, 600, "test");
  EXPECT_FALSE(mgr().set_ability());
  EXPECT_EQ(wallet().get_goods(goods::STAR_STONE), 600);
  EXPECT_EQ(mine().get_item(0)->grade(), grade::E);
  EXPECT_FLOAT_EQ(ratio(1), 0.015f);
  // The new slot gets number 2. Its free first roll fails on the same table and must leave it
  // empty.
  ASSERT_TRUE(mine().add_item());
  EXPECT_FALSE(mgr().set_ability_first(2));
  EXPECT_TRUE(mine().get_item(2)->is_empty());
}

TEST_F(awakening_ability_rules_test, the_team_part_holds_every_slots_option) {
  EXPECT_FALSE(mgr().refresh_global_buff(scene::NONE, team::MY_TEAM, true));
  // The scene and team are valid here, but without slots there is nothing to add, which also
  // answers false.
  EXPECT_FALSE(mgr().refresh_global_buff(scene::GAME, team::MY_TEAM, true));  // no slot
  open(3, {0, 2});
  ASSERT_TRUE(mgr().refresh_global_buff(scene::GAME, team::MY_TEAM, true));
  // Slots 0 and 2 add 0.015 each, and the empty slot 1 adds nothing.
  EXPECT_NEAR(team_ratio(), 0.03f, 1e-6f);
  EXPECT_FALSE(mgr().refresh_global_buff(scene::GAME, team::MY_TEAM, false));  // built for this scene
  // A first roll rebuilds the part at once.
  ASSERT_TRUE(mgr().set_ability_first(1));
  EXPECT_NEAR(team_ratio(), 0.03f + ratio(1), 1e-6f);
  // Slots gone: the part is emptied, and the answer says there was nothing to add.
  mine().init();
  // False does not mean "unchanged" here: the old sum is cleared all the same, as the next check
  // shows. Without that, the lost options would keep buffing the team.
  EXPECT_FALSE(mgr().refresh_global_buff(scene::GAME, team::MY_TEAM, true));
  EXPECT_EQ(team_ratio(), 0.0f);
}

TEST_F(awakening_ability_rules_test, rolled_locked_slots_are_read_back_from_their_file) {
  // The three slots cover the states a save must keep: a known option, a rolled and locked one,
  // and an empty one.
  open(3, {0});
  ASSERT_TRUE(mgr().set_ability_first(1));
  mine().lock_toggle(1);
  // The roll is random, so its value and grade are noted before the slots are cleared.
  const float rolled = ratio(1);
  const grade rolled_grade = mine().get_item(1)->grade();
  ASSERT_TRUE(mine().save(true));
  ASSERT_TRUE(std::filesystem::exists(
      ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::AWAKENING_ABILITY)));
  // Clears the slots in memory, so everything checked below must come from the file.
  mine().init();
  ASSERT_TRUE(mgr_->load(ns_save_data::save_data_enum::type::AWAKENING_ABILITY));
  ASSERT_EQ(mine().count(), 3);
  EXPECT_FLOAT_EQ(ratio(0), 0.015f);
  EXPECT_FLOAT_EQ(ratio(1), rolled);
  EXPECT_EQ(mine().get_item(1)->grade(), rolled_grade);
  EXPECT_TRUE(mine().get_item(1)->is_lock_);
  EXPECT_TRUE(mine().get_item(2)->is_empty());
  EXPECT_EQ(mine().get_item(0)->ability()->target_type(), ns_skill::skill_enum::target_type::ALL);
}

}  // namespace
