// Unit lists, the pool and the factory protocol: ids that stay unique in a side however long a
// campaign makes units, the pool's last-in-first-out reuse, and a make through a kind factory
// (template path, name, reuse from the pool).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_factory.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_pool.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using make_type = ns_unit::unit_enum::make_type;
using kind = ns_unit::unit_enum::unit_type;
using team = ns_team::team_enum::team_type;

// A kind factory as the kinds build theirs: its kind only, the row's normal template.
class test_factory : public ns_unit::unit_factory {
 public:
  explicit test_factory(kind in_kind) : unit_factory("test_factory"), kind_(in_kind) {}
  ns_unit::unit* make(const std::shared_ptr<ns_unit::unit_make_data>& in_make_data) override {
    // Counted before the check, so a refused make counts too. A test that still reads 1 after a
    // second make knows that the factory was not asked again.
    ++makes;
    // The null test comes first, so the kind is read only from existing data. The comma operator
    // runs set_fail_log for its effect and then returns nullptr.
    if (!in_make_data || in_make_data->unit_type() != kind_) return set_fail_log("in_make_data null"), nullptr;
    return make_from_template(ns_unit::unit_mgr::instance().get_file_path(kind_, in_make_data->index()), in_make_data);
  }
  int makes = 0;

 private:
  kind kind_;
};

// The smallest concrete list: it passes team, id base and kind on to the abstract list and answers
// false to every revival, so the tests exercise only the inherited id, count and make logic.
class test_list : public ns_unit::unit_list_abstract {
 public:
  test_list(ns_team::team_enum::team_type in_team, int in_base, ns_unit::unit_enum::unit_type in_kind) : unit_list_abstract(in_team, in_base, in_kind) {}
  bool revival(const ns_unit::unit_revival_data* in_revival_data) override {
    (void)in_revival_data;
    return false;
  }
};

class unit_list_test : public unit_fixture {
 protected:
  // The pool is a singleton that outlives a test, so it is emptied here, before the base fixture
  // tears down, and no unit pointer is carried over into the next test.
  void TearDown() override {
    ns_unit::unit_pool::instance().dispose();
    unit_fixture::TearDown();
  }
  // The side's list of that kind, held by its team.
  test_list* install_list(team in_team, int in_base, kind in_kind) {
    // The raw pointer is taken before the move, because the local pointer is empty afterwards.
    // Ownership passes to the team, so the returned pointer is good only while the team keeps this
    // list. The teams must already exist, hence enter_battle comes first in the tests that call
    // this.
    auto list = ns_unit::unit_list_abstract::make<test_list>(in_team, in_base, in_kind);
    test_list* raw = list.get();
    EXPECT_TRUE(battle_mgr::instance().get_team(in_team)->set_unit_list(std::move(list)));
    return raw;
  }
  std::shared_ptr<ns_unit::unit_make_data> make_data(test_list* in_list, int in_index, team in_team = team::MY_TEAM) {
    // Every call draws a new id from the list, even if the make that follows is refused, so two
    // calls never describe the same unit.
    return std::make_shared<ns_unit::unit_make_data>(in_list->unit_type(), in_list->add_item_id(), in_index, 1, 0,
                                                     in_team, make_type::NORMAL, -1, 0.0f);
  }
};

