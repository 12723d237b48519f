// The berserker forms: the table's rows, the numbers per level (attack, ability, prices, refund),
// buying, levelling and resetting (every refusal leaves the wallet and the forms as they were, also
// when the change fails after the payment), the BERSERKER team-wide buff part following the
// equipped form's level, and the BERSERKER record written and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "src/services/app/popup/popup_enum.h"
#include "src/framework/core/decimal.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_info_record.h"
#include "tests/features/berserker/berserker_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ability = ns_ability::ability_enum::index;

// Drives the rules object and the player's owned forms through the fixture's helpers, and compares
// what comes back with numbers worked out by hand. A form's level is the shared state: prices,
// attack, ability, refund and the team buff part are all derived from it. The table of actions
// goes through run(), which prepares wallet and forms, performs one action and compares the state
// before and after it. Effects that are collapsed or delayed (the buff part, the refresh event,
// the save) show up only after frames have been run, so the order of change, frames and check
// matters.
class berserker_rules_test : public berserker_fixture {
 protected:
  // The part's attack ratio as the player's hero copies it.
  static float team_attack(scene in_scene = scene::GAME) {
    // A fresh container for each call, so a ratio read earlier cannot add to this one.
    ns_ability::ability_container into;
    ns_global_buff::global_buff_ability_mgr::instance().refresh(team::MY_TEAM, in_scene, team::MY_TEAM,
                                                                ns_unit::unit_enum::unit_type::HERO, 0,
                                                                ns_unit::unit_enum::range_type::SHORT, &into, nullptr);
    // The table's row carries ATK_PERCENT_ADD_GLOBAL, but the hero's copy is read as
    // ATK_PERCENT_ADD.
    return into.get_ratio(ability::ATK_PERCENT_ADD, false);
  }

  // One action: what is set up, what is tried, and what must follow.
  struct row {
    // Shown by SCOPED_TRACE, so a failing expectation inside the shared loop names its row.
    const char* name;
    std::function<void()> setup;
    std::function<bool()> act;
    // The expected result of act; false also makes run() compare the levels of the owned forms.
    bool done;
    std::int64_t stones_after;      // star stones; -1: as before
    double berserker_stones_after;  // -1: as before
    std::string toast;
    // Does nothing by default, so run() can call it for a row that names no further check.
    std::function<void()> check = [] {};
  };
  // Plays the rows one after another in the same test. Forms, both stone counts and the toast are
  // set again for each row, so a row does not depend on what the one before it bought or spent.
  void run(const std::vector<row>& in_rows) {
    for (const row& r : in_rows) {
      SCOPED_TRACE(r.name);
      mine().init();
      set_stones(5000);
      set_berserker_stones(5000);
      clear_toast();
      // Runs after the wallet is filled, so that a row can lower it, and before the snapshot, so
      // that -1 means "as setup left it" and not 5000.
      r.setup();
      const std::int64_t before = stones();
      const double berserker_before = berserker_stones();
      std::vector<std::int64_t> levels;
      for (auto key : mine().index_list()) levels.push_back(lv_of(key));
      EXPECT_EQ(r.act(), r.done);
      EXPECT_EQ(stones(), r.stones_after < 0 ? before : r.stones_after);
      EXPECT_DOUBLE_EQ(berserker_stones(), r.berserker_stones_after < 0 ? berserker_before : r.berserker_stones_after);
      // A successful action may change levels, so only a refusal is held to the snapshot. The
      // lists also differ in length if a refused purchase added a form.
      if (!r.done) {
        std::vector<std::int64_t> after;
        for (auto key : mine().index_list()) after.push_back(lv_of(key));
        EXPECT_EQ(after, levels);
      }
      EXPECT_EQ(toast(), r.toast);
      r.check();
    }
  }
};

