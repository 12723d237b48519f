// A side's container and its unit lists (the hero's first), stepped frame by frame: the removal
// pass of at most ten dead units a frame, the dying list, transform deaths, the revival records
// and the team-wide buffs taken back, the registry's replacement rule, the make queue, reset and
// disposal, and units coming and going while a pass runs.
#include "src/model/battle/objects/team/team_abstract.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/box_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/unit/hero/hero_list_abstract.h"
#include "src/model/battle/unit/unit_factory.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "tests/model/battle/objects/team/team_fixture.h"

namespace {

using reason = ns_unit::unit_enum::dead_reason;
using part = ns_global_buff::global_buff_enum::part;
using scene = ns_scene::scene_enum::index;

// A bare concrete list: side, base id and kind are taken as given, and every revival is refused,
// so revival plays no part in the tests that install it.
class plain_list : public ns_unit::unit_list_abstract {
 public:
  plain_list(ns_team::team_enum::team_type in_team, int in_base, ns_unit::unit_enum::unit_type in_kind)
      : unit_list_abstract(in_team, in_base, in_kind) {}
  bool revival(const ns_unit::unit_revival_data* in_revival_data) override {
    (void)in_revival_data;
    return false;
  }
};

// Makes soldiers from the row's normal template, as the kinds' factories do.
class soldier_factory : public ns_unit::unit_factory {
 public:
  soldier_factory() : unit_factory("soldier_factory") {}
  ns_unit::unit* make(const std::shared_ptr<ns_unit::unit_make_data>& in_make_data) override {
    if (!in_make_data) return nullptr;
    // Asks unit_mgr for the path by the record's index. A template must be registered under that
    // same path beforehand, as the make queue test does for index 0.
    return make_from_template(
        ns_unit::unit_mgr::instance().get_file_path(ns_unit::unit_enum::unit_type::SOLDIER, in_make_data->index()),
        in_make_data);
  }
};

// Each test starts inside a battle, takes a side's container from side() and steps it by hand with
// update(DT, true). The fixture collects the death announcements in dead_ids and dead_records, and
// clear_mark with was_stepped tell whether a unit was stepped since the mark was cleared. Deaths
// are set up with dead(), but the container acts on them in its next update.
class team_abstract_test : public team_fixture {
 protected:
  void SetUp() override {
    team_fixture::SetUp();
    enter_battle();
  }
  plain_list* install_list(team in_team, kind in_kind, int in_base) {
    auto list = ns_unit::unit_list_abstract::make<plain_list>(in_team, in_base, in_kind);
    // Taken before the move, because the side owns the list afterwards. The pointer is good for as
    // long as the side keeps that list.
    plain_list* raw = list.get();
    EXPECT_TRUE(side(in_team)->set_unit_list(std::move(list)));
    return raw;
  }
  // An attack bonus of a soldier of my side for every unit of my side, in the SOLDIER part.
  static bool add_soldier_buff(int in_maker_id, float in_ratio) {
    const ns_ability::ability_stat_data attack(ns_ability::ability_enum::index(1), in_ratio, 1.0f, 0.0f, 0.0f,
                                               ns_skill::skill_enum::target_type::ALL, ns_unit::stat_enum::index::NONE);
    // The buff is filed under the id of the soldier that lent it, which is how that soldier's
    // death can take back its own share and leave the others.
    return ns_global_buff::global_buff_mgr::instance().add(scene::GAME, part::SOLDIER, &attack, team::MY_TEAM,
                                                           in_maker_id);
  }
  // The team-wide sum over the lenders: shares of 0.1 and 0.2 read as 0.3.
  static float soldier_buff_ratio() {
    const auto* held = ns_global_buff::global_buff_ability_mgr::instance().get_ability_item_using_team(
        team::MY_TEAM, scene::GAME, part::SOLDIER);
    return held->get_ratio(ns_ability::ability_enum::index(0), team::MY_TEAM, kind::SOLDIER, 0,
                           ns_unit::unit_enum::range_type::SHORT, -1);
  }
};

TEST_F(team_abstract_test, each_side_holds_its_own_lists_hero_first) {
  // Enters again with another scene, since all three sides, OTHER_TEAM included, are needed here.
  enter_battle(scene::RAID_NIGHTCAT);
  struct row {
    team side;
    int first_hero_id;
  };
  for (const row& r : {row{team::MY_TEAM, 1}, row{team::ENEMY_TEAM, 1001}, row{team::OTHER_TEAM, 2001}}) {
    SCOPED_TRACE(static_cast<int>(r.side));
    ns_team::team_abstract* t = side(r.side);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->unit_list_index_list(), (std::vector<kind>{kind::HERO, kind::MONSTER, kind::GAME_OBJ, kind::SOLDIER}));
    ns_unit::hero::hero_list_abstract* heroes = t->hero_list();
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->team(), r.side);
    // The first record a fresh hero list makes carries its first id, so 1, 1001 and 2001 show that
    // each side numbers its heroes from a base of its own.
    const auto record = heroes->make_data(ns_unit::hero::hero_enum::index::DEVO, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id(), r.first_hero_id);
  }
  // A list of another kind under HERO is no hero list.
  side(team::MY_TEAM)->add_unit_list(kind::HERO, ns_unit::unit_list_abstract::make<plain_list>(team::MY_TEAM, 0, kind::HERO));
  // The plain list has taken the place of the hero list under HERO; the answer is null and not a
  // pointer to the wrong class.
  EXPECT_EQ(side(team::MY_TEAM)->hero_list(), nullptr);
}