TEST_F(unit_list_test, ids_count_up_from_the_base_and_wrap_inside_the_band_skipping_live_ones) {
  enter_battle();
  test_list* list = install_list(team::MY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_MY_TEAM, kind::SOLDIER);
  EXPECT_EQ(list->add_item_id(), 3001);
  EXPECT_EQ(list->add_item_id(), 3002);
  // 3003 held by a living unit of the side, 3004 by the list.
  make_ready(team::MY_TEAM, 3003);
  // This marks the id as taken in the list without any unit behind it, unlike 3003, which only the
  // team knows. Both sources have to be consulted: after 3002 the search passes over 3003 and 3004
  // and yields 3005.
  ASSERT_TRUE(list->add_unit_id(3004));
  EXPECT_EQ(list->add_item_id(), 3005);
  for (int id = 3006; id <= 3999; ++id) ASSERT_EQ(list->add_item_id(), id);
  // Past the band: back to its start, skipping what is still live.
  EXPECT_EQ(list->add_item_id(), 3001);
  // Ids that were handed out but never registered are free again on the second round, so 3001 and
  // 3002 return, while 3003 and 3004 are still skipped.
  EXPECT_EQ(list->add_item_id(), 3002);
  EXPECT_EQ(list->add_item_id(), 3005);
  // Without the reset the next id would be 3006; the counter goes back to the base and 3001 is
  // free.
  EXPECT_TRUE(list->reset_last_item_id());
  EXPECT_EQ(list->add_item_id(), 3001);
}

TEST_F(unit_list_test, a_hundred_thousand_monster_ids_in_one_scene_never_collide_with_a_live_unit) {
  enter_battle();
  test_list* list = install_list(team::ENEMY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM,
                                 kind::MONSTER);
  // A wave of 40 monsters stays alive while others come and go; one of them a real unit.
  make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER);
  // The deque keeps the order of making and the set answers whether an id is live; both must
  // change together. Index 0 stays 7001, the real unit, which is never registered in the list and
  // so is protected by its team alone.
  std::deque<int> live{7001};
  std::set<int> live_set{7001};
  // The band holds 999 ids, 7001 to 7999, so this many makes wrap round it at least a hundred
  // times.
  for (int i = 0; i < 100000; ++i) {
    const int id = list->add_item_id();
    ASSERT_GT(id, 7000);
    ASSERT_LT(id, 8000);
    ASSERT_EQ(live_set.count(id), 0u) << "id " << id << " handed out while live, make " << i;
    ASSERT_TRUE(list->add_unit_id(id));
    live.push_back(id);
    live_set.insert(id);
    // Every third make outlives the wave; the oldest of the others dies.
    if (live.size() > 40 && i % 3 != 0) {
      // Index 1 is the oldest id after the real unit. Once more than 40 are live, two makes out of
      // three are paired with a removal, so the live count grows by one every three makes.
      const int gone = live[1];
      live.erase(live.begin() + 1);
      live_set.erase(gone);
      ASSERT_TRUE(list->remove_unit_id(gone));
    }
    // The growth is capped at 900 live ids, which leaves 99 of the 999 free. Without the cap the
    // band would fill up and add_item_id would have no id left to give.
    if (live.size() > 900) {
      const int gone = live[1];
      live.erase(live.begin() + 1);
      live_set.erase(gone);
      list->remove_unit_id(gone);
    }
  }
}

TEST_F(unit_list_test, a_band_full_of_live_units_refuses_the_next_id_and_says_so) {
  enter_battle();
  test_list* list = install_list(team::MY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM, kind::MONSTER);
  // All 999 ids are registered without making units, which is enough for the list to treat them as
  // live.
  for (int id = 6001; id <= 6999; ++id) ASSERT_TRUE(list->add_unit_id(id));
  {
    // The block limits the expected error to the one refused call; the calls after it must succeed
    // without one.
    tw_test::expect_error e("every unit id of the band is in use");
    EXPECT_EQ(list->add_item_id(), -1);
  }
  ASSERT_TRUE(list->remove_unit_id(6500));
  // 6500 is the only free id, so the search has to reach it from wherever the counter stands, and
  // the earlier refusal must not block later requests.
  EXPECT_EQ(list->add_item_id(), 6500);
}

