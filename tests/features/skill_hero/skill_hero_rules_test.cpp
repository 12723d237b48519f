// The hero skill rules: buying, levelling and resetting for star stones (every refusal leaves the
// wallet and the skills as they were, also when the change fails after the payment), the
// proficiency earned by skill levels, the SKILL_HERO team-wide buff part, and the events and the
// level-up popup's entry.
#include <gtest/gtest.h>

#include "src/features/skill_hero/ui/skill_hero_levelup.h"

#include <climits>
#include <functional>
#include <limits>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "tests/features/skill_hero/skill_fixture.h"

namespace {

using part = ns_global_buff::global_buff_enum::part;

// Holds the helpers the tests share. Most of the purchase, level-up and reset cases are rows
// handed to run(), which compares the wallet, the owned levels, the in-game change flag and the
// toast around one call.
class skill_hero_rules_test : public skill_fixture {
 protected:
  static ns_skill_equip::skill_equip_info_mgr& slots() { return ns_skill_equip::skill_equip_info_mgr_my::instance(); }
  // Number of abilities in the SKILL_HERO part for one side in one scene. The buff test reads it
  // after each rebuild to see what went in.
  static int part_count(scene in_scene = scene::GAME, team in_team = team::MY_TEAM) {
    return ns_global_buff::global_buff_ability_mgr::instance().ability_count(in_team, in_scene, part::SKILL_HERO);
  }