TEST_F(team_abstract_test, fifteen_deaths_in_one_frame_leave_ten_then_five_unstepped_in_between) {
  std::vector<test_unit*> dying;
  for (int id = 7001; id <= 7015; ++id) dying.push_back(make_watched(team::ENEMY_TEAM, id));
  test_unit* living = make_watched(team::ENEMY_TEAM, 7016);
  for (test_unit* u : dying) {
    // With true as the first argument the unit can be removed in the next pass; with false it
    // plays its death first, as the dying test below shows.
    ASSERT_TRUE(u->dead(true, false, false, reason::NORMAL));
    // Clears any mark left so far, so that was_stepped speaks of the updates below alone.
    clear_mark(u);
  }
  auto* enemies = side(team::ENEMY_TEAM);
  // A death by itself removes nothing: the 15 dead and the living one are all still registered.
  ASSERT_EQ(enemies->unit_count(), 16);

  ASSERT_TRUE(enemies->update(DT, true));
  // 16 - 10 = 6: five dead units wait for the next pass beside the living one. The ten removed are
  // the first in registry order.
  EXPECT_EQ(enemies->unit_count(), 6);
  EXPECT_EQ(dead_ids, (std::vector<int>{7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010}));
  EXPECT_TRUE(was_stepped(living));
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(dying[static_cast<std::size_t>(k)]->is_visible()) << k;  // pooled
  frames(1, DT);

  ASSERT_TRUE(enemies->update(DT, true));
  EXPECT_EQ(enemies->unit_count(), 1);
  EXPECT_EQ(dead_ids.size(), 15u);
  EXPECT_EQ(dead_ids.back(), 7015);
  // These five sat in the registry through the whole first update, yet must not have been stepped
  // as living units in either pass.
  for (int k = 10; k < 15; ++k) {
    EXPECT_FALSE(was_stepped(dying[static_cast<std::size_t>(k)])) << k;
  }
  EXPECT_EQ(enemies->unit_index_list(), std::vector<int>{7016});
  // The announcement carries where the unit stood.
  EXPECT_EQ(dead_records.front().team(), team::ENEMY_TEAM);
  EXPECT_EQ(dead_records.front().unit_type(), kind::SOLDIER);
}

