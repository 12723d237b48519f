// The animated skill objects from their templates: effects on the rig's "skill" events (again
// after an event of value above 0) or at the effect time, completion at the animation's end or
// with the effect time, placement from the user or on the target, the main target's camera
// shake, the game's pause, and the dragon's claw's three hits a play.
#include "src/model/battle/objects/skill_obj/skill_obj_mono.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/tween/tweener.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_dragons_claw.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig_all.h"
#include "src/model/battle/objects/skill_obj/skill_obj_templates.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/util_tween.h"
#include "tests/model/battle/objects/skill_obj/skill_obj_fixture.h"

namespace {

using target_type = ns_skill::skill_enum::target_type;
using templates = ns_skill_obj::skill_obj_templates;

class skill_obj_mono_test : public skill_obj_fixture {
 protected:
  void TearDown() override {
    ns_camera::camera_mgr::instance().reset();
    util_tween::instance().reset();
    skill_obj_fixture::TearDown();
  }
  // The skill's rig: "normal" of that length with those "skill" events (time, value).
  static void rig(const char* in_file, float in_length, const std::string& in_events) {
    engine::resources::add_text(std::string("rig/skill_") + in_file,
                                R"({"events": {"skill": {"int": 0}}, "animations": {"normal": {"length": )" +
                                    std::to_string(in_length) + R"(, "events": [)" + in_events + "]}}}");
  }
  bool use(ns_unit::unit* in_user, skill in_skill, const std::vector<ns_unit::unit*>& in_targets) {
    // Ratio 1: a hit takes about a tenth of a stand-in's HP.
    return mgr().make_skill(in_user, in_targets, false, effect(in_skill, in_user, 1.0f), target_type::ALL);
  }
  engine::game_object* find(const std::string& in_name) {
    for (engine::game_object* obj : app_->roots()) {
      if (obj->alive() && obj->name() == in_name) return obj;
    }
    return nullptr;
  }
  // How many frames of the next n lowered the unit's HP.
  int drops(const ns_unit::unit* in_unit, int in_frames) {
    int n = 0;
    float last = hp(in_unit);
    for (int i = 0; i < in_frames; ++i) {
      frames(1);
      if (hp(in_unit) < last) ++n;
      last = hp(in_unit);
    }
    return n;
  }
};

TEST_F(skill_obj_mono_test, skill_events_of_value_one_let_the_next_one_apply_again) {
  rig(templates::BLIZZARD, 4.0f,
      R"({"name": "skill", "time": 0.1, "int": 1}, {"name": "skill", "time": 0.2, "int": 1},
         {"name": "skill", "time": 0.3, "int": 0})");
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO, 0.5f);
  const auto targets = make_monsters(1);
  ASSERT_TRUE(use(user, skill::BLIZZARD, targets));
  EXPECT_EQ(drops(targets[0], 60), 3);
  engine::game_object* obj = find("skill_BLIZZARD");
  ASSERT_TRUE(obj);
  // 7.5 right of a user of MY_TEAM, a fifth up the units' band, not mirrored.
  EXPECT_FLOAT_EQ(obj->transform().position().x, 8.0f);
  EXPECT_FLOAT_EQ(obj->transform().position().y,
                  0.8f * game_enum::UNIT_POS_Y_BTM() + 0.2f * game_enum::UNIT_POS_Y_TOP());
  auto* blizzard = obj->get_component<ns_skill_obj::skill_obj_mono_rig_all>();
  ASSERT_TRUE(blizzard && blizzard->model());
  EXPECT_FLOAT_EQ(blizzard->model()->skeleton()->scale_x(), 1.0f);
  // The effect time passes without a fourth; the animation's end completes it.
  EXPECT_EQ(drops(targets[0], 150), 0);
  EXPECT_TRUE(obj->active_self());
  frames(40);
  EXPECT_FALSE(obj->active_self());
  EXPECT_EQ(list_->pool()->count(), 1);

