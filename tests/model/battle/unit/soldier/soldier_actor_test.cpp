// The soldier actor as its side's list makes it (ids by side, stats by side, its element and its
// place in the party line), and the soldier manager's events, texts and the soldiers' team buffs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/soldier/enemy_soldier_list.h"
#include "src/model/battle/unit/soldier/my_soldier_list.h"
#include "src/model/battle/unit/soldier/other_soldier_list.h"
#include "src/model/battle/unit/soldier/soldier.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "tests/model/battle/objects/equipment_sub/add_on_rows.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/model/battle/unit/unit_templates.h"

namespace {

using ns_unit::soldier::soldier_enum;
using sidx = soldier_enum::index;
using make_type = ns_unit::unit_enum::make_type;
using number = lib_infinity_number::infinity_number;

// Null reads as -1, so a missing number fails the comparison instead of being dereferenced.
decimal value_of(const number* in_value) { return in_value ? in_value->real_value() : decimal(-1); }

// What the soldier manager's events delivered.
struct listener {
  std::vector<sidx> refreshed, selected;
  std::vector<ns_team::team_enum::team_type> listed;
  void onRefresh(sidx in_index) { refreshed.push_back(in_index); }
  void onSelect(sidx in_index) { selected.push_back(in_index); }
  void onListMake(ns_team::team_enum::team_type in_team) { listed.push_back(in_team); }
  // The skill buttons' reports: (slot, seconds), and redraw requests by soldier.
  std::vector<std::pair<int, float>> cooltimes;
  std::vector<int> redraws;
  // Only the slot and the seconds are kept. The side is not recorded, so a report from an
  // opponent's soldier would appear as an extra entry in the list.
  void onCooltimeSet(ns_team::team_enum::team_type, ns_unit::unit_enum::unit_type, int, int in_slot, float in_time) {
    cooltimes.emplace_back(in_slot, in_time);
  }
  void onCooltimeRefresh(ns_team::team_enum::team_type, ns_unit::unit_enum::unit_type, int in_index) {
    redraws.push_back(in_index);
  }
};

// Adds to the unit fixture what soldiers need: the ability rows and a template for each prefab the
// tests build from. The pool is emptied before the base fixture is torn down.
class soldier_actor_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    for (const char* file : {"sample_hero", "sample_monster"}) {
      add_unit_template<ns_unit::soldier::soldier>(std::string("prefab/unit/soldier/normal/") + file, false);
    }
  }
  void TearDown() override {
    ns_unit::unit_pool::instance().dispose();
    unit_fixture::TearDown();
  }
  // Makes a soldier the way the game does, first the record and then the actor from it. The result
  // is null when the record is refused or the actor is not a soldier. It does not tell whether the
  // stats were reset; a test that depends on this checks did_reset itself.
  static ns_unit::soldier::soldier* make(ns_unit::soldier::soldier_list_abstract* in_list, sidx in_index,
                                         std::int64_t in_lv) {
    auto record = in_list->make_normal_data(in_index, in_lv, 0, make_type::NORMAL, -1);
    if (!record) return nullptr;
    return dynamic_cast<ns_unit::soldier::soldier*>(in_list->make_item(record, true, true, make_type::NORMAL));
  }
  static ns_party::party_info* game_party(team in_team = team::MY_TEAM) {
    return ns_party::party_info_mgr::get_info_mgr(in_team)->get_party_info(ns_scene::scene_enum::index::GAME, -1);
  }
  static ns_unit::soldier::soldier_mgr& soldiers() { return ns_unit::soldier::soldier_mgr::instance(); }
};