TEST_F(unit_list_test, the_pool_gives_back_the_latest_match_first) {
  // The last argument is the row index, which the pool matches together with the kind: two units
  // share index 5 and one has 7.
  test_unit* first5 = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 0.0f, FULL_RIG, 5);
  test_unit* only7 = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 0.0f, FULL_RIG, 7);
  test_unit* second5 = make_ready(team::ENEMY_TEAM, 7003, kind::MONSTER, 0.0f, FULL_RIG, 5);
  ns_unit::unit_pool& pool = ns_unit::unit_pool::instance();
  pool.dispose();
  EXPECT_FALSE(pool.push(std::vector<ns_unit::unit*>{first5}));  // no list after a disposal
  // Pushing a single unit creates the list that the vector push below depends on.
  ASSERT_TRUE(pool.push(first5));
  EXPECT_FALSE(first5->is_visible());
  ASSERT_TRUE(pool.push(std::vector<ns_unit::unit*>{only7, second5}));
  // Shown again by hand, so that a refused push that hid the unit anyway would be noticed.
  first5->show(false);
  EXPECT_FALSE(pool.push(first5));  // once only, and not hidden again
  EXPECT_TRUE(first5->is_visible());
  // The pool now holds first5, only7, second5 in that order. The search runs from the end, so
  // second5 comes out first, and the next matching pop passes over only7 to reach first5.
  EXPECT_EQ(pool.pop(kind::MONSTER, 5), second5);
  EXPECT_EQ(pool.pop(kind::SOLDIER, 5), nullptr);
  EXPECT_EQ(pool.pop(kind::MONSTER, 5), first5);
  EXPECT_EQ(pool.pop(kind::MONSTER, 5), nullptr);
  // Only only7 is left: pops without a match returned null and removed nothing.
  EXPECT_EQ(pool.count(), 1);
  EXPECT_EQ(pool.pop(kind::MONSTER, 7), only7);
}

TEST_F(unit_list_test, a_make_goes_through_the_kind_factory_once_and_then_through_the_pool) {
  enter_battle();
  auto row = ns_unit::soldier::soldier_mgr::instance().get_data(static_cast<ns_unit::soldier::soldier_enum::index>(0));
  ASSERT_TRUE(row);
  const std::string path = "prefab/unit/soldier/normal/" + row->filename();
  // The template below is registered under this path, and the factory asks for it by the same
  // lookup; if the two differed, the make would find no template.
  ASSERT_EQ(ns_unit::unit_mgr::instance().get_file_path(kind::SOLDIER, 0), path);
  engine::templates::add(path, [](engine::game_object& root) {
    auto* model = engine::game_object::create("model", &root);
    model->add_component<engine::mesh_renderer>();
    model->add_component<engine::rig_animation>(std::string(FULL_RIG));
    auto* u = root.add_component<test_unit>();
    // The unit sits on the root and the model on a child, so the link between them has to be set
    // by hand.
    u->set_model_obj(model->add_component<ns_unit::unit_model_obj>());
    engine::game_object::create("rect", &root)
        ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
  });
  test_list* list = install_list(team::MY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_MY_TEAM, kind::SOLDIER);
  list->set_factory(std::make_unique<test_factory>(kind::SOLDIER));
  // The list owns the factory; this pointer is kept only to read the make count and is valid while
  // the list holds it.
  auto* factory = static_cast<test_factory*>(list->factory());

  ns_unit::unit* made = list->make_item(make_data(list, 0), true, true, make_type::NORMAL);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(factory->makes, 1);
  EXPECT_EQ(made->game_obj().name(), "m_" + row->filename() + "_3001");
  EXPECT_EQ(battle_mgr::instance().my_team()->get_unit(3001), made);
  EXPECT_EQ(list->unit_count(), 1);
  EXPECT_TRUE(made->is_visible());
  EXPECT_TRUE(made->did_reset());
  // The appear animation is still to play: the model waits hidden.
  EXPECT_FALSE(made->model_obj()->game_obj().active_self());

  // Back to the pool, then made again under a new id without the factory.
  battle_mgr::instance().my_team()->remove_unit_from_list(kind::SOLDIER, 3001);
  // The unit is taken out of both the team's list for its kind and the team's items. The object
  // itself stays alive, which is why it can be pushed to the pool next.
  battle_mgr::instance().my_team()->remove_unit_from_items(3001);
  EXPECT_EQ(list->unit_count(), 0);
  ASSERT_TRUE(ns_unit::unit_pool::instance().push(made));
  // The id counter does not go back when a unit leaves, so the reused object gets 3002 and is
  // renamed to match, while the factory count stays at 1.
  ns_unit::unit* again = list->make_item(make_data(list, 0), true, true, make_type::NORMAL);
  EXPECT_EQ(again, made);
  EXPECT_EQ(factory->makes, 1);
  EXPECT_EQ(again->id(), 3002);
  EXPECT_EQ(again->game_obj().name(), "m_" + row->filename() + "_3002");
  // A kind the factory does not make, or a row without a template, makes nothing.
  EXPECT_EQ(list->make_item(std::make_shared<ns_unit::unit_make_data>(kind::MONSTER, list->add_item_id(), 0, 1, 0,
                                                                      team::MY_TEAM, make_type::NORMAL, -1, 0.0f),
                            true, true, make_type::NORMAL),
            nullptr);
  EXPECT_EQ(list->unit_count(), 1);
}