// ASMO and NONE stand for forms without a row: the getters answer with an empty name, -1 or null
// instead of failing.
TEST_F(berserker_rules_test, the_table_gives_each_form_its_row_and_default_never_an_ability) {
  const auto slime = rules().get_data(form::SLIME);
  ASSERT_NE(slime, nullptr);
  EXPECT_EQ(slime->cost, 1000);
  EXPECT_EQ(slime->levelup_cost_base, 100);
  EXPECT_EQ(slime->levelup_cost_inc, 20);
  EXPECT_EQ(slime->max_lv, 30);
  EXPECT_EQ(slime->filename, "sample_hero_feather");
  EXPECT_EQ(rules().get_bullet_index(form::SLIME), 0);
  EXPECT_EQ(rules().get_dir(form::SLIME), 1);
  EXPECT_FLOAT_EQ(rules().get_range(form::SLIME), 3.5f);
  ASSERT_NE(slime->ability_stat_default_data, nullptr);
  EXPECT_EQ(slime->ability_stat_default_data->index(), ability::ATK_PERCENT_ADD_GLOBAL);
  EXPECT_EQ(rules().get_data(form::DEFAULT)->ability_stat_default_data, nullptr);  // whatever its columns say
  EXPECT_EQ(rules().str_name(form::SLIME), "Slime Berserker");
  EXPECT_EQ(rules().str_name(form::ASMO), "");
  EXPECT_EQ(rules().get_bullet_index(form::ASMO), -1);
  EXPECT_EQ(rules().get_btn_sprite(form::NONE), nullptr);

  // The cap: none below 1, and a form without a row is always at its cap.
  EXPECT_FALSE(own(form::DEFAULT, 100000)->is_lv_max());
  // The cap itself counts as reached: with max_lv 30, level 29 can still rise and level 30 cannot.
  EXPECT_FALSE(own(form::SLIME, 29)->is_lv_max());
  EXPECT_TRUE(own(form::SLIME, 30)->is_lv_max());
  EXPECT_TRUE(own(form::ASMO, 1)->is_lv_max());
}

// Level 1 has the base ratio and each further level adds 0.004, except that levels 11 and 21 raise
// the ability by 0.01 instead. SLIME at 21 has taken 20 steps, two of them ability steps: 0.2 + 18
// x 0.004 = 0.272.
TEST_F(berserker_rules_test, a_level_adds_attack_except_every_tenth_which_raises_the_ability) {
  struct level_row {
    form index;
    std::int64_t lv;
    float attack;
    float ability_ratio;  // -1: no ability
    bool ability_level;
  };
  // DEFAULT has no ability to raise, so its level 11 adds attack like the others: 0.1 + 10 x 0.004
  // = 0.14. Level 0 and forms without a row give 0 and no ability.
  const level_row levels[] = {
      {form::SLIME, 1, 0.2f, 0.05f, false},           {form::SLIME, 2, 0.204f, 0.05f, false},
      {form::SLIME, 10, 0.236f, 0.05f, false},        {form::SLIME, 11, 0.236f, 0.06f, true},
      {form::SLIME, 12, 0.240f, 0.06f, false},        {form::SLIME, 21, 0.272f, 0.07f, true},
      {form::DEFAULT, 11, 0.14f, -1.0f, false},       {form::DEFAULT, 2, 0.104f, -1.0f, false},
      {form::SLIME, 0, 0.0f, -1.0f, false},           {form::ASMO, 5, 0.0f, -1.0f, false},
      {form::NONE, 11, 0.0f, -1.0f, false},
  };
  for (const level_row& r : levels) {
    // Form index and level in one number; the levels here stay below 1000, so the two do not run
    // into each other.
    SCOPED_TRACE(static_cast<int>(r.index) * 1000 + r.lv);
    EXPECT_NEAR(rules().calc_attack_ratio(r.index, r.lv), r.attack, 1e-6f);
    const auto ability_at = rules().calc_ability(r.index, r.lv);
    if (r.ability_ratio < 0.0f) {
      EXPECT_EQ(ability_at, nullptr);
    } else {
      // Has to be an ASSERT: the next line dereferences the pointer.
      ASSERT_NE(ability_at, nullptr);
      EXPECT_NEAR(ability_at->ratio(), r.ability_ratio, 1e-6f);
    }
    EXPECT_EQ(rules().is_ability_add_enable(r.index, r.lv), r.ability_level);
  }
  // An owned form reads the same numbers at its level.
  const auto slime = own(form::SLIME, 12);
  EXPECT_NEAR(slime->attack_ratio(), 0.240f, 1e-6f);
  EXPECT_NEAR(slime->ability()->ratio(), 0.06f, 1e-6f);
  // A level read from a save far past any cap is worked out without walking every level.
  EXPECT_GT(rules().calc_attack_ratio(form::DEFAULT, std::numeric_limits<std::int64_t>::max()), 65536.0f);
}