TEST_F(soldier_actor_test, ids_count_up_from_each_sides_band_and_only_soldier_records_are_taken) {
  enter_battle();
  auto* mine = install_unit_list<ns_unit::soldier::my_soldier_list>();
  auto* theirs = install_unit_list<ns_unit::soldier::enemy_soldier_list>();
  auto others = ns_unit::unit_list_abstract::make<ns_unit::soldier::other_soldier_list>();
  // A refused index uses up no id: the next record on this side still gets 3001, the first of its
  // band. The bands start at 3001, 4001 and 5001, so ids from different sides do not meet while
  // each side stays under 1000.
  EXPECT_EQ(mine->make_normal_data(sidx::NONE, 1, 0, make_type::NORMAL, -1), nullptr);
  EXPECT_EQ(mine->make_normal_data(sidx::LENA, 1, 0, make_type::NORMAL, -1)->id(), 3001);
  EXPECT_EQ(theirs->make_normal_data(sidx::LENA, 1, 0, make_type::NORMAL, -1)->id(), 4001);
  // The arguments differ from one another so that a swapped pair would show up below: level 4,
  // awakening 2, 6 seconds of life, maker 77 and additional info 5.
  const auto other = others->make_data(sidx::MOMO, 4, 2, 6.0f, make_type::SUMMON_USING_SKILL, 77, 5, 0.5f);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->id(), 5001);
  EXPECT_EQ(other->unit_type(), kind::SOLDIER);
  EXPECT_EQ(other->team(), team::OTHER_TEAM);
  EXPECT_EQ(other->maker_id(), 77);
  EXPECT_EQ(other->awakening_lv(), 2);
  EXPECT_EQ(other->live_duration(), 6.0f);
  // The info is stored as std::any, and the cast throws unless the type held is exactly int.
  EXPECT_EQ(std::any_cast<int>(other->additional_info()), 5);
  EXPECT_FALSE(mine->revival(nullptr));

  // A hero's record: init refuses and keeps no record.
  auto hero_record = std::make_shared<ns_unit::unit_make_data>(kind::HERO, 1, 0, 1, 0, team::MY_TEAM,
                                                               make_type::NORMAL, -1, -1.0f);
  auto* bare = make_unit_object<ns_unit::soldier::soldier>("bare", kind::SOLDIER);
  EXPECT_FALSE(bare->init(hero_record, false));
  EXPECT_EQ(bare->make_data(), nullptr);
}

TEST_F(soldier_actor_test, an_opponents_soldier_has_hp_by_level_the_players_its_roster_entrys_stats) {
  enter_battle();
  auto* theirs = install_unit_list<ns_unit::soldier::enemy_soldier_list>();
  auto* enemy = make(theirs, sidx::LENA, 20);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->id(), 4001);
  // Level 20 is 19 steps above level 1: 200 + 19 x 20 = 580.
  EXPECT_EQ(value_of(enemy->hp()), decimal(200 + 19 * 20));  // b_h + 19 x l_h
  EXPECT_EQ(enemy->property_attack(), ns_property::property_enum::index::WATER);
  EXPECT_EQ(enemy->property_defense(), ns_property::property_enum::index::NONE);
  EXPECT_FALSE(enemy->is_ingame_ui_enable());

  // The player's soldier needs its roster entry; it then has the unit core's 200 whatever its level.
  auto* mine = install_unit_list<ns_unit::soldier::my_soldier_list>();
  // With no roster entry the list still returns an actor, but one whose reset failed. A caller
  // that only checks for null would take it for a usable soldier.
  auto record = mine->make_normal_data(sidx::LENA, 20, 0, make_type::NORMAL, -1);
  EXPECT_EQ(mine->make_item(record, true, true, make_type::NORMAL)->did_reset(), false);
  ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::LENA), nullptr);
  auto* own = make(mine, sidx::LENA, 20);
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->did_reset());
  // Same soldier and same level as the enemy above, yet 200 against 580: the level in the record
  // does not feed the HP on the player's side.
  EXPECT_EQ(value_of(own->hp()), decimal(200));
  EXPECT_TRUE(own->is_ingame_ui_enable());
}