  // One purchase: what is set up, what is tried, and what must follow.
  struct row {
    const char* name;
    // Runs after run() has put 5000 stones in the wallet, so a row that needs another amount sets
    // it here.
    std::function<void()> setup;
    std::function<bool()> act;
    // The result expected from act. False also makes run() check that no level moved and that the
    // in-game change flag stayed down.
    bool done;
    // Any negative value compares with the amount read after setup, so a row that sets 849 stones
    // and is refused must still hold 849.
    std::int64_t stones_after;  // -1: as before
    // Compared exactly; an empty text means the call must leave no toast.
    std::string toast;
    std::function<void()> check = [] {};
  };
  // Plays the rows in order on the same singletons, so each row first undoes what the one before
  // it left: skills, hero, flag, stones and toast.
  void run(const std::vector<row>& in_rows) {
    for (const row& r : in_rows) {
      SCOPED_TRACE(r.name);
      // Also drops skills a test owned before calling run(); a row can rely only on its own setup.
      mine().reset_items();
      // The row without a hero depends on this, since rows before it own one at level 100.
      ns_unit::hero::hero_info_mgr_my::instance().init();
      game_info_mgr::instance().set_need_change_ingame(false);
      set_stones(5000);
      // Without this a toast left by the previous row would be read as this row's own.
      clear_toast();
      r.setup();
      // Read after setup and before act, because setup may change the stones.
      const std::int64_t before = stones();
      std::vector<int> levels;
      // Levels in the order of the owned list. A skill wrongly added by a refused call makes the
      // second list longer, so it is caught as well as a changed level.
      for (auto key : mine().index_list()) levels.push_back(lv_of(key));
      EXPECT_EQ(r.act(), r.done);
      EXPECT_EQ(stones(), r.stones_after < 0 ? before : r.stones_after);
      // A refusal must leave no trace, including one that comes after the payment; the stones were
      // already compared above.
      if (!r.done) {
        std::vector<int> after;
        for (auto key : mine().index_list()) after.push_back(lv_of(key));
        EXPECT_EQ(after, levels);
        EXPECT_FALSE(game_info_mgr::instance().need_change_ingame());
      }
      EXPECT_EQ(toast(), r.toast);
      r.check();
    }
  }
  // The pointer comes from a temporary that lives until the whole expression ends, so it is valid
  // during the call but must not be kept.
  static bool buy(hero_skill in_index) { return rules().buy(rules().get_data(in_index).get()); }
};

// Each refusal is set up so that only the check under test can stop it: the rows about the tree
// and the hero have 5000 stones, and the row one stone short has a level 100 hero and the places
// before DRAGON_FIRE owned.
TEST_F(skill_hero_rules_test, buying_checks_the_tree_the_hero_and_the_wallet_before_it_pays) {
  // A row out of its table place passes the checks, but its skill cannot go in.
  ns_skill_hero::json_data stray;
  // SHOCK has no row in the fixture's table, so adding it to the owned skills fails. Place 0 asks
  // only for hero level 1 and no earlier skill, which lets the purchase get as far as the payment.
  stray.i = static_cast<int>(hero_skill::SHOCK);
  stray.t = static_cast<int>(tree::WIND);
  stray.o = 0;
  // The last row captures this by reference, so it has to live until run() returns.
  const ns_skill_hero::skill_hero_data misplaced(stray);
  const std::string lv_need = lang_mgr::fill_placeholder(text("HERO_LV_NEED"), 0, "100");
  // Guards the expected text itself: if the level were not filled in, the comparison below could
  // pass on a notice that names no level.
  ASSERT_NE(lv_need.find("100"), std::string::npos);
  // Prices follow the tree place. A root costs 200, so 5000 becomes 4800; place 3 costs 850, so a
  // wallet of exactly 850 ends at 0 and one of 849 is refused.
  run({
      {"a root needs no other skill", [] { own_hero(1); }, [] { return buy(hero_skill::FIREBALL); }, true, 4800,
       text("BUY_NOTICE_BRIEF"),
       [] {
         EXPECT_EQ(lv_of(hero_skill::FIREBALL), 1);
         // Buying does not raise the flag, while a level-up does.
         EXPECT_FALSE(game_info_mgr::instance().need_change_ingame());
       }},
      {"owned already", [] { own_hero(1), own(hero_skill::FIREBALL, 1); }, [] { return buy(hero_skill::FIREBALL); },
       false, -1, text("SKILL_BUY_FAIL_HAVE")},
      {"the place before it not owned",
       [] { own_hero(60), own(hero_skill::FIREBALL, 1); },
       [] { return buy(hero_skill::DAMAGE_ADD_PROPERTY_FIRE); }, false, -1, text("SKILL_BUY_FAIL_TREE")},
      {"the hero one level short",
       [] { own_hero(99), own(hero_skill::FIREBALL, 1), own(hero_skill::FIREBALL_EACH, 1),
            own(hero_skill::DAMAGE_ADD_PROPERTY_FIRE, 1); },
       [] { return buy(hero_skill::DRAGON_FIRE); }, false, -1, lv_need},
      {"no hero", [] {}, [] { return buy(hero_skill::FIREBALL); }, false, -1,
       lang_mgr::fill_placeholder(text("HERO_LV_NEED"), 0, "1")},
      {"one stone short: the wallet's popup and no skill notice",
       [] { own_hero(100), own(hero_skill::FIREBALL, 1), own(hero_skill::FIREBALL_EACH, 1),
            own(hero_skill::DAMAGE_ADD_PROPERTY_FIRE, 1), set_stones(849); },
       [] { return buy(hero_skill::DRAGON_FIRE); }, false, -1, ""},
      {"place 3 with 850", [] { own_hero(100), own(hero_skill::FIREBALL, 1), own(hero_skill::FIREBALL_EACH, 1),
            own(hero_skill::DAMAGE_ADD_PROPERTY_FIRE, 1), set_stones(850); },
       [] { return buy(hero_skill::DRAGON_FIRE); }, true, 0, text("BUY_NOTICE_BRIEF")},
      {"a place outside the tree (and so without a price)", [] { own_hero(1); },
       [] { return buy(hero_skill::SONATA); }, false, -1, text("SKILL_BUY_FAIL_TREE")},
      {"no row", [] { own_hero(1); }, [] { return rules().buy(nullptr); }, false, -1, text("ERROR_NONE")},
      {"paid, then the skill cannot go in: the price comes back", [] { own_hero(1); },
       [&] { return rules().buy(&misplaced); }, false, -1, text("ERROR_NONE"),
       [] { EXPECT_EQ(mine().get_item(hero_skill::SHOCK), nullptr); }},
  });
}

TEST_F(skill_hero_rules_test, a_bought_skill_reports_the_quest) {
  own_hero(1);
  // Exactly the price of a root, so the wallet ends empty.
  set_stones(200);
  // The quest has to be current before the purchase, as the count is expected to go from 0 to 1
  // through it.
  quest_at(ns_quest::quest_enum::index::SKILL_BUY);
  ASSERT_TRUE(buy(hero_skill::FIREBALL));
  EXPECT_EQ(ns_quest::quest_info_mgr::instance().current_count(), 1);
  EXPECT_EQ(stones(), 0);
}

TEST_F(skill_hero_rules_test, levelling_pays_cost_plus_level_times_the_step) {
  // Place 0 costs 200 with a step of 50: level 1 gives 200 + 1 * 50 = 250, level 2 gives 300.
  EXPECT_EQ(rules().get_levelup_cost(rules().get_data(hero_skill::FIREBALL).get(), 1), 250);
  EXPECT_EQ(rules().get_levelup_cost(rules().get_data(hero_skill::FIREBALL).get(), 2), 300);
  EXPECT_EQ(rules().get_levelup_cost(rules().get_data(hero_skill::DAMAGE_ADD_PROPERTY_FIRE).get(), 4), 1200);
  // Level 0 and a missing row have no price; -1 says so, and callers must not take it for an
  // amount.
  EXPECT_EQ(rules().get_levelup_cost(rules().get_data(hero_skill::FIREBALL).get(), 0), -1);
  EXPECT_EQ(rules().get_levelup_cost(nullptr, 1), -1);
  // From 5000 stones, 250 leaves 4750 and 1200 leaves 3800. In the last row the wallet holds
  // exactly the price at INT_MAX, worked out in 64 bits because INT_MAX * 50 overflows an int. The
  // payment therefore succeeds and only the step to the next level fails, which must return the
  // stones.
  run({
      {"from 1 to 2", [] { own(hero_skill::FIREBALL, 1); }, [] { return rules().levelup(hero_skill::FIREBALL); },
       true, 4750, "",
       [] {
         EXPECT_EQ(lv_of(hero_skill::FIREBALL), 2);
         EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
       }},
      {"place 2 at level 4", [] { own(hero_skill::DAMAGE_ADD_PROPERTY_FIRE, 4); },
       [] { return rules().levelup(hero_skill::DAMAGE_ADD_PROPERTY_FIRE); }, true, 3800, "",
       [] { EXPECT_EQ(lv_of(hero_skill::DAMAGE_ADD_PROPERTY_FIRE), 5); }},
      {"not owned", [] {}, [] { return rules().levelup(hero_skill::FIREBALL); }, false, -1, text("ERROR_NONE")},
      {"NONE", [] {}, [] { return rules().levelup(hero_skill::NONE); }, false, -1, text("ERROR_NONE")},
      {"at its cap", [] { own(hero_skill::FIREBALL_EACH, 3); },
       [] { return rules().levelup(hero_skill::FIREBALL_EACH); }, false, -1, text("ERROR_NONE"),
       [] { EXPECT_EQ(rules().get_levelup_cost(mine().get_item(hero_skill::FIREBALL_EACH).get()), -1); }},
      {"without a price", [] { own(hero_skill::SONATA, 1); }, [] { return rules().levelup(hero_skill::SONATA); },
       false, -1, text("ERROR_NONE")},
      {"short of stones", [] { own(hero_skill::FIREBALL, 1), set_stones(249); },
       [] { return rules().levelup(hero_skill::FIREBALL); }, false, -1, ""},
      {"paid, then no level above the last: the price comes back",
       [] { own(hero_skill::FIREBALL, INT_MAX), set_stones(std::int64_t{200} + std::int64_t{INT_MAX} * 50); },
       [] { return rules().levelup(hero_skill::FIREBALL); }, false, -1, text("ERROR_NONE")},
  });
}

// The refund adds up the level-up prices already paid, from level 1 to the one below the current
// level; the purchase price is not part of it.
TEST_F(skill_hero_rules_test, a_reset_takes_its_fee_and_gives_back_what_the_levels_cost) {
  own(hero_skill::FIREBALL, 4);
  // Level 4 was reached by three steps, paid at levels 1, 2 and 3.
  EXPECT_EQ(rules().get_reset_value(mine().get_item(hero_skill::FIREBALL).get()), 250 + 300 + 350);
  own(hero_skill::SONATA, 50);
  EXPECT_EQ(rules().get_reset_value(mine().get_item(hero_skill::SONATA).get()), 0);  // no positive price
  EXPECT_EQ(rules().get_reset_value(nullptr), 0);
  // Far past any real level the refund is held at the wallet's limit, not wrapped.
  mine().get_item(hero_skill::FIREBALL)->set_lv(INT_MAX);
  // With a step of 50 the sum is about 25 * INT_MAX squared, some 1.15e20, while a 64-bit integer
  // ends near 9.2e18.
  EXPECT_EQ(rules().get_reset_value(mine().get_item(hero_skill::FIREBALL).get()),
            std::numeric_limits<std::int64_t>::max());
  // The fee is 500 and the refund 900, so 5000 becomes 5400. In the last row the wallet starts 100
  // below its limit: the fee leaves room for 600, the refund of 900 does not fit, and the fee has
  // to be returned.
  run({
      {"place 0 at level 4", [] { own(hero_skill::FIREBALL, 4); }, [] { return rules().do_reset(hero_skill::FIREBALL); },
       true, 5000 - 500 + 900, "",
       [] {
         EXPECT_EQ(lv_of(hero_skill::FIREBALL), 1);
         // The ratio must fall back with the level: 1.5 is the table's value for FIREBALL at level
         // 1.
         EXPECT_FLOAT_EQ(mine().get_item(hero_skill::FIREBALL)->ratio(), 1.5f);
       }},
      {"at level 1", [] { own(hero_skill::FIREBALL, 1); }, [] { return rules().do_reset(hero_skill::FIREBALL); },
       false, -1, text("SKILL_RESET_FAIL_VALUE")},
      {"not owned", [] {}, [] { return rules().do_reset(hero_skill::FIREBALL); }, false, -1, text("ERROR_NONE")},
      {"short of the fee", [] { own(hero_skill::FIREBALL, 4), set_stones(499); },
       [] { return rules().do_reset(hero_skill::FIREBALL); }, false, -1, ""},
      {"paid, then the refund does not fit the wallet: the fee comes back",
       [] { own(hero_skill::FIREBALL, 4), set_stones(std::numeric_limits<std::int64_t>::max() - 100); },
       [] { return rules().do_reset(hero_skill::FIREBALL); }, false, -1, text("ERROR_NONE")},
  });
}

// Points are the levels above the first, summed over the owned skills; ten points make one
// proficiency level.
TEST_F(skill_hero_rules_test, proficiency_is_a_level_per_ten_skill_levels_up_to_twenty) {
  const std::vector<hero_skill> nine = {hero_skill::FIREBALL_EACH, hero_skill::HP_ADD_PASSIVE,
                                        hero_skill::ATK_ADD_PASSIVE, hero_skill::GOLD_ADD,
                                        hero_skill::DAMAGE_ADD_PROPERTY_FIRE, hero_skill::SONATA,
                                        hero_skill::FIREBALL, hero_skill::DRAGON_FIRE, hero_skill::DRAGONS_CLAW};
  // Nine skills at level 2 give 9 * (2 - 1) = 9 points, one short of the first level.
  for (hero_skill s : nine) own(s, 2);
  const auto data = [] { return rules().make_proficiency_lv_data(team::MY_TEAM); };
  EXPECT_EQ(data()->lv(), 0);
  EXPECT_EQ(data()->current_exp(), 9);
  // At level 0 there is no ability unless the second argument asks for one, and then its ratio is
  // 0.
  EXPECT_EQ(rules().make_proficiency_ability(team::MY_TEAM, false), nullptr);
  ASSERT_NE(rules().make_proficiency_ability(team::MY_TEAM, true), nullptr);
  EXPECT_EQ(rules().make_proficiency_ability(team::MY_TEAM, true)->ratio(), 0.0f);
  // One more level makes the tenth point.
  mine().get_item(hero_skill::FIREBALL)->set_lv(3);
  EXPECT_EQ(data()->lv(), 1);
  EXPECT_EQ(data()->current_exp(), 10);
  EXPECT_EQ(data()->next_exp(), 20);
  EXPECT_EQ(data()->start_exp(), 10);
  const auto bonus = rules().make_proficiency_ability(team::MY_TEAM, false);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->index(), ns_ability::ability_enum::index::ATK_PERCENT_ADD_GLOBAL);
  EXPECT_FLOAT_EQ(bonus->ratio(), 0.02f);
  EXPECT_EQ(bonus->target_type(), ns_skill::skill_enum::target_type::HERO_UNIQUE_DEVO);
  // Now 8 + 249 = 257 points, which would be level 25 but stops at 20. The range shown stays at
  // 190 to 200, and the bonus is 20 * 0.02 = 0.40.
  mine().get_item(hero_skill::FIREBALL)->set_lv(250);
  EXPECT_EQ(data()->lv(), 20);
  EXPECT_EQ(data()->next_exp(), 200);
  EXPECT_EQ(data()->start_exp(), 190);
  EXPECT_FLOAT_EQ(rules().make_proficiency_ability(team::MY_TEAM, false)->ratio(), 0.40f);
  // A side without a store gives null, while the opponent without skills gives data at level 0.
  EXPECT_EQ(rules().make_proficiency_lv_data(team::NONE), nullptr);
  EXPECT_EQ(rules().make_proficiency_lv_data(team::ENEMY_TEAM)->lv(), 0);
}