TEST_F(berserker_rules_test, prices_grow_by_the_step_and_a_reset_refunds_what_the_levels_cost) {
  // The price asked at a level is the one for leaving it: 100 + 20 x (level - 1), so 100 at level
  // 1 and 180 at level 5.
  EXPECT_DOUBLE_EQ(value_of(rules().get_levelup_cost(form::SLIME, 1)), 100.0);
  EXPECT_DOUBLE_EQ(value_of(rules().get_levelup_cost(form::SLIME, 5)), 180.0);
  EXPECT_EQ(rules().get_levelup_cost(form::SLIME, 0), nullptr);
  EXPECT_EQ(rules().get_levelup_cost(form::MELISA, 1), nullptr);  // no step: no price
  EXPECT_EQ(rules().get_levelup_cost(form::ASMO, 1), nullptr);
  EXPECT_EQ(rules().get_levelup_cost(own(form::SLIME, 30).get()), nullptr);  // at the cap
  // Level 5 was reached by four payments, those made at levels 1 to 4, which gives 520.
  EXPECT_DOUBLE_EQ(value_of(rules().get_reset_value(own(form::SLIME, 5).get())), 100.0 + 120 + 140 + 160);
  EXPECT_EQ(rules().get_reset_value(own(form::SLIME, 1).get()), nullptr);
  EXPECT_EQ(rules().get_reset_value(nullptr), nullptr);
  // Unlike level 1, which gives null, a raised form without prices gives a number that is empty.
  // Callers have to handle both.
  EXPECT_TRUE(rules().get_reset_value(own(form::MELISA, 5).get())->is_empty());
  // Far past any real level: exact, not wrapped, and without a walk over the levels.
  constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
  // Cuts off the decimals; without a point, find returns npos and the whole text stays. A null
  // number becomes an empty text, which fails the comparison instead of crashing.
  const auto whole = [](const std::shared_ptr<number>& in_number) {
    const std::string text = in_number ? in_number->real_value().to_string() : std::string();
    return text.substr(0, text.find('.'));
  };
  // 100 + 20 x (2^63 - 2), about twenty times what a 64-bit integer holds, so the product must be
  // formed in the wide number type.
  EXPECT_EQ(whole(rules().get_levelup_cost(form::DEFAULT, top)), "184467440737095516220");
  // With m = 999999999 levels paid for, the sum is 100m + 10m(m - 1), which is this number to the
  // last digit.
  EXPECT_EQ(whole(rules().get_reset_value(own(form::DEFAULT, 1000000000).get())), "10000000069999999920");
  const auto beyond = rules().get_reset_value(own(form::DEFAULT, top).get());
  EXPECT_GT(beyond->max_digit(), 2);  // about 8.5 x 10^38
}