TEST_F(soldier_actor_test, only_the_players_soldiers_report_skill_cooldowns_and_only_while_a_game_runs) {
  enter_battle();
  listener l;
  auto& units = ns_unit::unit_mgr::instance();
  units.event_skill_cooltime_set.add(&l, &listener::onCooltimeSet);
  units.event_skill_cooltime_refresh.add(&l, &listener::onCooltimeRefresh);
  ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::LENA), nullptr);
  auto* own = make(install_unit_list<ns_unit::soldier::my_soldier_list>(), sidx::LENA, 1);
  auto* enemy = make(install_unit_list<ns_unit::soldier::enemy_soldier_list>(), sidx::LENA, 1);
  ASSERT_TRUE(own && enemy);
  // Each making redraws the soldier's buttons.
  EXPECT_EQ(l.redraws, (std::vector<int>{0, 0}));
  // Drops whatever was reported while the soldiers were being made, so that the list below holds
  // only the three calls that follow.
  l.cooltimes.clear();
  // The cooldown type is turned into its slot number, SKILL_SLOT_1 into 1 and SKILL_SLOT_2 into 2.
  // The enemy makes the same call as the player's soldier and must add nothing.
  own->onCooltime1SecPassed(ns_cooltime::cooltime_enum::type::SKILL_SLOT_1, 4.0f, 1);
  own->onCooltimePassed(ns_cooltime::cooltime_enum::type::SKILL_SLOT_2, 2.5f, 1);
  enemy->onCooltime1SecPassed(ns_cooltime::cooltime_enum::type::SKILL_SLOT_1, 4.0f, 1);
  EXPECT_EQ(l.cooltimes, (std::vector<std::pair<int, float>>{{1, 4.0f}, {2, 2.5f}}));
  l.cooltimes.clear();
  // After battle_end the callback still runs but reports nothing. The same call after battle_start
  // reports slot 0 with 0 seconds left, which shows that the running game makes the difference.
  game_info_mgr::instance().battle_end();
  own->onCooltimeEnd(ns_cooltime::cooltime_enum::type::SKILL_SLOT_0, 1, nullptr);
  EXPECT_TRUE(l.cooltimes.empty());
  game_info_mgr::instance().battle_start();
  own->onCooltimeEnd(ns_cooltime::cooltime_enum::type::SKILL_SLOT_0, 1, nullptr);
  ASSERT_FALSE(l.cooltimes.empty());
  EXPECT_EQ(l.cooltimes.front(), (std::pair<int, float>{0, 0.0f}));
  // The listener is a local while the unit manager is a singleton that outlives it, so both
  // handlers have to be taken off before the test returns.
  units.event_skill_cooltime_set.remove(&l, &listener::onCooltimeSet);
  units.event_skill_cooltime_refresh.remove(&l, &listener::onCooltimeRefresh);
}

TEST_F(soldier_actor_test, party_soldiers_keep_their_place_behind_the_unit_ahead) {
  enter_battle();
  auto* mine = install_unit_list<ns_unit::soldier::my_soldier_list>();
  auto& roster = ns_unit::soldier::soldier_info_mgr_my::instance();
  // The roster entries come first: the player's soldiers get their stats from them when they are
  // made below.
  ASSERT_TRUE(roster.add_item(sidx::LENA) && roster.add_item(sidx::MOMO));
  ns_party::party_info* party = game_party();
  ASSERT_NE(party, nullptr);
  ASSERT_EQ(party->party_set(0, sidx::LENA, false, false), ns_party::party_info::party_set_result::SUCC);
  ASSERT_EQ(party->party_set(2, sidx::MOMO, false, false), ns_party::party_info::party_set_result::SUCC);

  // Slot 0 with no hero on the side: 3.0. Slot 2, behind an empty slot 1 and the soldier of slot
  // 0 (range 3.0, width 1.0): 3.0 + 1.0 + 0.9.
  auto* lena = make(mine, sidx::LENA, 1);
  auto* momo = make(mine, sidx::MOMO, 1);
  ASSERT_TRUE(lena && momo);
  EXPECT_FLOAT_EQ(lena->range(), 3.0f);
  EXPECT_FLOAT_EQ(momo->range(), 4.9f);
  // The boss wave keeps a gap of 0.5.
  ns_stage::stage_info_mgr::instance().set_current_wave(10);
  EXPECT_TRUE(momo->reset_range());
  EXPECT_FLOAT_EQ(momo->range(), 4.5f);
  ns_stage::stage_info_mgr::instance().set_current_wave(1);

  // With a hero on the side, slot 0 stands behind it (range 0.5, width 1.0).
  make_ready(team::MY_TEAM, 1, kind::HERO);
  EXPECT_FLOAT_EQ(soldiers().calc_range(team::MY_TEAM, sidx::LENA, false), 0.5f + 1.0f + 0.9f);
  // Out of the party a soldier stands where slot 0 stands, behind the hero; no side: no range.
  ASSERT_EQ(party->party_set(2, sidx::NONE, false, false), ns_party::party_info::party_set_result::SUCC);
  EXPECT_FLOAT_EQ(soldiers().calc_range(team::MY_TEAM, sidx::MOMO, false), 0.5f + 1.0f + 0.9f);
  // The last argument selects the boss gap without touching the current wave: 2.0 here against 2.4
  // in the line before.
  EXPECT_FLOAT_EQ(soldiers().calc_range(team::MY_TEAM, sidx::MOMO, true), 0.5f + 1.0f + 0.5f);
  EXPECT_FLOAT_EQ(soldiers().calc_range(team::NONE, sidx::LENA, false), 0.0f);
  EXPECT_FLOAT_EQ(soldiers().calc_range(team::MY_TEAM, sidx::NONE, false), 0.0f);
}

