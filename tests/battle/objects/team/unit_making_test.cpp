// The sides' queue fillers per scene, the scale a made unit gets per scene, the team checks over
// the objects tagged "monster", and a headless main-stage battle fought to a result.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/battle/objects/team/team_mgr.h"
#include "src/battle/objects/team/util_make_abstract.h"
#include "src/battle/objects/team/util_make_reserved_my.h"
#include "src/battle/stage/stage_info_mgr.h"
#include "src/battle/unit/monster/my_monster_list.h"
#include "src/battle/unit/monster_enum.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/core/tag_enum.h"
#include "src/features/party/party_info_mgr.h"
#include "tests/battle/headless_battle.h"
#include "tests/battle/objects/team/team_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using scene = ns_scene::scene_enum::index;
using midx = ns_unit::monster::monster_enum::index;
using sidx = ns_unit::soldier::soldier_enum::index;

// Puts the shared stage position back to its start around each test, because the tests move
// chapter, stage and wave on a singleton that outlives them.
class unit_making_test : public team_fixture {
 protected:
  void SetUp() override {
    team_fixture::SetUp();
    ns_stage::stage_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_stage::stage_info_mgr::instance().init();
    team_fixture::TearDown();
  }
  // The side's queue as (kind, row, level) triples.
  struct queued {
    kind k;
    int index;
    std::int64_t lv;
    // Lets EXPECT_EQ compare whole queues, so the order and the number of entries are checked
    // along with kind, row and level.
    bool operator==(const queued&) const = default;
  };
  // Copies the queue into plain values, so later changes to it don't alter the result. The side
  // must exist, as it is dereferenced without a check.
  static std::vector<queued> queue_of(team in_team) {
    std::vector<queued> out;
    for (const auto& d : *side(in_team)->make_reserved_list()) out.push_back({d->unit_type(), d->index(), d->lv()});
    return out;
  }
  // Adds the soldier to the roster before giving it a party slot. A failed ASSERT returns from
  // this helper alone; the calling test carries on.
  static void own_in_party(sidx in_soldier, int in_slot, int in_lv) {
    auto info = ns_unit::soldier::soldier_info_mgr_my::instance().add_item(in_soldier);
    ASSERT_NE(info, nullptr);
    info->set_lv(in_lv);
    ASSERT_TRUE(ns_party::party_info_mgr::get_info_mgr(team::MY_TEAM)->party_set(scene::GAME, -1, in_slot, in_soldier));
  }
};

TEST_F(unit_making_test, my_side_queues_nothing_without_its_hero_and_the_party_in_slot_order) {
  enter_battle();
  own_in_party(sidx::MOMO, 0, 7);
  own_in_party(sidx::LENA, 2, 3);
  auto* mine = side(team::MY_TEAM);
  // The hero actor is not there yet: no hero, hence nothing at all.
  EXPECT_FALSE(mine->make_reserved_items(true));
  EXPECT_EQ(mine->make_reserved_count(), 0);

  // Calling the filler directly gets past the hero condition that stopped make_reserved_items, so
  // the soldier part can be tested alone.
  ns_team::util_make_reserved_my filler;
  EXPECT_FALSE(filler.make_soldier(nullptr));
  ASSERT_TRUE(filler.make_soldier(mine));
  // MOMO (row 1, level 7) is in slot 0 and LENA (row 0, level 3) in slot 2, so the order follows
  // the slots and not the rows. The empty slot 1 adds no entry.
  EXPECT_EQ(queue_of(team::MY_TEAM), (std::vector<queued>{{kind::SOLDIER, 1, 7}, {kind::SOLDIER, 0, 3}}));
  // A party soldier the roster no longer holds is skipped.
  mine->reset_make_reserved_item();
  // Empties the roster but leaves the party slots alone, so MOMO's slot now names a soldier nobody
  // owns. LENA comes back without set_lv, hence the level 1 expected below.
  ns_unit::soldier::soldier_info_mgr_my::instance().init();
  ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::LENA), nullptr);
  ASSERT_TRUE(filler.make_soldier(mine));
  EXPECT_EQ(queue_of(team::MY_TEAM), (std::vector<queued>{{kind::SOLDIER, 0, 1}}));
}

