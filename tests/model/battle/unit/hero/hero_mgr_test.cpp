// The hero manager's own answers: its event refusals, the level-up pictures, the template file
// name (form, then armour, then the row) and paths, the texts, and the stat refresh with the
// awakening bonus under its reserved id and the team-wide buffs that reach the hero.
#include "src/model/battle/unit/hero/hero_mgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/hero/util_stat.h"
#include "src/features/berserker/local_data.h"
#include "src/features/equipment/local_armor_data.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using ns_unit::hero::hero_enum;
using ns_unit::hero::hero_mgr;

// Adds the armour table to what unit_fixture prepares. Every test reaches the manager through
// mgr(), a process-wide instance, so whatever a test registers there can outlive it unless it is
// taken back.
class hero_mgr_test : public unit_fixture {
 protected:
  // The base fixture goes first, then the armour rows. A failed load is fatal here, and gtest then
  // skips the test body but still runs TearDown.
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_equipment::local_armor_data::instance().load_data());
  }
  // Undoes SetUp in reverse: the armour rows go before the base fixture is torn down.
  void TearDown() override {
    ns_equipment::local_armor_data::instance().dispose();
    unit_fixture::TearDown();
  }
  static hero_mgr& mgr() { return hero_mgr::instance(); }
};

TEST_F(hero_mgr_test, events_refuse_their_empty_arguments_and_nobody_listening) {
  // No listener has been added by this test yet, so each of these dispatches must answer false.
  EXPECT_FALSE(mgr().dispatch_growth_lv_select(hero_enum::growth_index::ATTACK, 0));
  EXPECT_FALSE(mgr().dispatch_growth_lv_select(hero_enum::growth_index::NONE, 1));
  EXPECT_FALSE(mgr().dispatch_buff_visible(team::MY_TEAM, hero_enum::index::DEVO, ns_buff::buff_enum::index::NONE, true));
  EXPECT_FALSE(mgr().dispatch_mp_refresh(team::MY_TEAM));
  int heard = 0;
  // Counts through a pointer, so the total stays in the test's own variable and can be read after
  // the listener is removed.
  struct listener {
    int* heard;
    void onLv(hero_enum::growth_index, int) { ++*heard; }
  } l{&heard};
  mgr().event_growth_lv_select.add(&l, &listener::onLv);
  // With one listener the dispatch answers true, and a negative level count of -1 is passed on,
  // not refused.
  EXPECT_TRUE(mgr().dispatch_growth_lv_select(hero_enum::growth_index::HP, -1));
  // The listener is a local and the manager outlives the test, so it must be taken off before the
  // scope ends.
  mgr().event_growth_lv_select.remove(&l, &listener::onLv);
  EXPECT_EQ(heard, 1);
}

TEST_F(hero_mgr_test, the_template_file_is_the_forms_then_the_armours_then_the_rows) {
  // Lets the test pass plain numbers as forms, including -1 for no form.
  const auto form_index = [](int in_index) { return static_cast<ns_berserker::berserker_enum::index>(in_index); };
  const auto row = mgr().get_data(hero_enum::index::DEVO);
  ASSERT_NE(row, nullptr);
  ns_berserker::berserker_data form;
  form.index = ns_berserker::berserker_enum::index::DEFAULT;
  form.filename = "form_file";
  // Stored under key 0, the same number that form_index(0) asks for below.
  ns_berserker::local_data::instance().add_data(0, std::make_shared<ns_berserker::berserker_data>(form));
  // Armour 60 is given here too, yet the form's file wins. With form -1 the same armour gives
  // sample_hero_bear, and with both at -1 the row's own sample_hero is left.
  EXPECT_EQ(mgr().get_filename(team::MY_TEAM, row.get(), 60, form_index(0), true), "form_file");
  EXPECT_EQ(mgr().get_filename(team::MY_TEAM, row.get(), 60, form_index(-1), true), "sample_hero_bear");
  EXPECT_EQ(mgr().get_filename(team::MY_TEAM, row.get(), -1, form_index(-1), false), "sample_hero");
  // A side of NONE or a null row gives an empty name, even when the other argument is good.
  EXPECT_EQ(mgr().get_filename(team::NONE, row.get(), -1, form_index(-1), false), "");
  EXPECT_EQ(mgr().get_filename(team::MY_TEAM, nullptr, -1, form_index(-1), false), "");
  EXPECT_EQ(mgr().get_ui_path("x"), "prefab/unit/hero/ui/x");
  // An empty name stays empty and does not become the bare folder prefix.
  EXPECT_EQ(mgr().get_ui_path(""), "");
  EXPECT_EQ(mgr().get_pic(hero_enum::index::DEVO), nullptr);
  EXPECT_EQ(mgr().get_levelup_pic(hero_enum::levelup_index::END), nullptr);
  EXPECT_EQ(mgr().str_lv_info(-5), "");
  EXPECT_EQ(mgr().str_name(hero_enum::index::NONE), "");
  EXPECT_EQ(mgr().str_info(nullptr, nullptr), "");
}