TEST_F(soldier_actor_test, refreshes_of_different_soldiers_in_one_frame_arrive_as_one_refresh_of_all) {
  enter_battle();
  listener l;
  soldiers().event_refresh.add(&l, &listener::onRefresh);
  soldiers().event_select.add(&l, &listener::onSelect);
  soldiers().event_ingame_list_make.add(&l, &listener::onListMake);
  // With false the refresh is only queued. The true it returns means that it was accepted, not
  // that a listener has already heard it.
  EXPECT_TRUE(soldiers().dispatch_refresh(sidx::RACHAEL, false));
  EXPECT_TRUE(soldiers().dispatch_refresh(sidx::ROMI, false));
  EXPECT_TRUE(l.refreshed.empty());
  frames(2);
  // Two different soldiers in one frame collapse into a single NONE, which listeners must read as
  // "refresh all" and not as "no soldier".
  EXPECT_EQ(l.refreshed, std::vector<sidx>{sidx::NONE});
  l.refreshed.clear();
  // The same soldier twice arrives once, as itself; a direct refresh arrives at once.
  soldiers().dispatch_refresh(sidx::ROMI, false);
  soldiers().dispatch_refresh(sidx::ROMI, false);
  frames(2);
  EXPECT_EQ(l.refreshed, std::vector<sidx>{sidx::ROMI});
  EXPECT_TRUE(soldiers().dispatch_refresh(sidx::MOMO, true));
  EXPECT_EQ(l.refreshed.back(), sidx::MOMO);
  // After a delivery the next frame starts afresh.
  l.refreshed.clear();
  soldiers().dispatch_refresh(sidx::LENA, false);
  frames(2);
  EXPECT_EQ(l.refreshed, std::vector<sidx>{sidx::LENA});

  // A list event goes out at once, with no frame in between, and a call without a side is refused
  // and reaches no listener. That is why the list holds the enemy side alone.
  EXPECT_FALSE(soldiers().dispatch_ingame_list_make(team::NONE));
  EXPECT_TRUE(soldiers().dispatch_ingame_list_make(team::ENEMY_TEAM));
  EXPECT_EQ(l.listed, std::vector<team>{team::ENEMY_TEAM});
  // A selection waits for a frame just as a queued refresh does, so code that selects a soldier
  // cannot count on listeners having reacted by the time the call returns.
  EXPECT_TRUE(soldiers().dispatch_select(sidx::MOMO));
  EXPECT_TRUE(l.selected.empty());
  frames(2);
  EXPECT_EQ(l.selected, std::vector<sidx>{sidx::MOMO});
  // A grant refreshes its soldier next frame.
  l.refreshed.clear();
  ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::LENA), nullptr);
  frames(2);
  EXPECT_EQ(l.refreshed, std::vector<sidx>{sidx::LENA});
  soldiers().event_refresh.remove(&l, &listener::onRefresh);
  soldiers().event_select.remove(&l, &listener::onSelect);
  soldiers().event_ingame_list_make.remove(&l, &listener::onListMake);
  // With the listeners gone the same call returns false, so false here means that nobody was there
  // to be told.
  EXPECT_FALSE(soldiers().dispatch_refresh(sidx::LENA, false));
}

TEST_F(soldier_actor_test, a_roster_entry_renews_its_owned_abilities_at_a_new_level_and_its_skill_at_an_awakening) {
  enter_battle();
  const auto info = ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::LENA);  // 3 stars
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->ability_have_list() && info->ability_have_list()->size() == 1u);
  EXPECT_FLOAT_EQ((*info->ability_have_list())[0]->ratio(), 0.02f);
  // Level 12 is 11 steps above level 1: 0.02 + 11 x 0.003 = 0.053. The list is fetched again from
  // the entry for each check instead of being held across the change, because a new level renews
  // the abilities.
  info->set_lv(12);
  EXPECT_FLOAT_EQ((*info->ability_have_list())[0]->ratio(), 0.02f + 11 * 0.003f);
  // A negative level is ignored and the entry keeps level 12; it is neither clamped nor stored.
  info->set_lv(-3);
  EXPECT_EQ(info->lv(), 12);
  ASSERT_NE(info->skill_stat_data(), nullptr);
  EXPECT_FLOAT_EQ(info->skill_stat_data()->ratio(), 0.3f);
  // Awakening counts from zero, so four awakenings add four full steps: 0.3 + 4 x 0.05 = 0.5.
  info->set_awakening(4);
  EXPECT_FLOAT_EQ(info->skill_stat_data()->ratio(), 0.3f + 4 * 0.05f);
  // Its stats for its side: the row's base stats (HP 200) with the side's abilities.
  EXPECT_TRUE(info->refresh_stat(team::MY_TEAM, true));
  EXPECT_EQ(value_of(info->stat()->hp().get()), decimal(200));
  EXPECT_FALSE(info->refresh_stat(team::OTHER_TEAM, true));  // no party store there
}

