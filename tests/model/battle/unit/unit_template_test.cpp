// Units made from the sample templates: the registered paths, and a whole fight of a templated
// soldier against a monster, driven by the rigs' events and completions: it appears, walks to its
// range, lands blows at the attack frame, flinches when hit and dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/resources/templates.h"
#include "tests/model/battle/unit/template_fixture.h"
#include "src/model/battle/objects/bullet/local_data.h"

namespace {

class unit_template_test : public template_fixture {
 protected:
  // Steps until the unit is in that state; the frames it took, or -1.
  int step_until(test_unit* in_unit, test_unit* in_other, state in_state, trail& io_seen, int in_limit = 80) {
    for (int i = 1; i <= in_limit; ++i) {
      step({in_unit, in_other});
      io_seen.note(in_unit);
      if (in_unit->current_state_type() == in_state) return i;
    }
    return -1;
  }
};

TEST_F(unit_template_test, the_samples_are_registered_under_their_kind_paths) {
  struct row {
    kind unit_kind;
    const char* file;
    const char* path;
  };
  for (const row& r : {row{kind::HERO, "sample_hero", "prefab/unit/hero/normal/sample_hero"},
                       row{kind::SOLDIER, "sample_hero", "prefab/unit/soldier/normal/sample_hero"},
                       row{kind::SOLDIER, "sample_monster", "prefab/unit/soldier/normal/sample_monster"},
                       row{kind::MONSTER, "sample_monster", "prefab/unit/monster/normal/sample_monster"}}) {
    SCOPED_TRACE(r.path);
    const ns_unit::unit_template_data* layout = ns_unit::unit_template::find_sample(r.unit_kind, r.file);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(ns_unit::unit_template::path(*layout), r.path);
  }
  EXPECT_EQ(ns_unit::unit_template::find_sample(kind::MONSTER, "sample_hero"), nullptr);
  EXPECT_EQ(ns_unit::unit_template::add_samples<test_unit>(kind::SOLDIER), 2);
  EXPECT_TRUE(engine::templates::contains("prefab/unit/soldier/normal/sample_monster"));
  // The root registers the game's own kinds at the kinds' paths.
  EXPECT_TRUE(engine::templates::contains("prefab/unit/monster/normal/sample_monster"));
  // The template as made: the unit on the root wired to its model object and bar.
  engine::game_object* obj = engine::templates::instantiate("prefab/unit/soldier/normal/sample_monster");
  ASSERT_NE(obj, nullptr);
  auto* u = obj->get_component<test_unit>();
  ASSERT_NE(u, nullptr);
  ASSERT_NE(u->model_obj(), nullptr);
  EXPECT_EQ(u->model_obj()->game_obj().name(), ns_unit::unit_template::MODEL);
  ASSERT_NE(u->get_hp_gauge(), nullptr);
  EXPECT_TRUE(u->get_hp_gauge()->init());
}

TEST_F(unit_template_test, a_templated_soldier_fights_a_monster_from_its_appearance_to_its_death) {
  // The sample rows' bullets fly as the game flies them, so a blow lands after its travel time.
  ASSERT_TRUE(ns_bullet::local_data::instance().load_data());
  enter_battle();
  ASSERT_TRUE(ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 4.0f));
  test_unit* monster = make_from_template(team::ENEMY_TEAM, 7002, kind::MONSTER, "sample_monster", 6.0f, 2);
  test_unit* soldier = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero", 0.0f);
  // Its row's bullet: one from each of the rig's two bullet bones.
  ASSERT_TRUE(soldier->data()->add_bullet_info(ns_bullet::bullet_enum::index::MOLOCH));
  trail seen;

  // The 0.5 s appear animation, then walking at the team's speed.
  ASSERT_TRUE(ns_unit::unit_mgr::instance().battle_start(soldier));
  seen.note(soldier);
  ASSERT_EQ(soldier->current_state_type(), state::APPEAR);
  EXPECT_EQ(soldier->model()->current_ani_name(), "appear");
  EXPECT_EQ(step_until(soldier, monster, state::MOVE, seen), 4);
  EXPECT_EQ(soldier->model()->current_ani_name(), "move");
  EXPECT_EQ(soldier->target_id(), 7002);

  // Stopped at its range from the monster's left edge (6 - 0.6), then attacking.
  ASSERT_GT(step_until(soldier, monster, state::ATTACK, seen), 0);
  EXPECT_NEAR(soldier->right() + soldier->range(), monster->left() + 0.01f, 1e-4f);

  // The blow lands at the attack animation's hit frame, 0.3 s after it starts.
  int frames_to_blow = 0;
  while (hp_of(monster) >= 100.0f && frames_to_blow < 40) {
    step({soldier, monster});
    seen.note(soldier);
    ++frames_to_blow;
  }
  ASSERT_LT(hp_of(monster), 100.0f);
  // The first of its two bullets (one from each bullet bone); the second follows.
  EXPECT_NEAR(hp_of(monster), 90.0f, 0.2f);
  for (int i = 0; i < 8 && hp_of(monster) > 81.0f; ++i) step({soldier, monster});
  EXPECT_NEAR(hp_of(monster), 80.0f, 0.4f);

  // Hit back: the 0.3 s flinch, then back to walking, which finds the target in range at once.
  ASSERT_TRUE(hit(soldier, monster, 30.0f));
  seen.note(soldier);
  ASSERT_EQ(soldier->current_state_type(), state::HURT);
  EXPECT_EQ(soldier->model()->current_ani_name(), "damage");
  ASSERT_GT(step_until(soldier, monster, state::ATTACK, seen, 6), 0);

  // Killed: dying ends at the 1.0 s limit before the 1.3 s death animation.
  ASSERT_TRUE(hit(soldier, monster, 500.0f));
  seen.note(soldier);
  ASSERT_EQ(soldier->current_state_type(), state::DEAD_ANI);
  EXPECT_EQ(soldier->model()->current_ani_name(), "death");
  EXPECT_EQ(step_until(soldier, monster, state::DEAD, seen), 8);
  EXPECT_FALSE(soldier->is_visible());

  // The road, with the walks between attack animations folded in.
  std::vector<state> road;
  for (state s : seen.seen) {
    if (road.size() >= 2 && s == state::ATTACK && road.back() == state::MOVE && road[road.size() - 2] == state::ATTACK) {
      road.pop_back();
      continue;
    }
    road.push_back(s);
  }
  // The monster's blow is in flight while the soldier walks on after its first attack.
  EXPECT_EQ(road, (std::vector<state>{state::APPEAR, state::MOVE, state::ATTACK, state::MOVE, state::HURT,
                                      state::MOVE, state::ATTACK, state::DEAD_ANI, state::DEAD}));
}

}  // namespace