TEST_F(unit_list_test, living_units_are_counted_and_killed_by_maker) {
  enter_battle();
  test_list* list = install_list(team::MY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM, kind::MONSTER);
  // Follows the same steps as make_ready, which fixes the maker at -1 and the make type at NORMAL;
  // here both vary, as the counts below filter on them.
  auto summon = [&](int in_id, int in_index, int in_maker, make_type in_type) {
    test_unit* u = make_unit_object("summon", kind::MONSTER);
    engine::game_object::create("rect", &u->game_obj())
        ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
    EXPECT_TRUE(u->init(std::make_shared<ns_unit::unit_make_data>(kind::MONSTER, in_id, in_index, 1, 0, team::MY_TEAM,
                                                                  in_type, in_maker, 0.0f),
                        false));
    u->set_rect();
    battle_mgr::instance().dispatch_unit_add(u);
    EXPECT_TRUE(u->reset(true, in_type));
    return u;
  };
  summon(6001, 5, 1, make_type::SUMMON_USING_ATTACK);
  summon(6002, 7, 1, make_type::NORMAL);
  test_unit* dead = summon(6003, 5, 1, make_type::SUMMON_USING_ATTACK);
  summon(6004, 5, 2, make_type::SUMMON_USING_ATTACK);
  ASSERT_TRUE(dead->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  // An index of -1 and a type of NONE match anything. Maker 1 made 6001, 6002 and 6003, and the
  // last is dead, which leaves 2. Index 5 then keeps only 6001, and so does the attack summon
  // type.
  EXPECT_EQ(list->get_unit_count_using_maker_id(1, -1, make_type::NONE), 2);
  EXPECT_EQ(list->get_unit_count_using_maker_id(1, 5, make_type::NONE), 1);
  EXPECT_EQ(list->get_unit_count_using_maker_id(1, -1, make_type::SUMMON_USING_ATTACK), 1);
  // For the maker, -1 is no wildcard: it matches none of these units, although three are alive.
  EXPECT_EQ(list->get_unit_count_using_maker_id(-1, -1, make_type::NONE), 0);
  // Removes 6001, leaving 6002 with index 7 as maker 1's only living unit. The repeated call finds
  // no living match and returns false, and 6004 of maker 2 is untouched despite its equal index.
  EXPECT_TRUE(list->remove_item_using_index_and_maker_id(5, 1));
  EXPECT_EQ(list->get_unit_count_using_maker_id(1, -1, make_type::NONE), 1);
  EXPECT_FALSE(list->remove_item_using_index_and_maker_id(5, 1));
  EXPECT_EQ(list->get_unit_count_using_maker_id(2, 5, make_type::NONE), 1);
}

}  // namespace