TEST_F(hero_mgr_test, the_stat_refresh_lays_the_awakening_bonus_under_its_reserved_id) {
  // One stat and ability pair serves every call in this test, so the second refresh works on what
  // the first one left behind.
  ns_unit::unit_stat stat;
  ns_ability::ability_container abilities;
  using stat_index = ns_unit::stat_enum::index;
  // The last argument is the awakening: 3 gives a ratio of 1.5 on ATTACK and HP, while MOVE_SPEED
  // gets nothing under that id.
  ASSERT_TRUE(mgr().refresh_stat(hero_enum::index::DEVO, &stat, &abilities, ns_scene::scene_enum::index::GAME,
                                 team::MY_TEAM, -1, false, 3));
  const int id = ns_unit::hero::util_stat::BUFF_ID_AWAKENING;
  EXPECT_FLOAT_EQ(stat.get_buff_ratio(stat_index::ATTACK, id), 1.5f);
  EXPECT_FLOAT_EQ(stat.get_buff_ratio(stat_index::HP, id), 1.5f);
  EXPECT_FLOAT_EQ(stat.get_buff_ratio(stat_index::MOVE_SPEED, id), 0.0f);
  // Refreshing the same stat with awakening 0 must bring the 1.5 back to 0, so a refresh may not
  // pile onto or keep the earlier bonus.
  ASSERT_TRUE(mgr().refresh_stat(hero_enum::index::DEVO, &stat, &abilities, ns_scene::scene_enum::index::GAME,
                                 team::MY_TEAM, -1, false, 0));
  EXPECT_FLOAT_EQ(stat.get_buff_ratio(stat_index::ATTACK, id), 0.0f);
  // Same arguments as the first successful call except the scene, then except the hero: NONE in
  // either place is refused.
  EXPECT_FALSE(mgr().refresh_stat(hero_enum::index::DEVO, &stat, &abilities, ns_scene::scene_enum::index::NONE,
                                  team::MY_TEAM, -1, false, 3));
  EXPECT_FALSE(mgr().refresh_stat(hero_enum::index::NONE, &stat, &abilities, ns_scene::scene_enum::index::GAME,
                                  team::MY_TEAM, -1, false, 3));
}

TEST_F(hero_mgr_test, the_stat_refresh_takes_the_team_wide_buffs_that_reach_the_hero_when_asked) {
  using target = ns_skill::skill_enum::target_type;
  using ability = ns_ability::ability_enum::index;
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  auto& store = ns_global_buff::global_buff_ability_mgr::instance();
  // One case: maker is the side the bonus is stored for, to is whom it targets, and hero_side is
  // the side whose hero is refreshed.
  struct row {
    const char* name;
    team maker;
    target to;
    team hero_side;
    bool reaches;
  };
  // The bonus reaches the hero only when maker and hero_side match and the target is HERO or ALL.
  // TEAM_MY does not count as the hero, even on the same side.
  const row rows[] = {
      {"my hero", team::MY_TEAM, target::HERO, team::MY_TEAM, true},
      {"every unit of my side", team::MY_TEAM, target::ALL, team::MY_TEAM, true},
      {"my soldiers", team::MY_TEAM, target::SOLDIER, team::MY_TEAM, false},
      {"my side as a team", team::MY_TEAM, target::TEAM_MY, team::MY_TEAM, false},
      {"my side's bonus asked by the enemy hero", team::MY_TEAM, target::HERO, team::ENEMY_TEAM, false},
      {"the enemy's bonus for its own hero", team::ENEMY_TEAM, target::HERO, team::ENEMY_TEAM, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // The store is shared between rows and the maker varies, so both sides are emptied. Otherwise
    // the ALL bonus of the second row would still reach the hero in the soldiers' row.
    store.reset(team::MY_TEAM);
    store.reset(team::ENEMY_TEAM);
    // +30 % attack, stored under its base row ATK_PERCENT_ADD.
    const ns_ability::ability_stat_data bonus(ability::ATK_PERCENT_ADD_GLOBAL, 0.3f, 1.0f, 0.0f, 0.0f, r.to,
                                              ns_unit::stat_enum::index::NONE);
    ASSERT_TRUE(ns_global_buff::global_buff_mgr::instance().add(ns_scene::scene_enum::index::GAME,
                                                                ns_global_buff::global_buff_enum::part::HERO, &bonus,
                                                                r.maker, -1));
    // The pass without global buffs is the control: it must read 0 in every row, which ties the
    // 0.3 to the flag.
    for (bool use_global_buff : {false, true}) {
      // Fresh objects for each pass, so nothing carries over from the one before.
      ns_unit::unit_stat stat;
      ns_ability::ability_container abilities;
      // The refresh succeeds whether or not a bonus reaches the hero; only the ratio read below
      // differs.
      ASSERT_TRUE(mgr().refresh_stat(hero_enum::index::DEVO, &stat, &abilities, ns_scene::scene_enum::index::GAME,
                                     r.hero_side, -1, use_global_buff, 0));
      const bool held = use_global_buff && r.reaches;
      // Added as ATK_PERCENT_ADD_GLOBAL but read as ATK_PERCENT_ADD. For "my hero" this gives 0
      // and then 0.3; for "my soldiers" it gives 0 both times.
      EXPECT_FLOAT_EQ(abilities.get_ratio(ability::ATK_PERCENT_ADD, false), held ? 0.3f : 0.0f) << use_global_buff;
    }
  }
  // Leaves no bonus of the last row in the shared store for later tests.
  store.reset(team::MY_TEAM);
  store.reset(team::ENEMY_TEAM);
}

}  // namespace