// Buying and the reset fee are paid in star stones, levelling in berserker stones. The reset at
// level 5 shows both sides: 500 star stones go out, and the 520 berserker stones paid for levels 1
// to 4 come back.
TEST_F(berserker_rules_test, buying_levelling_and_resetting_pay_exactly_and_a_refusal_changes_nothing) {
  run({
      {"buy", [] {}, [] { return rules().buy(form::SLIME); }, true, 4000, -1, text("BUY_NOTICE_BRIEF"),
       [] { EXPECT_EQ(lv_of(form::SLIME), 1); }},
      {"buy one owned", [] { own(form::SLIME, 3); }, [] { return rules().buy(form::SLIME); }, false, -1, -1,
       text("HAVE_ALREADY")},
      {"buy without a row", [] {}, [] { return rules().buy(form::ASMO); }, false, -1, -1, text("ERROR_NONE")},
      {"buy short of stones", [] { set_stones(999); }, [] { return rules().buy(form::SLIME); }, false, -1, -1, "",
       [] { EXPECT_EQ(lv_of(form::SLIME), -1); }},
      {"level 1 to 2", [] { own(form::SLIME, 1); }, [] { return rules().levelup(form::SLIME); }, true, -1, 4900, "",
       [] { EXPECT_EQ(lv_of(form::SLIME), 2); }},
      {"level 5 to 6", [] { own(form::SLIME, 5); }, [] { return rules().levelup(form::SLIME); }, true, -1, 4820, ""},
      {"level at the cap", [] { own(form::SLIME, 30); }, [] { return rules().levelup(form::SLIME); }, false, -1, -1,
       text("MAX_LV_HELP")},
      {"level without a price", [] { own(form::MELISA, 1); }, [] { return rules().levelup(form::MELISA); }, false, -1,
       -1, text("ERROR_NONE")},
      {"level short of stones", [] { own(form::SLIME, 1), set_berserker_stones(99); },
       [] { return rules().levelup(form::SLIME); }, false, -1, -1, ""},
      {"level not owned", [] {}, [] { return rules().levelup(form::SLIME); }, false, -1, -1, ""},
      {"level a null form", [] {}, [] { return rules().do_levelup(nullptr); }, false, -1, -1, text("ERROR_NONE")},
      {"reset at level 5", [] { own(form::SLIME, 5); }, [] { return rules().do_reset(form::SLIME); }, true, 4500, 5520,
       "", [] { EXPECT_EQ(lv_of(form::SLIME), 1); }},
      {"reset at level 1", [] { own(form::SLIME, 1); }, [] { return rules().do_reset(form::SLIME); }, false, -1, -1,
       text("BERSERKER_RESET_FAIL_VALUE")},
      {"reset without a price", [] { own(form::MELISA, 5); }, [] { return rules().do_reset(form::MELISA); }, false, -1,
       -1, text("BERSERKER_RESET_FAIL_VALUE")},
      {"reset not owned", [] {}, [] { return rules().do_reset(form::SLIME); }, false, -1, -1, text("ERROR_NONE")},
      {"reset short of the fee", [] { own(form::SLIME, 5), set_stones(499); },
       [] { return rules().do_reset(form::SLIME); }, false, -1, -1, ""},
      {"reset paid, then the refund does not go in: the fee comes back and the level stays",
       [] {
         // Level 5 has a refund and the 5000 star stones cover the fee, so the reset gets past its
         // early refusals and fails only at the refund.
         own(form::SLIME, 5);
         // A wallet entry without a store (a number made from nothing) takes nothing in.
         *wallet().get_goods_infinity(goods::BERSERKER_STONE) = number(static_cast<const number*>(nullptr));
         const number one(1);
         // Proves that the wallet entry really refuses goods. A failed ASSERT leaves only this
         // lambda, so act would still run.
         ASSERT_FALSE(wallet().add_goods(goods::BERSERKER_STONE, &one, false, "test"));
       },
       [] { return rules().do_reset(form::SLIME); }, false, -1, -1, text("ERROR_NONE")},
  });
}

TEST_F(berserker_rules_test, the_buff_part_follows_the_equipped_forms_level_and_reset) {
  // One below an ability level, so the single level-up below must move the part from 0.05 to 0.06.
  own(form::SLIME, 10);
  ASSERT_TRUE(my_sets().equip_set(scene::GAME, 0, form::SLIME));
  EXPECT_NEAR(team_attack(), 0.05f, 1e-6f);
  // Unforced, a scene built before is not built again.
  EXPECT_FALSE(rules().refresh_global_buff(scene::GAME, team::MY_TEAM, false));
  // Forcing does not help a scene that has no sets.
  EXPECT_FALSE(rules().refresh_global_buff(scene::NONE, team::MY_TEAM, true));

  // A level that raises the ability reaches the part one frame later; so does a reset.
  ASSERT_TRUE(rules().levelup(form::SLIME));
  frames(2);
  EXPECT_NEAR(team_attack(), 0.06f, 1e-6f);
  // Back at level 1 the ability has its base ratio again, so the part must shrink as well as grow.
  ASSERT_TRUE(rules().do_reset(form::SLIME));
  frames(2);
  EXPECT_NEAR(team_attack(), 0.05f, 1e-6f);

  // DEFAULT has no ability: equipping it empties the part.
  own(form::DEFAULT, 1);
  ASSERT_TRUE(my_sets().equip_set(scene::GAME, 0, form::DEFAULT));
  EXPECT_FLOAT_EQ(team_attack(), 0.0f);
}