// Only equipped skills can add their passive to the part, but proficiency counts the owned ones
// too.
TEST_F(skill_hero_rules_test, the_buff_part_holds_the_equipped_team_wide_passives_and_the_proficiency) {
  own(hero_skill::DAMAGE_ADD_PROPERTY_FIRE, 2);  // team-wide, equipped
  own(hero_skill::GOLD_ADD, 6);                  // a passive without a team-wide ability, equipped
  own(hero_skill::FIREBALL, 1);                  // active, equipped
  own(hero_skill::ATK_ADD_PASSIVE, 5);           // team-wide, owned but not equipped
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, hero_skill::GOLD_ADD));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 1, hero_skill::DAMAGE_ADD_PROPERTY_FIRE));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 2, hero_skill::FIREBALL));
  // The third argument forces a rebuild and the fourth does it at once. GOLD_ADD and FIREBALL add
  // nothing of their own, and ATK_ADD_PASSIVE is not equipped, yet its four points bring
  // proficiency to ten.
  ASSERT_TRUE(rules().refresh_global_buff(scene::GAME, team::MY_TEAM, true, true));
  // The fire bonus at level 2 (0.1 + 0.02), and proficiency level 1 from 1 + 5 + 4 levels.
  EXPECT_EQ(part_count(), 2);
  // Only a forced request rebuilds a scene built before.
  mine().get_item(hero_skill::ATK_ADD_PASSIVE)->set_lv(1);
  // The refusal leaves the old part in place: the count stays 2 although the proficiency has
  // already dropped.
  EXPECT_FALSE(rules().refresh_global_buff(scene::GAME, team::MY_TEAM, false, true));
  EXPECT_EQ(part_count(), 2);
  EXPECT_TRUE(rules().refresh_global_buff(scene::GAME, team::MY_TEAM, true, true));
  EXPECT_EQ(part_count(), 1);  // proficiency 6 points: level 0
  // Neither force nor direct helps without a real scene and side.
  EXPECT_FALSE(rules().refresh_global_buff(scene::NONE, team::MY_TEAM, true, true));
  EXPECT_FALSE(rules().refresh_global_buff(scene::GAME, team::NONE, true, true));
  // Not direct: next frame, and the last request of a frame wins.
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 1, hero_skill::NONE));
  EXPECT_EQ(part_count(), 1);
  frames(1);
  // The fire passive is no longer equipped and proficiency is at level 0, so nothing is left.
  EXPECT_EQ(part_count(), 0);
  // The opponent's part reads the opponent's stores.
  auto& theirs = ns_skill_hero::skill_hero_info_mgr_enemy::instance();
  ASSERT_NE(theirs.add_item(hero_skill::DAMAGE_ADD_PROPERTY_FIRE), nullptr);
  auto& their_slots = ns_skill_equip::skill_equip_info_mgr_enemy::instance();
  // Set 1 is made current before it is filled, since the rebuild is given no set and has to find
  // the skill there.
  ASSERT_TRUE(their_slots.set_current_set_index(scene::PVP_BASIC, 1));
  ASSERT_TRUE(their_slots.equip_set(scene::PVP_BASIC, 1, 0, hero_skill::DAMAGE_ADD_PROPERTY_FIRE));
  ASSERT_TRUE(rules().refresh_global_buff(scene::PVP_BASIC, team::ENEMY_TEAM, true, true));
  // The skill is at level 1 and brings no proficiency point, so the passive is the only entry.
  EXPECT_EQ(part_count(scene::PVP_BASIC, team::ENEMY_TEAM), 1);
  // Parts are kept per side: building the opponent's leaves the player's empty in the same scene.
  EXPECT_EQ(part_count(scene::PVP_BASIC, team::MY_TEAM), 0);
}