TEST_F(team_abstract_test, a_dead_unit_in_neither_death_state_keeps_being_stepped) {
  test_unit* u = make_watched(team::MY_TEAM, 3001);
  // Goes to the brain directly, which marks the unit dead without taking it into a death state.
  ASSERT_TRUE(u->brain()->dead(false, reason::NORMAL));
  ASSERT_TRUE(u->is_dead());
  clear_mark(u);
  ASSERT_TRUE(side(team::MY_TEAM)->update(DT, true));
  // Removal goes by the death state and not by is_dead() alone, so this unit stays registered, is
  // stepped and is not announced.
  EXPECT_TRUE(was_stepped(u));
  EXPECT_EQ(side(team::MY_TEAM)->unit_count(), 1);
  EXPECT_TRUE(dead_ids.empty());
}

TEST_F(team_abstract_test, a_transform_death_leaves_no_record_no_announcement_and_keeps_its_buffs) {
  test_unit* changed = make_watched(team::MY_TEAM, 3001);
  test_unit* fallen = make_watched(team::MY_TEAM, 3002);
  test_unit* monster = make_watched(team::MY_TEAM, 6001, kind::MONSTER);
  ASSERT_TRUE(add_soldier_buff(3001, 0.1f));
  ASSERT_TRUE(add_soldier_buff(3002, 0.2f));
  EXPECT_FLOAT_EQ(soldier_buff_ratio(), 0.3f);
  auto* mine = side(team::MY_TEAM);

  // Same flags as the two deaths below; the reason TRANSFORM alone makes the difference in record,
  // announcement and buffs.
  ASSERT_TRUE(changed->dead(true, true, false, reason::TRANSFORM));
  ASSERT_TRUE(mine->update(DT, true));
  EXPECT_TRUE(dead_ids.empty());
  EXPECT_EQ(mine->dead_index()->count(), 0);
  EXPECT_FLOAT_EQ(soldier_buff_ratio(), 0.3f);
  // The transformed unit still leaves the registry: 3 - 1 = 2.
  EXPECT_EQ(mine->unit_count(), 2);

  // Moved off its starting place so that the position in the announcement can be told from a
  // default.
  fallen->set_x(2.5f);
  ASSERT_TRUE(fallen->dead(true, true, false, reason::NORMAL));
  ASSERT_TRUE(monster->dead(true, true, false, reason::NORMAL));
  ASSERT_TRUE(mine->update(DT, true));
  EXPECT_EQ(dead_ids, (std::vector<int>{3002, 6001}));
  EXPECT_FLOAT_EQ(dead_records.front().unit_pos().x, 2.5f);
  // Only the soldier leaves a record (a monster never does), always at full health.
  ASSERT_EQ(mine->dead_index()->count(), 1);
  // Taken out by unit id; the record holds the state to revive with, not the unit itself.
  const auto record = mine->pop_dead_unit_revival_data(3002);
  ASSERT_NE(record, nullptr);
  EXPECT_FLOAT_EQ(record->hp_ratio(), 1.0f);
  EXPECT_EQ(record->unit_type(), kind::SOLDIER);
  // What the fallen soldier lent its side is taken back; the transformed one's stays.
  EXPECT_FLOAT_EQ(soldier_buff_ratio(), 0.1f);
}