// Purchases are collected and announced on a later frame with the last form only, while a level-up
// is dispatched inside the call. A view that needs every bought form cannot rely on the event's
// argument.
TEST_F(berserker_rules_test, views_hear_of_changes_once_a_frame_and_the_level_up_popup_opens_for_a_form) {
  struct spy {
    std::vector<form> heard;
    void onRefresh(form in_index) { heard.push_back(in_index); }
  } listener;
  EXPECT_FALSE(rules().dispatch_refresh(form::SLIME, false));  // nobody listens
  rules().event_refresh.add(&listener, &spy::onRefresh);
  set_stones(10000);
  ASSERT_TRUE(rules().buy(form::SLIME));
  ASSERT_TRUE(rules().buy(form::MELISA));
  EXPECT_TRUE(listener.heard.empty());
  frames(2);
  EXPECT_EQ(listener.heard, std::vector<form>{form::MELISA});
  // A level-up is heard at once.
  ASSERT_TRUE(rules().levelup(form::SLIME));
  EXPECT_EQ(listener.heard, (std::vector<form>{form::MELISA, form::SLIME}));
  // The listener is a local object, so it must leave the event before the test returns.
  rules().event_refresh.remove(&listener, &spy::onRefresh);

  EXPECT_FALSE(rules().show_levelup(form::NONE));
  add_spy_template(index::BERSERKER_LEVELUP);
  ASSERT_TRUE(rules().show_levelup(form::SLIME));
  settle();
  const auto* shown = held<spy_popup>(index::BERSERKER_LEVELUP);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->last_list, nullptr);
  // NONE is the fallback for a missing argument, so a popup opened without its form fails here.
  EXPECT_EQ(util_mgr::instance().unpack<form>(shown->last_list, 0, form::NONE), form::SLIME);
}

TEST_F(berserker_rules_test, owned_forms_are_saved_once_after_a_burst_and_read_back) {
  int writes = 0;
  // The rename step on this path is counted as one write of the record. The hook holds a reference
  // to the local counter and is therefore cleared before the test ends.
  ns_save_data::util_save::trace_hook = [&writes](std::string_view in_step, const std::string& in_path) {
    if (in_step == "rename" && in_path.find("save_data_berserker.dat") != std::string::npos) ++writes;
  };
  ASSERT_TRUE(mine().add_item(form::DEFAULT));
  EXPECT_FALSE(mine().add_item(form::DEFAULT));
  ASSERT_TRUE(mine().add_item(form::SLIME));
  // Adding no level is refused, and so is adding levels to a form that is not owned.
  EXPECT_FALSE(mine().add_level(form::SLIME, 0));
  EXPECT_FALSE(mine().add_level(form::MELISA, 2));
  ASSERT_TRUE(mine().add_level(form::SLIME, 6));
  EXPECT_EQ(lv_of(form::SLIME), 7);
  // 7 plus the largest 64-bit value would overflow. The call still answers true, but the level
  // stays at 7.
  EXPECT_TRUE(mine().add_level(form::SLIME, std::numeric_limits<std::int64_t>::max()));  // no wrap below 0
  EXPECT_EQ(lv_of(form::SLIME), 7);
  EXPECT_FALSE(std::filesystem::exists(file("berserker")));  // the burst waits 0.5 s
  // Enough frames to get past the wait, with no further change to the forms.
  frames(45);
  ns_save_data::util_save::trace_hook = nullptr;
  ASSERT_TRUE(std::filesystem::exists(file("berserker")));
  EXPECT_EQ(writes, 1);

  // Read into the opponent's manager, so the values must come from the file and not from what the
  // player's manager still holds.
  auto& theirs = ns_berserker::berserker_info_mgr_enemy::instance();
  ASSERT_TRUE(theirs.load_from_data(ns_save_data::util_save::read_payload(file("berserker").string()), false));
  EXPECT_EQ(theirs.index_list(), (std::vector<form>{form::DEFAULT, form::SLIME}));
  EXPECT_EQ(theirs.get_item(form::SLIME)->lv(), 7);
  EXPECT_FALSE(theirs.save(true));  // the opponent's forms are never written
  const std::vector<std::uint8_t> junk = {1, 2, 3};
  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(theirs.load_from_data(junk, false));
  }
  // A record that cannot be read leaves the forms loaded before it in place.
  EXPECT_EQ(theirs.count(), 2);
}

}  // namespace
