// The timed skill objects: how many visuals and where (random points of the targets' area, the
// sweeps across the camera view, a line from the user), the three rounds of the pink flare, the
// strike's screen flash, and effects that land whatever the visuals do.
#include "src/model/battle/objects/skill_obj/skill_obj_normal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_dragon_fire.h"
#include "src/model/battle/objects/skill_obj/skill_obj_fire_line.h"
#include "src/model/battle/objects/skill_obj/skill_obj_kenji.h"
#include "src/model/battle/objects/skill_obj/skill_obj_normal_all.h"
#include "src/model/battle/objects/skill_obj/skill_obj_normal_each.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/model/battle/objects/skill_obj/skill_obj_fixture.h"

namespace {

using target_type = ns_skill::skill_enum::target_type;
using info = ns_skill_obj::skill_obj_info;

// Each test binds one object to a use, plays it and steps frames, then reads the visuals asked for
// from the fixture's visuals_ and the damage from the targets' HP. Most go through play(), which
// skips the manager; the pink flare goes through make_skill because its completion and pooling are
// checked too.
class skill_obj_normal_test : public skill_obj_fixture {
 protected:
  // Takes the four arguments event_blink passes and ignores them; just the number of flashes is
  // checked.
  struct blink_counter {
    int count = 0;
    void on(engine::color, float, float, float) { ++count; }
  };
  std::shared_ptr<ns_skill_obj::skill_obj_data> use_data(ns_unit::unit* in_user, skill in_skill,
                                                         const std::vector<ns_unit::unit*>& in_targets) {
    return std::make_shared<ns_skill_obj::skill_obj_data>(effect(in_skill, in_user), in_user, in_targets,
                                                          target_type::ALL);
  }
  // An object of that kind bound to the use and the skill's own presentation row, or to a given
  // row, reset and played.
  template <class Obj>
  // The caller holds the object, as the list's factory does: a dropped object's timers find nothing.
  [[nodiscard]] std::shared_ptr<Obj> play(ns_unit::unit* in_user, skill in_skill, const std::vector<ns_unit::unit*>& in_targets,
                            std::shared_ptr<const info> in_info = nullptr) {
    auto obj = std::make_shared<Obj>();
    // A test that needs its own counts or times passes a row; otherwise the list's row for the
    // skill is used.
    if (!in_info) in_info = list_->get_skill_obj_info(in_skill);
    // init must come before reset and play, since it binds the row, the use and the presentation.
    // It is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(obj->init(row(in_skill), use_data(in_user, in_skill, in_targets), in_info, -1));
    obj->reset();
    // The object is what this helper returns, so the answer of its play() is kept aside. The next
    // call overwrites it: read it before playing again.
    last_play_ = obj->play();
    return obj;
  }
  // Counts 60 frames a second. The 0.5 rounds to the nearest frame: 0.2 s gives about 12.5, cut to
  // 12, where a product just under 12 would otherwise be cut to 11.
  void seconds(float in_seconds) { frames(static_cast<int>(in_seconds * 60.0f + 0.5f)); }
  bool last_play_ = false;
};

TEST_F(skill_obj_normal_test, visuals_on_all_targets_are_at_least_ten) {
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  const auto targets = make_monsters(2);
  struct row_case {
    int max_count;
    std::size_t visuals;
  };
  // 20 is above the floor and stands; 3 is raised to 10, and -1 gives 10 as well.
  for (const row_case c : {row_case{20, 20u}, row_case{-1, 10u}, row_case{3, 10u}}) {
    SCOPED_TRACE(c.max_count);
    // The record is shared by the three passes, so without clearing it the second would count the
    // first's visuals too.
    visuals_.items.clear();
    auto custom = std::make_shared<const info>(skill::FIREBALL_TYPE1, info::obj_type::RIG, 2, 0.3f, 0.5f, 0.0f,
                                               c.max_count, 0.0f, 0.0f);
    auto obj = play<ns_skill_obj::skill_obj_normal_all>(user, skill::FIREBALL_TYPE1, targets, custom);
    EXPECT_TRUE(last_play_);
    // Read before any frame is stepped: the visuals are asked for within play() itself.
    EXPECT_EQ(visuals_.items.size(), c.visuals);
    seconds(0.6f);
    EXPECT_TRUE(obj->did_do_effect());
    EXPECT_TRUE(obj->did_complete());
  }
}

TEST_F(skill_obj_normal_test, a_dragon_fire_sweeps_from_its_users_side_and_a_third_side_shows_nothing) {
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  ASSERT_TRUE(view);
  test_unit* enemy = make_ready(team::ENEMY_TEAM, 6001, kind::MONSTER, 3.0f);
  test_unit* mine = make_ready(team::MY_TEAM, 1, kind::HERO);
  auto sweep = play<ns_skill_obj::skill_obj_dragon_fire>(enemy, skill::DRAGON_FIRE, {mine});
  seconds(3.0f);
  // Two full columns at least, which the reads of items 6 and 7 below depend on. Visuals come
  // seven to a column, so the total must divide by 7.
  ASSERT_GE(visuals_.items.size(), 14u);
  EXPECT_EQ(visuals_.items.size() % 7, 0u);
  EXPECT_FLOAT_EQ(visuals_.items.front().x, view->right());
  EXPECT_FLOAT_EQ(visuals_.items.front().y, view->top());
  // The seventh and last visual of the first column: 7.5 = 6 * 1.25, six steps under the top.
  EXPECT_FLOAT_EQ(visuals_.items[6].y, view->top() - 7.5f);
  // The eighth visual opens the second column, 1.25 further left, since an enemy's sweep runs from
  // the right edge towards the left.
  EXPECT_FLOAT_EQ(visuals_.items[7].x, view->right() - 1.25f);
  EXPECT_GT(visuals_.items.back().x, view->left());
  EXPECT_EQ(visuals_.items.back().scale.x, 1.5f);

  visuals_.items.clear();
  test_unit* third = make_ready(team::OTHER_TEAM, 9001, kind::MONSTER, 6.0f);
  auto obj = play<ns_skill_obj::skill_obj_dragon_fire>(third, skill::DRAGON_FIRE, {third});
  // False means here that nothing is shown; the effect and the completion still arrive in their
  // time, as the checks after 5.2 s confirm.
  EXPECT_FALSE(last_play_);
  seconds(5.2f);
  EXPECT_TRUE(visuals_.items.empty());
  EXPECT_TRUE(obj->did_do_effect());
  EXPECT_TRUE(obj->did_complete());
}

TEST_F(skill_obj_normal_test, a_fire_line_starts_beyond_its_users_edge_and_shows_eight_visuals) {
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  // The positions expected below start at right() and grow in x, so they hold for a user facing
  // right with no skill-hit offset. These three checks fail first if the fixture's unit or rig
  // changes.
  ASSERT_EQ(user->target_dir(), ns_unit::unit_enum::dir::RIGHT);
  ASSERT_EQ(user->get_skill_hit_pos().x, 0.0f);  // the test rig has no skill_hit bone
  ASSERT_EQ(user->get_skill_hit_pos().y, 0.0f);
  auto line = play<ns_skill_obj::skill_obj_fire_line>(user, skill::FIRE_LINE, make_monsters(1));
  seconds(1.0f);
  ASSERT_EQ(visuals_.items.size(), 8u);
  for (std::size_t i = 0; i < visuals_.items.size(); ++i) {
    // The first visual stands 0.5 past the user's right edge, the second 1.75, and the eighth 0.5
    // + 7 * 1.25 = 9.25.
    EXPECT_FLOAT_EQ(visuals_.items[i].x, user->right() + 0.5f + 1.25f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(visuals_.items[i].y, user->center_y());
  }
}

TEST_F(skill_obj_normal_test, the_pink_flare_lands_three_times_and_completes_once) {
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  const auto targets = make_monsters(1);
  struct complete_counter {
    int count = 0;
    void on(ns_skill_obj::skill_obj_interface*) { ++count; }
  } completes;
  mgr().event_skill_obj_complete.add(&completes, &complete_counter::on);
  // Goes through the manager, so the object is also completed and handed back to the pool as in a
  // battle.
  ASSERT_TRUE(mgr().make_skill(user, targets, false, effect(skill::PINK_FLARE_THREE, user), target_type::ALL));
  int drops = 0;
  float last = hp(targets[0]);
  for (int i = 0; i < 180; ++i) {
    frames(1);
    // Counts frames in which the HP fell, not hits: two rounds landing in the same frame would
    // count as one.
    if (hp(targets[0]) < last) ++drops;
    last = hp(targets[0]);
  }
  EXPECT_EQ(drops, 3);
  // The three rounds belong to one object, so there is one completion and one object in the pool,
  // not three.
  EXPECT_EQ(completes.count, 1);
  EXPECT_EQ(visuals_.items.size(), 3u);  // one visual on the target per round
  EXPECT_EQ(list_->pool()->count(), 1);
  mgr().event_skill_obj_complete.remove(&completes, &complete_counter::on);
}

TEST_F(skill_obj_normal_test, the_strikes_flash_waits_for_effects_but_its_hit_does_not) {
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  const auto targets = make_monsters(1);
  blink_counter blinks;
  game_event_mgr::instance().event_blink.add(&blinks, &blink_counter::on);
  // The sample tables give the hero's strike no row: its kind on an attack skill's use.
  const auto strike = list_->get_skill_obj_info(skill::UNIQUE_HERO_KENJI);
  ASSERT_TRUE(strike);
  auto first = play<ns_skill_obj::skill_obj_kenji>(user, skill::FIREBALL_TYPE1, targets, strike);
  // The flash is raised within play(), before the first frame.
  EXPECT_EQ(blinks.count, 1);
  seconds(0.5f);
  ASSERT_EQ(visuals_.items.size(), 1u);
  EXPECT_EQ(visuals_.items[0].type, fx::ATTACK_SWORD);
  EXPECT_EQ(visuals_.items[0].scale.x, 4.0f);
  game_info_mgr::instance().set_use_effect(false);
  // The first strike may already have lowered the HP, so the second is measured against the value
  // now and not against 100.
  const float before = hp(targets[0]);
  auto second = play<ns_skill_obj::skill_obj_kenji>(user, skill::FIREBALL_TYPE1, targets, strike);
  EXPECT_TRUE(last_play_);
  EXPECT_EQ(blinks.count, 1);
  seconds(0.5f);
  EXPECT_LT(hp(targets[0]), before);
  // The setting sits in a shared instance, so it is switched back on for whatever runs next.
  game_info_mgr::instance().set_use_effect(true);
  game_event_mgr::instance().event_blink.remove(&blinks, &blink_counter::on);
}

TEST_F(skill_obj_normal_test, visuals_on_each_target_skip_missing_ones_and_an_empty_list_fails) {
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  auto gone = make_monsters(2);
  for (ns_unit::unit* u : gone) u->game_obj().destroy();
  // The list still has two entries, both destroyed units, so play() succeeds and simply shows
  // nothing.
  auto none = play<ns_skill_obj::skill_obj_normal_each>(user, skill::THUNDER_EACH, gone);
  EXPECT_TRUE(last_play_);
  seconds(0.2f);
  EXPECT_TRUE(visuals_.items.empty());

  const auto targets = make_monsters(2, 6101);
  auto each = play<ns_skill_obj::skill_obj_normal_each>(user, skill::THUNDER_EACH, targets);
  seconds(0.2f);
  ASSERT_EQ(visuals_.items.size(), 2u);
  EXPECT_EQ(visuals_.items[0].type, fx::THUNDER);
  EXPECT_EQ(visuals_.items[0].parent, nullptr);  // the row does not attach it
  // Placed by the centre of the target's hit rectangle.
  EXPECT_EQ(visuals_.items[0].x, targets[0]->rect_hit()->center_x());

  auto empty = std::make_shared<ns_skill_obj::skill_obj_normal_each>();
  ASSERT_TRUE(empty->init(row(skill::THUNDER_EACH), use_data(user, skill::THUNDER_EACH, {}),
                          list_->get_skill_obj_info(skill::THUNDER_EACH), -1));
  // init accepts an empty list and play() is what refuses it, unlike the two destroyed targets
  // above.
  EXPECT_FALSE(empty->play());
}

}  // namespace