TEST_F(unit_making_test, the_main_stage_queues_the_waves_monster_at_its_level) {
  enter_battle();
  auto& place = ns_stage::stage_info_mgr::instance();
  struct row {
    int chapter, stage, wave;
    queued expected;
  };
  // The first and third rows differ only in the wave: wave 1 brings a SKELETON at level 1, wave 10
  // BOSS_MAHOM at level 2. The second row changes only the chapter and raises the SKELETON to
  // level 241.
  for (const row& r : {row{1, 1, 1, {kind::MONSTER, static_cast<int>(midx::SKELETON), 1}},
                       row{2, 1, 1, {kind::MONSTER, static_cast<int>(midx::SKELETON), 241}},
                       row{1, 1, 10, {kind::MONSTER, static_cast<int>(midx::BOSS_MAHOM), 2}},
                       row{1, 100, 10, {kind::MONSTER, static_cast<int>(midx::VORUN_SLIME), 200}}}) {
    place.set_current_chapter(r.chapter);
    place.set_current_stage(r.stage);
    place.set_current_wave(r.wave);
    ASSERT_TRUE(side(team::ENEMY_TEAM)->make_reserved_items(true)) << r.chapter << "-" << r.stage << "-" << r.wave;
    // One entry is expected on each pass although the queue is not cleared in between, so
    // make_reserved_items(true) has to replace the earlier row's monster and not append to it.
    EXPECT_EQ(queue_of(team::ENEMY_TEAM), std::vector<queued>{r.expected}) << r.stage << " " << r.wave;
  }
  // An enemy whose monster list is not its own queues nothing.
  side(team::ENEMY_TEAM)->add_unit_list(kind::MONSTER, ns_unit::unit_list_abstract::make<ns_unit::monster::my_monster_list>());
  EXPECT_FALSE(side(team::ENEMY_TEAM)->make_reserved_items(true));
  // The last row left one monster queued, so a count of 0 shows that the failing call drops the
  // old queue too.
  EXPECT_EQ(side(team::ENEMY_TEAM)->make_reserved_count(), 0);
}

TEST_F(unit_making_test, the_raid_queues_its_boss_and_fifty_random_soldiers_on_the_third_side) {
  enter_battle(scene::RAID_NIGHTCAT);
  ASSERT_TRUE(side(team::ENEMY_TEAM)->make_reserved_items(true));
  EXPECT_EQ(queue_of(team::ENEMY_TEAM),
            (std::vector<queued>{{kind::MONSTER, static_cast<int>(midx::VORUN_NIGHT_CAT), 1}}));
  auto* other = side(team::OTHER_TEAM);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->make_reserved_items(true));
  const std::vector<queued> third = queue_of(team::OTHER_TEAM);
  ASSERT_EQ(third.size(), 50u);
  std::set<int> ids;
  for (const auto& d : *other->make_reserved_list()) {
    EXPECT_EQ(d->unit_type(), kind::SOLDIER);
    EXPECT_EQ(d->team(), team::OTHER_TEAM);
    // The soldiers are drawn at random, so the test checks the range of rows, 0 to 30, and not
    // exact picks.
    EXPECT_GE(d->index(), 0);
    EXPECT_LT(d->index(), 31);
    EXPECT_EQ(d->lv(), 1);
    ids.insert(d->id());
  }
  // A set drops repeats, so 50 ids for 50 entries means no two share one; a single repeat would
  // give 49.
  EXPECT_EQ(ids.size(), 50u);
}

TEST_F(unit_making_test, scenes_without_their_line_up_queue_nothing) {
  for (scene s : {scene::DUNGEON_DWARF, scene::PVP_BASIC}) {
    enter_battle(s);
    // The side itself is there in these scenes; it answers false and its queue stays empty.
    EXPECT_FALSE(side(team::ENEMY_TEAM)->make_reserved_items(true)) << static_cast<int>(s);
    EXPECT_EQ(side(team::ENEMY_TEAM)->make_reserved_count(), 0);
  }
}