TEST_F(team_abstract_test, a_dying_unit_leaves_the_registry_at_once_and_its_list_when_its_death_ends) {
  // Installed before the units are made, so that they are entered in this list as well as in the
  // side's registry.
  plain_list* list = install_list(team::ENEMY_TEAM, kind::SOLDIER, 4000);
  test_unit* u = make_watched(team::ENEMY_TEAM, 4001);
  test_unit* other = make_watched(team::ENEMY_TEAM, 4002);
  ASSERT_EQ(list->unit_count(), 2);
  auto* enemies = side(team::ENEMY_TEAM);
  // With false as the first argument the unit enters DEAD_ANI and stays there until its death has
  // played out.
  ASSERT_TRUE(u->dead(false, false, false, reason::NORMAL));
  ASSERT_EQ(u->current_state_type(), state::DEAD_ANI);
  ASSERT_TRUE(enemies->update(DT, true));
  // One update splits the two holders: the registry drops to 1 at once while the list keeps both
  // units. The announcement is made now, not at the end of the death.
  EXPECT_EQ(enemies->unit_count(), 1);
  EXPECT_EQ(list->unit_count(), 2);
  EXPECT_TRUE(enemies->is_exist_dead_ani_unit(u));
  EXPECT_EQ(dead_ids, std::vector<int>{4001});
  EXPECT_EQ(enemies->get_alive_unit_count(true, true), 1);
  // The death plays on (its brain steps) until it ends; then the unit goes back to the pool.
  for (int i = 0; i < 40 && enemies->is_exist_dead_ani_unit(u); ++i) {
    // Both calls are needed: update steps the dying unit's brain and frames advances the engine.
    // The limit of 40 rounds makes a death that does not end fail the check below and not hang the
    // test.
    enemies->update(DT, true);
    frames(1, DT);
  }
  EXPECT_FALSE(enemies->is_exist_dead_ani_unit(u));
  EXPECT_EQ(list->unit_count(), 1);
  // The remaining unit has moved up to position 0.
  EXPECT_EQ(list->get_unit_id(0), 4002);
  EXPECT_FALSE(u->is_visible());
  // The end of the death is not announced a second time.
  EXPECT_EQ(dead_ids.size(), 1u);
  EXPECT_TRUE(other->is_visible());
}

TEST_F(team_abstract_test, announcing_a_registered_id_again_pools_or_destroys_the_older_unit) {
  auto* mine = side(team::MY_TEAM);
  test_unit* older = make_ready(team::MY_TEAM, 3001);
  test_unit* between = make_ready(team::MY_TEAM, 3002);
  // Same id as the older unit. The newcomer takes over the id and goes to the end of the order,
  // behind 3002.
  test_unit* newer = make_ready(team::MY_TEAM, 3001);
  EXPECT_EQ(mine->unit_index_list(), (std::vector<int>{3002, 3001}));
  EXPECT_EQ(mine->get_unit(3001), newer);
  EXPECT_FALSE(older->is_visible());
  // Popping shows that the older unit was pooled and also empties the pool, which the later check
  // for a null pop relies on.
  EXPECT_EQ(ns_unit::unit_pool::instance().pop(kind::SOLDIER, 0), older);
  // A hero is never pooled: it is destroyed.
  const engine::ref<ns_unit::unit> hero(make_ready(team::MY_TEAM, 1, kind::HERO));
  make_ready(team::MY_TEAM, 1, kind::HERO);
  EXPECT_FALSE(hero);
  // The same unit announced again keeps serving (and is not pooled), now last.
  battle_mgr::instance().dispatch_unit_add(between);
  // With the hero added the order was 3002, 3001, 1; announcing 3002 again moves it to the end.
  EXPECT_EQ(mine->unit_index_list(), (std::vector<int>{3001, 1, 3002}));
  EXPECT_TRUE(between->is_visible());
  EXPECT_EQ(ns_unit::unit_pool::instance().pop(kind::SOLDIER, 0), nullptr);
  // Another side's unit is not taken.
  make_ready(team::ENEMY_TEAM, 4001);
  EXPECT_EQ(mine->get_unit(4001), nullptr);
  EXPECT_EQ(mine->unit_count(), 3);
}