TEST_F(soldier_actor_test, names_with_job_and_level_paths_and_the_soldiers_team_buffs) {
  enter_battle();
  const auto row = soldiers().get_data(sidx::LENA);
  ASSERT_NE(row, nullptr);
  // Level 0 leaves the level text out altogether, with no trailing space after the name.
  EXPECT_EQ(soldiers().str_name_with_lv(row.get(), 0), row->name());
  EXPECT_EQ(soldiers().str_name_with_lv(row.get(), 7),
            row->name() + " " + lang_mgr::fill_placeholder(lang_mgr::instance().get_text("LV"), 0, "7"));
  EXPECT_EQ(soldiers().str_name_with_lv(nullptr, 7), "");
  EXPECT_EQ(soldiers().str_name_with_job(nullptr), "");
  EXPECT_NE(soldiers().str_name_with_job(sidx::LENA).find(row->name()), std::string::npos);
  EXPECT_EQ(soldiers().get_ui_path(sidx::LENA), "prefab/unit/soldier/ui/sample_hero");
  EXPECT_EQ(ns_unit::soldier::soldier_mgr::get_ui_path(std::string()), "");
  EXPECT_EQ(soldiers().get_pic(sidx::NONE), nullptr);

  // An owned soldier lends its owned ability (its star's gold bonus) to its side, in the party or
  // not; the part is built once per scene unless forced.
  auto& store = ns_global_buff::global_buff_ability_mgr::instance();
  const auto game = ns_scene::scene_enum::index::GAME;
  constexpr auto part = ns_global_buff::global_buff_enum::part::SOLDIER;
  ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::MOMO), nullptr);
  // Adding the roster entry was enough to build the part; no refresh has been asked for yet. That
  // is also why the unforced refresh below returns false: the part is already there.
  ASSERT_EQ(store.ability_count(team::MY_TEAM, game, part), 1);
  const auto* soldier_part = store.get_ability_item_using_team(team::MY_TEAM, game, part);
  ASSERT_NE(soldier_part, nullptr);
  ASSERT_EQ(soldier_part->items().size(), 1u);
  EXPECT_FALSE(soldiers().refresh_global_buff(game, team::MY_TEAM, false, false, false));
  // With unit ids the maker is the soldier's unit on the side: taking back what it made empties
  // the part.
  auto* mine = install_unit_list<ns_unit::soldier::my_soldier_list>();
  // The unit must be on the side before the refresh, because the ability can only name it as maker
  // if it exists by then.
  auto* momo = make(mine, sidx::MOMO, 1);
  ASSERT_NE(momo, nullptr);
  EXPECT_TRUE(soldiers().refresh_global_buff(game, team::MY_TEAM, false, true, true));
  // The count is still 1, so the rebuild replaced the earlier ability instead of adding a second
  // one beside it.
  ASSERT_EQ(store.ability_count(team::MY_TEAM, game, part), 1);
  // Removal goes by maker. It finds the ability only because the refresh above recorded Momo's
  // unit, and it leaves the part with nothing in it.
  EXPECT_TRUE(store.remove_ability(team::MY_TEAM, game, part, momo));
  EXPECT_EQ(store.ability_count(team::MY_TEAM, game, part), 0);
}

// Every stat reset rebuilds the soldier's add-ons: the one it carried goes back to the pool and,
// with no ability linked to an add-on, none comes back.
TEST_F(soldier_actor_test, a_stat_reset_pools_the_soldiers_add_ons) {
  // The add-on rows are set up before the enemy is made and stay in scope until the last check has
  // run.
  const tw_test::sample_add_ons add_ons;
  ASSERT_TRUE(add_ons.loaded());
  enter_battle();
  // An opponent's soldier is enough here, since unlike the player's it gets its stats without a
  // roster entry.
  auto* enemy = make(install_unit_list<ns_unit::soldier::enemy_soldier_list>(), sidx::LENA, 20);
  add_ons.expect_stat_reset_pools_ironball(enemy);
}

}  // namespace