TEST_F(unit_making_test, a_made_unit_is_scaled_for_its_side_and_scene) {
  struct row {
    scene s;
    float mine, theirs;
    bool answer;
  };
  for (const row& r : {row{scene::GAME, 1.0f, 1.0f, true}, row{scene::DUNGEON_DWARF, 0.9f, 1.0f, true},
                       row{scene::PVP_BASIC, 0.9f, 0.9f, true}, row{scene::RAID_NIGHTCAT, 0.5f, 0.5f, false}}) {
    enter_battle(r.s);
    test_unit* mine = make_ready(team::MY_TEAM, 3001);
    test_unit* theirs = make_ready(team::ENEMY_TEAM, 4001);
    // Starts from 0.5, a scale the first three rows never expect, so they fail if nothing is
    // written. The raid row expects that same 0.5 with a false answer: the units are left as they
    // were.
    for (test_unit* u : {mine, theirs}) u->transform().set_local_scale({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(ns_team::util_make_abstract::set_unit_scale(mine), r.answer);
    EXPECT_EQ(ns_team::util_make_abstract::set_unit_scale(theirs), r.answer);
    EXPECT_FLOAT_EQ(mine->transform().local_scale().x, r.mine) << static_cast<int>(r.s);
    EXPECT_FLOAT_EQ(theirs->transform().local_scale().x, r.theirs) << static_cast<int>(r.s);
  }
  EXPECT_FALSE(ns_team::util_make_abstract::set_unit_scale(nullptr));
}

TEST_F(unit_making_test, side_letters) {
  using ns_team::team_mgr;
  EXPECT_EQ(team_mgr::str_team_for_name(team::MY_TEAM), "m");
  EXPECT_EQ(team_mgr::str_team_for_name(team::ENEMY_TEAM), "e");
  EXPECT_EQ(team_mgr::str_team_for_name(team::OTHER_TEAM), "o");
  EXPECT_EQ(team_mgr::str_team_for_name(team::NONE), "n");
  // A number cast to the enum gets the same letter as NONE.
  EXPECT_EQ(team_mgr::str_team_for_name(static_cast<team>(3)), "n");
}

TEST_F(unit_making_test, the_hero_check_keeps_only_the_newest_living_hero) {
  auto& checks = ns_team::team_mgr::instance();
  EXPECT_FALSE(checks.check_count_exception_hero(team::MY_TEAM));  // no battle
  enter_battle();
  EXPECT_FALSE(checks.check_count_exception_hero(team::NONE));
  test_unit* first = make_ready(team::MY_TEAM, 1, kind::HERO);
  EXPECT_FALSE(checks.check_count_exception_hero(team::MY_TEAM));
  test_unit* second = make_ready(team::MY_TEAM, 2, kind::HERO);
  test_unit* newest = make_ready(team::MY_TEAM, 3, kind::HERO);
  // Raw pointers can't be tested once their objects are destroyed; these refs turn false instead,
  // which is what the checks after the frame read.
  const engine::ref<ns_unit::unit> a(first), b(second), c(newest);
  {
    tw_test::expect_error e("check_count_exception_hero error. dispose! id ");
    EXPECT_TRUE(checks.check_count_exception_hero(team::MY_TEAM));
    // One error for each hero removed: three were made and the newest stays, so two.
    EXPECT_EQ(e.count(), 2);
  }
  // The refs are read only after a frame has run, so that the disposal has taken effect.
  frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  // The registry keeps the destroyed ones' entries; they count as missing.
  EXPECT_EQ(ns_team::team_mgr::get_hero_list(side(team::MY_TEAM)), std::vector<ns_unit::unit*>{newest});
  // With one living hero left the check has nothing to do, so running it again is harmless.
  EXPECT_FALSE(checks.check_count_exception_hero(team::MY_TEAM));
}

TEST_F(unit_making_test, the_enemy_checks_compare_the_registry_with_the_tagged_objects) {
  auto& checks = ns_team::team_mgr::instance();
  enter_battle();
  test_unit* held = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER);
  held->game_obj().set_tag(tag_enum::MONSTER);
  // One unit is both registered and tagged, so the two counts agree at 1 and the next check finds
  // nothing.
  EXPECT_EQ(checks.get_tag_unit_count(), 1);
  EXPECT_FALSE(checks.check_count_exception_enemy_empty());
  // A stray: a tagged monster no container holds.
  test_unit* stray = make_unit_object("stray", kind::MONSTER);
  stray->game_obj().set_tag(tag_enum::MONSTER);
  const engine::ref<ns_unit::unit> stray_ref(stray);
  // The stray raises the tag count to 2 while the registry stays at 1, the mismatch that the error
  // text below spells out.
  EXPECT_EQ(checks.get_tag_unit_count(), 2);
  {
    tw_test::expect_error e("check_count_exception_empty error. team_unit_count : 1, tag_unit count : 2");
    EXPECT_TRUE(checks.check_count_exception_enemy_empty());
  }
  // Fewer candidates than asked for: nothing is touched.
  EXPECT_FALSE(checks.check_count_exception_enemy(3));
  EXPECT_TRUE(stray_ref);
  // Two tagged objects meet the requested 2, so the check acts. Only the stray goes: the tag count
  // falls to 1 and the held monster is still registered.
  EXPECT_TRUE(checks.check_count_exception_enemy(2));
  frames(1);
  EXPECT_EQ(checks.get_tag_unit_count(), 1);
  EXPECT_TRUE(side(team::ENEMY_TEAM)->is_exist_unit(held));
  // PvP answers false without counting.
  enter_battle(scene::PVP_BASIC);
  // Registered but never tagged here, so the registry holds a unit that the tag count misses, and
  // the check still has to answer false.
  test_unit* untagged = make_ready(team::ENEMY_TEAM, 4001);
  (void)untagged;
  EXPECT_FALSE(checks.check_count_exception_enemy_empty());
}

class headless_battle_test : public app_fixture {
 protected:
  using team = ns_team::team_enum::team_type;
  using kind = ns_unit::unit_enum::unit_type;
  void SetUp() override {
    app_fixture::SetUp();
    reset_game_state();
    ns_stage::stage_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_stage::stage_info_mgr::instance().init();
    // The app is released before the battle manager and the unit pool are cleared, so the base
    // TearDown runs with app_ already empty.
    app_.reset();
    battle_mgr::instance().reset_for_test();
    ns_unit::unit_pool::instance().dispose();
    reset_game_state();
    app_fixture::TearDown();
  }
};

// Fights the same battle twice in one app: set_up() runs once, and start() makes fresh sides and
// reseeds the random source for each run.
TEST_F(headless_battle_test, a_main_stage_battle_runs_until_the_wave_falls_and_a_seed_repeats_it) {
  using hb = tw_battle::headless_battle;
  // A local of the test body, so its destructor removes the death handler before TearDown resets
  // battle_mgr.
  hb battle(*app_);
  ASSERT_TRUE(battle.set_up());
  ASSERT_TRUE(battle.start(42, 1, false));
  EXPECT_EQ(hb::alive(team::MY_TEAM), 2);
  EXPECT_EQ(hb::alive(team::ENEMY_TEAM), 1);
  // My party stands left of the screen (its left edge at -10) in slot order, the wave at my front.
  const ns_team::team_abstract* mine = battle_mgr::instance().my_team();
  ASSERT_EQ(mine->unit_index_list(), (std::vector<int>{3001, 3002}));
  // The places are 1.5 apart, counted from the screen edge: -10 - 1.5 = -11.5, then -11.5 - 1.5 =
  // -13.
  EXPECT_FLOAT_EQ(mine->get_unit(3001)->x(), -11.5f);
  EXPECT_FLOAT_EQ(mine->get_unit(3002)->x(), -13.0f);
  // Read before the fight, because a dead unit leaves the registry and its id could not be looked
  // up afterwards.
  const int wave_id = battle_mgr::instance().enemy_team()->unit_index_list().at(0);
  // At 30 frames a second this allows 18000 frames, ten game minutes. True says only that a side
  // fell; the counts below tell which one.
  ASSERT_TRUE(battle.run_until_a_side_falls(30 * 600));
  // My two soldiers (never targets themselves) beat the wave's monster; its death is announced
  // once, and a monster leaves no revival record.
  EXPECT_EQ(hb::alive(team::MY_TEAM), 2);
  EXPECT_EQ(hb::alive(team::ENEMY_TEAM), 0);
  // A copy, since the second start() clears battle.deaths and sets the frame count back to 0.
  const std::vector<hb::death> first = battle.deaths;
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].side, team::ENEMY_TEAM);
  EXPECT_EQ(first[0].id, wave_id);
  EXPECT_GT(first[0].frame, 30);
  EXPECT_EQ(battle_mgr::instance().enemy_team()->dead_index()->count(), 0);
  const std::int64_t frames_first = battle.frame();

  // The same seed, the same battle to the frame.
  ASSERT_TRUE(battle.start(42, 1, false));
  ASSERT_TRUE(battle.run_until_a_side_falls(30 * 600));
  // Deaths compare by frame, side and id, so the second run must also give its units the same ids.
  EXPECT_EQ(battle.deaths, first);
  EXPECT_EQ(battle.frame(), frames_first);
}

TEST_F(headless_battle_test, an_endless_battle_keeps_bringing_waves) {
  using hb = tw_battle::headless_battle;
  hb battle(*app_);
  ASSERT_TRUE(battle.set_up());
  ASSERT_TRUE(battle.start(7, 1, true));
  // Ten game minutes.
  for (int i = 0; i < 30 * 600; ++i) battle.step();
  EXPECT_GT(battle.waves, 2);
  // waves goes up when a wave is made and a death is recorded when a unit falls, so the wave still
  // standing makes the difference of one: three waves made, two deaths. A death on my side would
  // break the equality.
  EXPECT_EQ(static_cast<int>(battle.deaths.size()), battle.waves - 1);
  // step() brings the next wave in the same frame that finds the enemy registry empty, so the loop
  // does not end between waves.
  EXPECT_EQ(hb::alive(team::ENEMY_TEAM), 1);
}

}  // namespace