TEST_F(team_abstract_test, the_make_queue_loses_what_cannot_be_made) {
  auto* mine = side(team::MY_TEAM);
  // An empty queue gives null and is no error.
  EXPECT_EQ(mine->make_reserved_item(true, true, 0.0f), nullptr);
  using make_type = ns_unit::unit_enum::make_type;
  // The queue accepts a record of kind NONE; that it cannot be made shows when its turn comes.
  ASSERT_TRUE(mine->add_make_reserved_item(
      std::make_shared<ns_unit::unit_make_data>(kind::NONE, 1, 0, 1, 0, team::MY_TEAM, make_type::NORMAL, -1, 0.0f)));
  ASSERT_TRUE(mine->add_make_reserved_item(std::make_shared<ns_unit::unit_make_data>(
      kind::SOLDIER, 3001, 0, 1, 0, team::MY_TEAM, make_type::NORMAL, -1, 0.0f)));
  EXPECT_FALSE(mine->add_make_reserved_item(nullptr));
  EXPECT_EQ(mine->make_reserved_count(), 2);
  // No unit is registered, so the total of 2 comes from the queue: reserved units count towards
  // it.
  EXPECT_EQ(mine->total_unit_count(), 2);
  EXPECT_EQ(mine->make_reserved_item(true, true, 0.0f), nullptr);  // kind NONE
  // The record is taken off before it is known whether a unit can be made, so a failure uses it
  // up: 2, then 1, then 0. A caller that wants another try has to queue it again.
  EXPECT_EQ(mine->make_reserved_count(), 1);
  EXPECT_EQ(mine->make_reserved_item(true, true, 0.0f), nullptr);  // no soldier list
  EXPECT_EQ(mine->make_reserved_count(), 0);
  // No queue filler yet: the side cannot fill its queue.
  EXPECT_FALSE(mine->make_reserved_items(true));
}