TEST_F(skill_hero_rules_test, skill_views_hear_of_changes_and_the_level_up_popup_opens_for_a_skill) {
  struct listener {
    // Every index received, in order, so both the number of events and their skills can be
    // checked.
    std::vector<hero_skill> heard;
    void onRefresh(hero_skill in_index) { heard.push_back(in_index); }
  } views;
  EXPECT_FALSE(rules().dispatch_refresh(hero_skill::FIREBALL, true));  // nobody listens
  rules().event_refresh.add(&views, &listener::onRefresh);
  own(hero_skill::FIREBALL, 1);
  own(hero_skill::SONATA, 1);
  // Adding a skill only queues its event; both wait for the next frame, where the later one
  // replaces the earlier.
  EXPECT_TRUE(views.heard.empty());
  frames(1);
  EXPECT_EQ(views.heard, std::vector<hero_skill>{hero_skill::SONATA});  // the frame's last
  ASSERT_TRUE(mine().add_lv(hero_skill::FIREBALL));
  EXPECT_EQ(views.heard.back(), hero_skill::FIREBALL);  // at once
  // The listener is a local object and the event belongs to a singleton, so it must be taken off
  // before the test ends.
  rules().event_refresh.remove(&views, &listener::onRefresh);

  EXPECT_FALSE(rules().show_levelup_popup(hero_skill::NONE));
  ASSERT_TRUE(rules().show_levelup_popup(hero_skill::FIREBALL));
  frames(2);
  // Null when the popup is not open or is of another type; the assertion below covers both.
  const auto* shown = dynamic_cast<ns_skill_hero::levelup::skill_hero_levelup*>(
      popups().get_item(index::SKILL_HERO_LEVELUP));
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->bound_info(), nullptr);
  EXPECT_EQ(shown->bound_info()->skill_hero_index(), hero_skill::FIREBALL);
}

}  // namespace
