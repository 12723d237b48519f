// A unit's extent and place: body boxes and anchors read once from its template's markers, the
// edges and hit rectangle for each facing, z following y and the raid's row scale, the walking
// step that stops at the attack range, the PvP push-back and the teleport rule; and the health
// bar the unit hands its hit points to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/ui_scene.h"
#include "src/model/battle/unit/util_move.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/template_fixture.h"

namespace {

using number = lib_infinity_number::infinity_number;
using dir = ns_unit::unit_enum::dir;
using scene = ns_scene::scene_enum::index;

class unit_geometry_test : public template_fixture {
 protected:
  void SetUp() override {
    template_fixture::SetUp();
    ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
  }
  static bool has_child(const ns_unit::unit* in_unit, const std::string& in_name) {
    for (engine::transform* child : in_unit->transform().children()) {
      if (child->game_obj().alive() && child->game_obj().name() == in_name) return true;
    }
    return false;
  }
  static engine::vec2 gauge_pos(const ns_unit::unit* in_unit) {
    return in_unit->get_hp_gauge()->game_obj().get_component<engine::ui::rect_transform>()->anchored_position();
  }
  static float fill(const ns_unit::unit* in_unit) { return in_unit->get_hp_gauge()->img_gauge()->fill_amount(); }
};

TEST_F(unit_geometry_test, body_boxes_and_anchors_come_from_the_markers_and_follow_the_facing) {
  enter_battle();
  // The sample hero faces right with 0.6 of its 1.0 wide body behind its feet.
  test_unit* u = make_from_template(team::MY_TEAM, 1, kind::HERO, "sample_hero", 5.0f);
  u->set_y(-2.0f);
  for (const char* marker : {"rect", "rect_left", "rect_flip", "rect_left_flip", "rect_hit", "rect_hit_flip",
                             "damage_pos", "damage_pos_flip", "hp_gauge_pos", "hp_gauge_pos_flip"}) {
    EXPECT_FALSE(has_child(u, marker)) << marker;
  }
  EXPECT_TRUE(has_child(u, "model"));
  EXPECT_FLOAT_EQ(u->width(), 1.0f);
  EXPECT_FLOAT_EQ(u->height(), 1.8f);
  EXPECT_FLOAT_EQ(u->width_left(), 0.6f);
  EXPECT_FLOAT_EQ(u->width_right(), 0.4f);
  EXPECT_FLOAT_EQ(u->width_half_using_dir(), 0.4f);
  EXPECT_FLOAT_EQ(u->width_half_using_dir_inverse(), 0.6f);
  EXPECT_FLOAT_EQ(u->left(), 4.4f);
  EXPECT_FLOAT_EQ(u->right(), 5.4f);
  EXPECT_NEAR(u->top(), -0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(u->center_y(), -1.1f);
  const ns_rect::rect& edges = u->rect();
  EXPECT_FLOAT_EQ(edges.left(), 4.4f);
  auto hit = u->rect_hit();
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->center_x(), 4.95f);
  EXPECT_FLOAT_EQ(hit->center_y(), -1.2f);
  EXPECT_FLOAT_EQ(hit->width(), 0.8f);
  EXPECT_FLOAT_EQ(u->damage_pos().x, 0.1f);
  EXPECT_FLOAT_EQ(u->damage_pos().y, 1.0f);
  EXPECT_FLOAT_EQ(u->damage_string_pos().y, 1.9f);
  EXPECT_FLOAT_EQ(gauge_pos(u).x, -0.1f);
  EXPECT_FLOAT_EQ(gauge_pos(u).y, 2.05f);

  // Turned round: the flipped boxes and anchors, x unchanged; the same edge object, updated.
  ASSERT_TRUE(u->set_dir(dir::LEFT, true));
  EXPECT_FLOAT_EQ(u->x(), 5.0f);
  EXPECT_FLOAT_EQ(u->width_left(), 0.4f);
  EXPECT_FLOAT_EQ(u->width_half_using_dir(), 0.4f);
  EXPECT_FLOAT_EQ(u->left(), 4.6f);
  EXPECT_FLOAT_EQ(u->right(), 5.6f);
  EXPECT_EQ(&u->rect(), &edges);
  EXPECT_FLOAT_EQ(edges.left(), 4.6f);
  EXPECT_FLOAT_EQ(u->rect_hit()->center_x(), 5.05f);
  EXPECT_FLOAT_EQ(u->damage_pos().x, -0.1f);
  EXPECT_FLOAT_EQ(gauge_pos(u).x, 0.1f);
  ASSERT_TRUE(u->rect_using_collider());
  EXPECT_FLOAT_EQ(u->rect_using_collider()->center_x(), 0.1f);

  // Without left-part markers the body splits evenly about the feet.
  test_unit* m = make_from_template(team::ENEMY_TEAM, 7002, kind::MONSTER, "sample_monster", 0.0f, 2);
  EXPECT_FLOAT_EQ(m->width_left(), 0.6f);
  EXPECT_FLOAT_EQ(m->width_right(), 0.6f);
  EXPECT_FLOAT_EQ(m->rect_hit()->center_y(), 0.5f);
  // A kind that cannot be hit carries no hit box and is hit on its body.
  test_unit* s = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero", 1.0f);
  EXPECT_FALSE(has_child(s, "rect_hit"));
  EXPECT_FLOAT_EQ(s->rect_hit()->center_x(), 1.0f);
  EXPECT_FLOAT_EQ(s->rect_hit()->center_y(), 0.9f);
  EXPECT_FLOAT_EQ(s->rect_hit()->width(), 1.0f);
}

TEST_F(unit_geometry_test, a_second_marker_read_finds_nothing_and_the_boxes_stay) {
  enter_battle();
  test_unit* u = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero");
  EXPECT_FALSE(u->get_rect("rect"));
  EXPECT_EQ(u->get_pos_info("damage_pos").y, 0.0f);
  EXPECT_FLOAT_EQ(u->width(), 1.0f);
}

TEST_F(unit_geometry_test, writing_y_writes_z_and_in_the_raid_the_row_sets_the_scale) {
  enter_battle();
  test_unit* u = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero", 3.0f);
  u->set_y(-2.0f);
  u->set_y(-1.5f);
  EXPECT_FLOAT_EQ(u->x(), 3.0f);
  EXPECT_FLOAT_EQ(u->z(), -1.5f);
  EXPECT_FALSE(u->refresh_scale());
  EXPECT_FLOAT_EQ(u->transform().local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(u->calc_scale(-2.3f), 1.0f);
  u->set_scale(-2.0f);
  EXPECT_FLOAT_EQ(u->transform().local_scale().y, 0.0f);
  u->set_scale(1.0f);

  enter_battle(scene::RAID_NIGHTCAT);
  test_unit* r = make_from_template(team::MY_TEAM, 3002, kind::SOLDIER, "sample_hero", 3.0f);
  struct row {
    float y, scale;
  };
  for (const row& c : {row{-2.3f, 0.8f}, row{0.0f, 0.4f}, row{1.0f, 0.4f}, row{-3.0f, 0.8f},
                       row{-1.5f, 0.8f - 0.4f * ((-1.5f + 2.3f) / 2.3f)}}) {
    SCOPED_TRACE(c.y);
    r->set_y(c.y);
    EXPECT_NEAR(r->transform().local_scale().x, c.scale, 1e-5f);
    EXPECT_NEAR(r->transform().local_scale().y, c.scale, 1e-5f);
    EXPECT_FLOAT_EQ(r->transform().local_scale().z, 0.0f);
  }
  // The boss keeps its size on any row.
  test_unit* boss = make_from_template(team::ENEMY_TEAM, 7001, kind::MONSTER, "sample_monster", 6.0f, 0);
  boss->set_y(0.0f);
  EXPECT_FLOAT_EQ(boss->transform().local_scale().x, 1.0f);
}

TEST_F(unit_geometry_test, a_step_stops_at_the_attack_range) {
  enter_battle();
  // Walking right with range 0.5 toward a monster whose left edge is at 2.45.
  test_unit* walker = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero", 0.0f);
  test_unit* target = make_from_template(team::ENEMY_TEAM, 7002, kind::MONSTER, "sample_monster", 3.05f, 2);
  const ns_unit::util_move mover;
  const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f};
  for (float x : expected) {
    ASSERT_TRUE(mover.move(walker, target, 5.0f, 0.1f, 0.5f));
    EXPECT_FLOAT_EQ(walker->x(), x);
  }
  // Past the reach now: put back to stand exactly at range (less 0.01) and no further step.
  EXPECT_FALSE(mover.move(walker, target, 5.0f, 0.1f, 0.5f));
  EXPECT_FLOAT_EQ(walker->x(), target->left() - 0.4f - 0.5f + 0.01f);
  EXPECT_FALSE(mover.move(walker, target, 5.0f, 0.1f, 0.5f));
  EXPECT_FLOAT_EQ(walker->x(), target->left() - 0.4f - 0.5f + 0.01f);

  // No speed, no time or no target: no step.
  walker->set_x(0.0f);
  EXPECT_FALSE(mover.move(walker, target, 0.0f, 0.1f, 0.5f));
  EXPECT_FALSE(mover.move(walker, target, 5.0f, -0.1f, 0.5f));
  EXPECT_FALSE(mover.move(walker, nullptr, 5.0f, 0.1f, 0.5f));
  EXPECT_FALSE(ns_unit::util_unit::instance().move_x(walker, 1.0f, walker, 0.5f));
  EXPECT_FLOAT_EQ(walker->x(), 0.0f);

  // The enemy side walking left stops where it stands.
  target->set_x(1.4f);
  EXPECT_FALSE(ns_unit::util_unit::instance().move_x(target, 0.5f, walker, 0.5f));
  EXPECT_FLOAT_EQ(target->x(), 1.4f);
  target->set_x(3.0f);
  EXPECT_TRUE(ns_unit::util_unit::instance().move_x(target, 0.5f, walker, 0.5f));
  EXPECT_FLOAT_EQ(target->x(), 2.5f);
}

TEST_F(unit_geometry_test, in_pvp_a_unit_in_reach_is_not_moved_and_a_hero_made_too_close_is_pushed_back) {
  enter_battle(scene::PVP_BASIC);
  test_unit* mine = make_from_template(team::MY_TEAM, 1, kind::HERO, "sample_hero", 2.0f);
  test_unit* theirs = make_from_template(team::ENEMY_TEAM, 1001, kind::HERO, "sample_hero", 2.5f);
  const float left_before = mine->x();
  EXPECT_FALSE(ns_unit::util_unit::instance().move_x(mine, 0.5f, theirs, 0.5f));
  EXPECT_FLOAT_EQ(mine->x(), left_before);

  // The opposing hero's edge: 2.5 - 0.6 = 1.9 (both face right, unflipped).
  ASSERT_TRUE(ns_unit::util_unit::instance().check_pos_exception_pvp(mine));
  EXPECT_FLOAT_EQ(mine->x(), 1.9f - 0.4f - 0.5f + 0.01f);
  // The enemy side goes the other way: beyond my hero's right edge.
  const float my_right = mine->right();
  ASSERT_TRUE(ns_unit::util_unit::instance().check_pos_exception_pvp(theirs));
  EXPECT_FLOAT_EQ(theirs->x(), my_right + theirs->width_half_using_dir() + 0.5f - 0.01f);

  enter_battle();
  test_unit* camp = make_from_template(team::MY_TEAM, 2, kind::HERO, "sample_hero", 2.0f);
  EXPECT_FALSE(ns_unit::util_unit::instance().check_pos_exception_pvp(camp));
}

TEST_F(unit_geometry_test, a_teleport_lands_against_the_target_only_for_a_gap_from_0_3_to_the_range) {
  enter_battle();
  test_unit* u = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero", 0.0f);
  test_unit* target = make_from_template(team::ENEMY_TEAM, 7002, kind::MONSTER, "sample_monster", 0.0f, 2);
  // u's right edge is at 0.4; the gap is the target's left edge (x - 0.6) less that.
  struct row {
    float target_x, range;
    bool moved;
  };
  for (const row& r : {row{1.29f, 2.0f, false}, row{1.3f + 0.01f, 2.0f, true}, row{3.5f, 2.0f, false},
                       row{2.0f, 0.0f, false}}) {
    SCOPED_TRACE(r.target_x);
    u->set_x(0.0f);
    target->set_x(r.target_x);
    EXPECT_EQ(ns_unit::util_unit::instance().teleport(u, target, r.range), r.moved);
    if (r.moved) {
      EXPECT_FLOAT_EQ(u->x(), target->left() - u->width_half() + 0.1f);
    } else {
      EXPECT_FLOAT_EQ(u->x(), 0.0f);
    }
  }
  // Facing its default way a unit has no inverse width; turned, it mirrors the offset.
  EXPECT_FLOAT_EQ(ns_unit::util_unit::instance().get_inverse_width(u, 0.2f), 0.0f);
  ASSERT_TRUE(u->set_dir(dir::LEFT, true));
  EXPECT_FLOAT_EQ(ns_unit::util_unit::instance().get_inverse_width(u, 0.2f), 1.0f - 0.4f);
}

TEST_F(unit_geometry_test, the_health_bar_shows_hit_points_over_the_maximum) {
  enter_battle();
  test_unit* mine = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero");
  test_unit* enemy = make_from_template(team::ENEMY_TEAM, 7002, kind::MONSTER, "sample_monster", 3.0f, 2);
  ns_unit::hp_gauge* bar = mine->get_hp_gauge();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->init());
  // Each side's look; the poison type shows the player's.
  EXPECT_EQ(bar->img_gauge()->get_sprite()->name(), ns_unit::unit_template::SPRITE_HP_GAUGE_MY_TEAM);
  EXPECT_EQ(enemy->get_hp_gauge()->img_gauge()->get_sprite()->name(), ns_unit::unit_template::SPRITE_HP_GAUGE_ENEMY_TEAM);
  ASSERT_TRUE(bar->set_type(ns_unit::unit_enum::hp_gauge_type::POISON));
  EXPECT_EQ(bar->img_gauge()->get_sprite()->name(), ns_unit::unit_template::SPRITE_HP_GAUGE_MY_TEAM);
  // A reset hides the bar; a hit point change refreshes it.
  EXPECT_FALSE(bar->game_obj().active_self());
  const number ten(10.0f);
  ASSERT_TRUE(mine->sub_hp(&ten));
  ASSERT_TRUE(mine->refresh_hp_gauge());
  EXPECT_FLOAT_EQ(fill(mine), 0.9f);
  ASSERT_TRUE(mine->add_hp(&ten));
  EXPECT_FLOAT_EQ(fill(mine), 1.0f);
  EXPECT_FALSE(mine->add_hp(&ten));  // already at the maximum
  // Clamped to 0 .. 1; a missing number changes nothing.
  const number over(500.0f), zero(0.0f), hundred(100.0f);
  EXPECT_TRUE(bar->set_ratio(&over, &hundred));
  EXPECT_FLOAT_EQ(fill(mine), 1.0f);
  EXPECT_TRUE(bar->set_ratio(&zero, &hundred));
  EXPECT_FLOAT_EQ(fill(mine), 0.0f);
  EXPECT_FALSE(bar->set_ratio(&hundred, nullptr));
  EXPECT_FLOAT_EQ(fill(mine), 0.0f);
  // A dead unit is not healed and its bar is left alone.
  ASSERT_TRUE(mine->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_FALSE(mine->add_hp(&ten));
  EXPECT_FLOAT_EQ(fill(mine), 0.0f);

  // Disposing the UI destroys the bar once.
  ASSERT_TRUE(mine->ui()->dispose_hp_gauge());
  EXPECT_FALSE(mine->ui()->dispose_hp_gauge());
  EXPECT_FALSE(mine->ui()->set_hp_gauge_visible(true));
  EXPECT_FALSE(mine->refresh_hp_gauge());
  mine->ui()->dispose();
  EXPECT_FALSE(mine->ui()->dispose_buff_list());
}

}  // namespace