TEST_F(team_abstract_test, the_make_queue_makes_its_units_in_order_through_their_list) {
  // The path the factory will ask for, since the records queued below carry index 0.
  const std::string path = ns_unit::unit_mgr::instance().get_file_path(kind::SOLDIER, 0);
  ASSERT_FALSE(path.empty());
  // Builds what the test's soldiers need: a model child with renderer, rig and unit_model_obj, the
  // unit on the root, and a "rect" child with the collider. The unit is handed its model object
  // explicitly.
  engine::templates::add(path, [](engine::game_object& root) {
    auto* model = engine::game_object::create("model", &root);
    model->add_component<engine::mesh_renderer>();
    model->add_component<engine::rig_animation>(std::string(FULL_RIG));
    auto* u = root.add_component<test_unit>();
    u->set_model_obj(model->add_component<ns_unit::unit_model_obj>());
    engine::game_object::create("rect", &root)
        ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
  });
  plain_list* list =
      install_list(team::MY_TEAM, kind::SOLDIER, ns_unit::unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_MY_TEAM);
  // The list makes its units through this factory and owns it from here on.
  list->set_factory(std::make_unique<soldier_factory>());
  auto* mine = side(team::MY_TEAM);
  using make_type = ns_unit::unit_enum::make_type;
  // Draws a fresh id on each call, so the two records get 3001 and 3002. Reusing an id would make
  // the second unit replace the first.
  const auto queue = [&] {
    return mine->add_make_reserved_item(std::make_shared<ns_unit::unit_make_data>(
        kind::SOLDIER, list->add_item_id(), 0, 1, 0, team::MY_TEAM, make_type::NORMAL, -1, 0.0f));
  };
  ASSERT_TRUE(queue());
  ASSERT_TRUE(queue());
  ns_unit::unit* first = mine->make_reserved_item(true, false, 0.0f);
  ns_unit::unit* second = mine->make_reserved_item(true, false, 0.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(mine->unit_index_list(), (std::vector<int>{3001, 3002}));
  EXPECT_EQ(list->unit_count(), 2);
  EXPECT_FLOAT_EQ(first->transform().local_scale().x, 1.0f);
  // Both records are used up, so a third request finds the queue empty.
  EXPECT_EQ(mine->make_reserved_item(true, false, 0.0f), nullptr);

  // A listener that ends the battle when the next unit is announced: the make answers nothing.
  struct ender {
    // Runs inside the announcement, so the container is disposed of while its make_reserved_item
    // is still at work.
    void onAdd(ns_unit::unit* in_unit) {
      (void)in_unit;
      battle_mgr::instance().dispose_team();
    }
  } e;
  ASSERT_TRUE(queue());
  battle_mgr::instance().event_unit_add.add(&e, &ender::onAdd);
  // Must answer null: the new unit went with its side, and a pointer to it would be dangling.
  EXPECT_EQ(mine->make_reserved_item(true, false, 0.0f), nullptr);
  battle_mgr::instance().event_unit_add.remove(&e, &ender::onAdd);
  // Asked afresh through side(), because mine and list pointed into the side that has just been
  // disposed of.
  EXPECT_EQ(side(team::MY_TEAM), nullptr);
}

TEST_F(team_abstract_test, a_disposed_container_refuses_and_destroys_its_dying_units) {
  auto* mine = side(team::MY_TEAM);
  test_unit* hidden = make_ready(team::MY_TEAM, 3001);
  make_ready(team::MY_TEAM, 3002);
  test_unit* dying = make_ready(team::MY_TEAM, 3003);
  // An inactive unit stays registered but is left out of this count: 3 - 1 = 2.
  hidden->game_obj().set_active(false);
  EXPECT_EQ(mine->get_alive_unit_count(false, false), 2);
  ASSERT_TRUE(dying->dead(false, false, false, reason::NORMAL));
  ASSERT_TRUE(mine->update(DT, true));
  EXPECT_EQ(mine->get_alive_unit_count(false, false), 1);
  EXPECT_EQ(mine->get_alive_unit_count(true, false), 1);  // the dying unit left the registry

  // A reset pools the registered units and lets the dying one finish.
  ASSERT_TRUE(mine->reset());
  EXPECT_EQ(mine->unit_count(), 0);
  // The reset clears the registry and leaves the dying list alone, so the death can still finish.
  EXPECT_TRUE(mine->is_exist_dead_ani_unit(dying));
  const engine::ref<ns_unit::unit> dying_ref(dying);
  // Called on the container itself and not through battle_mgr, so the object is still there to be
  // asked: each call below must refuse on a disposed container.
  mine->dispose();
  EXPECT_FALSE(dying_ref);
  EXPECT_FALSE(mine->update(DT, true));
  EXPECT_FALSE(mine->reset());
  EXPECT_FALSE(mine->make_reserved_items(true));
  EXPECT_EQ(mine->util_team(), nullptr);
}

TEST_F(team_abstract_test, units_destroyed_or_announced_while_deaths_are_announced_are_handled) {
  auto* enemies = side(team::ENEMY_TEAM);
  // Held by ref because some of these units are destroyed on the way and have to be recognised as
  // gone.
  std::vector<engine::ref<ns_unit::unit>> dying;
  for (int id = 7001; id <= 7012; ++id) {
    test_unit* u = make_ready(team::ENEMY_TEAM, id);
    dying.emplace_back(u);
    ASSERT_TRUE(u->dead(true, false, false, reason::NORMAL));
  }
  // The first announcement destroys two units of the same batch and makes a new one.
  struct meddler {
    std::function<void()> act;
    bool onDead(const ns_unit::unit_dead_data* in_data) {
      (void)in_data;
      // The exchange empties act before running it, so it runs for the first announcement and not
      // again, even if running it led to another announcement.
      if (act) std::exchange(act, nullptr)();
      return true;
    }
  } m{[this, &dying] {
    // Index 2 is unit 7003, inside the batch being announced; index 11 is 7012, which is due in
    // the next pass. The new unit enters the registry while the pass over it is running.
    dying[2]->game_obj().destroy();
    dying[11]->game_obj().destroy();
    make_ready(team::ENEMY_TEAM, 7100);
  }};
  battle_mgr::instance().event_unit_dead.add(&m, &meddler::onDead);
  ASSERT_TRUE(enemies->update(DT, true));
  battle_mgr::instance().event_unit_dead.remove(&m, &meddler::onDead);
  // Nine of the first ten are announced (one was destroyed on the way); the newcomer stays.
  EXPECT_EQ(dead_ids, (std::vector<int>{7001, 7002, 7004, 7005, 7006, 7007, 7008, 7009, 7010}));
  ASSERT_TRUE(enemies->update(DT, true));
  // Of the two left for this pass 7012 was destroyed, so just 7011 is added: 9 + 1 = 10.
  EXPECT_EQ(dead_ids.size(), 10u);
  EXPECT_EQ(dead_ids.back(), 7011);
  // The destroyed units count as missing; only the newcomer is left alive.
  EXPECT_EQ(enemies->get_alive_unit_count(false, true), 1);
  // The newcomer came through both passes without being dropped.
  EXPECT_NE(enemies->get_unit(7100), nullptr);
}

// The battle ends from inside a step (a listener of the first death disposes of the teams): the
// step stops there and the side is gone.
TEST_F(team_abstract_test, a_battle_ended_by_a_death_listener_stops_the_step) {
  std::vector<engine::ref<ns_unit::unit>> units;
  for (int id = 7001; id <= 7004; ++id) {
    test_unit* u = make_ready(team::ENEMY_TEAM, id);
    units.emplace_back(u);
    // 7004 stays alive, so that the end of the battle is seen to take living units as well as dead
    // ones.
    if (id != 7004) {
      ASSERT_TRUE(u->dead(true, false, false, reason::NORMAL));
    }
  }
  struct ender {
    int heard = 0;
    bool onDead(const ns_unit::unit_dead_data* in_data) {
      (void)in_data;
      // Disposes of the teams on the first death. Two more are waiting in the same pass, so a
      // count that stays at 1 shows that the pass stopped.
      if (++heard == 1) battle_mgr::instance().dispose_team();
      return true;
    }
  } e;
  battle_mgr::instance().event_unit_dead.add(&e, &ender::onDead);
  // The step still answers true although its side is gone by the time it returns. Nothing of the
  // container may be used after this call; side() is asked again below.
  EXPECT_TRUE(side(team::ENEMY_TEAM)->update(DT, true));
  battle_mgr::instance().event_unit_dead.remove(&e, &ender::onDead);
  EXPECT_EQ(e.heard, 1);
  EXPECT_EQ(side(team::ENEMY_TEAM), nullptr);
  // The announced unit went back to the pool before; the rest were destroyed with their side.
  ASSERT_TRUE(units[0]);
  EXPECT_FALSE(units[0]->is_visible());
  // Starts at 1 and takes in both the two dead units not yet announced and the living 7004.
  for (std::size_t k = 1; k < units.size(); ++k) EXPECT_FALSE(units[k]) << k;
}

TEST_F(team_abstract_test, revival_records_are_found_by_id_kind_and_row) {
  auto* mine = side(team::MY_TEAM);
  for (int id : {3001, 3002, 3003}) {
    // The last argument is the row: 3003 gets row 1, the other two row 0.
    test_unit* u = make_ready(team::MY_TEAM, id, kind::SOLDIER, 0.0f, FULL_RIG, id == 3003 ? 1 : 0);
    ASSERT_TRUE(u->dead(true, true, false, reason::NORMAL));
  }
  ASSERT_TRUE(mine->update(DT, true));
  ASSERT_EQ(mine->dead_index()->count(), 3);
  // NONE and -1 match any kind and any row, so the latest death is found. With row 0 asked for,
  // 3003 is passed over and 3002 is the latest.
  EXPECT_EQ(mine->get_last_dead_unit_revival_data(kind::NONE, -1)->unit_id(), 3003);
  EXPECT_EQ(mine->get_last_dead_unit_revival_data(kind::SOLDIER, 0)->unit_id(), 3002);
  // Unlike the get calls above, which left the record in place, pop takes it out; the second pop
  // finds nothing.
  EXPECT_EQ(mine->pop_dead_unit_revival_data(3002)->unit_id(), 3002);
  EXPECT_EQ(mine->pop_dead_unit_revival_data(3002), nullptr);
  // With 3002 popped, 3001 is the one record left in row 0. The first call removes it, so the
  // second has nothing to remove.
  EXPECT_TRUE(mine->remove_dead_index(kind::SOLDIER, 0));
  EXPECT_FALSE(mine->remove_dead_index(kind::SOLDIER, 0));
  // 3 - 1 popped - 1 removed leaves the record of 3003 in row 1.
  EXPECT_EQ(mine->dead_index()->count(), 1);
}

}  // namespace