  // Replayed for a user of the enemy side: 1 to the left, mirrored.
  test_unit* enemy = make_ready(team::ENEMY_TEAM, 6101, kind::MONSTER, 5.0f);
  ASSERT_TRUE(use(enemy, skill::BLIZZARD, {user}));
  EXPECT_TRUE(obj->active_self());
  EXPECT_FLOAT_EQ(obj->transform().position().x, 4.0f);
  EXPECT_FLOAT_EQ(blizzard->model()->skeleton()->scale_x(), -1.0f);
}

TEST_F(skill_obj_mono_test, without_skill_events_the_effect_time_applies_and_completes_and_a_pause_stands_still) {
  rig(templates::SWORD_JUDGE, 5.0f, "");
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  const auto targets = make_monsters(1);
  ASSERT_TRUE(use(user, skill::SWORD_JUDGE, targets));
  frames(2);
  engine::game_object* obj = find("skill_SWORD_JUDGE");
  ASSERT_TRUE(obj);
  // On the target's feet (CENTER_BOTTOM of its body).
  EXPECT_FLOAT_EQ(obj->transform().position().x, targets[0]->center_x());
  EXPECT_FLOAT_EQ(obj->transform().position().y, targets[0]->bottom());
  auto* judge = obj->get_component<ns_skill_obj::skill_obj_mono>();
  const float before = judge->play_time();
  game_info_mgr::instance().set_is_pause(true);
  EXPECT_EQ(drops(targets[0], 180), 0);
  EXPECT_FLOAT_EQ(judge->play_time(), before);
  EXPECT_TRUE(obj->active_self());
  game_info_mgr::instance().set_is_pause(false);
  EXPECT_EQ(drops(targets[0], 130), 1);  // at 2 s, long before the animation's end
  EXPECT_FALSE(obj->active_self());
  EXPECT_TRUE(judge->did_complete());
}

TEST_F(skill_obj_mono_test, only_the_main_targets_object_shakes_the_camera) {
  engine::game_object* parent = engine::game_object::create("camera_parent");
  parent->set_tag(ns_camera::camera_mgr::CAMERA_PARENT_TAG);
  ns_camera::camera_mgr::instance().re_init();
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  const auto targets = make_monsters(2);
  auto data = std::make_shared<ns_skill_obj::skill_obj_data>(effect(skill::IRONBALL, user), user, targets,
                                                             target_type::ALL);
  const auto info = list_->get_skill_obj_info(skill::IRONBALL);
  for (int index : {1, 0}) {
    SCOPED_TRACE(index);
    engine::game_object* obj = engine::templates::instantiate(templates::path(templates::IRONBALL), nullptr);
    ASSERT_TRUE(obj);
    auto* ball = obj->get_component<ns_skill_obj::skill_obj_mono>();
    ASSERT_TRUE(ball->init(row(skill::IRONBALL), data, info, index));
    ball->reset();
    EXPECT_TRUE(ball->do_effect());
    EXPECT_LT(hp(targets[static_cast<std::size_t>(index)]), 100.0f);
    EXPECT_EQ(engine::tweener::instance().count(*parent) > 0, index == 0);
  }
}

TEST_F(skill_obj_mono_test, a_dragons_claw_lands_at_most_three_times_a_play) {
  rig(templates::DRAGONS_CLAW, 1.0f,
      R"({"name": "skill", "time": 0.1}, {"name": "skill", "time": 0.2}, {"name": "skill", "time": 0.3},
         {"name": "skill", "time": 0.4}, {"name": "skill", "time": 0.5})");
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  const auto targets = make_monsters(1);
  ASSERT_TRUE(use(user, skill::DRAGONS_CLAW, targets));
  EXPECT_EQ(drops(targets[0], 80), 3);
  ASSERT_EQ(list_->pool()->count(), 1);
  ASSERT_TRUE(use(user, skill::DRAGONS_CLAW, targets));
  EXPECT_EQ(drops(targets[0], 80), 3);
  auto* claw = find("skill_DRAGONS_CLAW")->get_component<ns_skill_obj::skill_obj_dragons_claw>();
  EXPECT_EQ(claw->count(), 3);
}

}  // namespace
