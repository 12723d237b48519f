// The scene's skill object list as the game runs it: uses announced by the manager, skills
// without object applied at once, timed objects played, pooled and replayed, per-target animated
// objects made five a frame from their templates, and a use whose object cannot be made applying
// its effect once.
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/skill_obj/skill_obj_normal.h"
#include "src/model/battle/objects/skill_obj/skill_obj_templates.h"
#include "tests/model/battle/objects/skill_obj/skill_obj_fixture.h"

namespace {

using target_type = ns_skill::skill_enum::target_type;

class skill_obj_list_test : public skill_obj_fixture {
 protected:
  test_unit* hero() { return make_ready(team::MY_TEAM, 1, kind::HERO); }
  bool use(ns_unit::unit* in_user, skill in_skill, const std::vector<ns_unit::unit*>& in_targets,
           float in_ratio = 3.0f) {
    return mgr().make_skill(in_user, in_targets, false, effect(in_skill, in_user, in_ratio), target_type::ALL);
  }
  int objects(const std::string& in_name, bool in_active_only = true) {
    int n = 0;
    for (engine::game_object* obj : app_->roots()) {
      if (obj->alive() && obj->name() == in_name && (!in_active_only || obj->active_self())) ++n;
    }
    return n;
  }
  // Seconds of game time in frames of 1/60 s.
  void seconds(float in_seconds) { frames(static_cast<int>(in_seconds * 60.0f + 0.5f)); }
};

TEST_F(skill_obj_list_test, a_units_slot_skill_reaches_its_target_through_the_scenes_list) {
  auto slot = std::make_shared<ns_unit::unit_skill_data>();
  slot->set_index(skill::FIREBALL_TYPE1);
  slot->set_ratio(1.0f);
  slot->set_probability(1.0f);
  slot->set_cooltime(5.0f);
  slot->set_target_type(target_type::ONE);
  next_skills_ = {{0, slot}};
  test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
  user->remove_skill_cooltime(0);
  const auto targets = make_monsters(1);
  ASSERT_TRUE(user->refresh_target_unit_skill(0));
  ASSERT_TRUE(user->use_skill(0));
  EXPECT_EQ(list_->factory()->normal_item_count(), 1);
  seconds(0.5f);
  EXPECT_EQ(hurt_count(targets), 1);
  // Only the scene's one list serves the use.
  EXPECT_EQ(mgr().event_make.count(), 1);
}

TEST_F(skill_obj_list_test, a_skill_without_object_applies_at_once_even_with_a_presentation_row) {
  test_unit* user = hero();
  const lib_infinity_number::infinity_number blow(50);
  ASSERT_TRUE(user->sub_hp(&blow));
  ASSERT_TRUE(list_->get_skill_obj_info(skill::HEAL_PRING));
  ASSERT_TRUE(use(user, skill::HEAL_PRING, {user}, 0.5f));
  EXPECT_FLOAT_EQ(hp(user), 100.0f);
  EXPECT_EQ(list_->factory()->normal_item_count(), 0);
  EXPECT_EQ(list_->pool()->count(), 0);
}

TEST_F(skill_obj_list_test, a_timed_object_lands_at_its_effect_time_completes_and_is_replayed_from_the_pool) {
  test_unit* user = hero();
  const auto targets = make_monsters(3);
  const float area_left = targets[0]->left() - 1.0f;
  const float area_right = targets[2]->right() + 1.0f;
  ASSERT_TRUE(use(user, skill::FIREBALL_TYPE1, targets));
  ASSERT_EQ(list_->factory()->normal_item_count(), 1);
  seconds(0.25f);
  EXPECT_EQ(hurt_count(targets), 0);
  int waited = 0;
  while (hurt_count(targets) == 0 && waited++ < 10) frames(1);
  EXPECT_LE(waited, 4);  // at 0.3 s
  EXPECT_EQ(hurt_count(targets), 1);  // the rest on the next frame
  frames(1);
  EXPECT_EQ(hurt_count(targets), 3);
  seconds(0.7f);
  EXPECT_EQ(visuals_.items.size(), 20u);  // the row's count, spread 0.05 s apart
  for (const visual& v : visuals_.items) {
    EXPECT_EQ(v.type, fx::BOMB1);
    EXPECT_GE(v.x, area_left);
    EXPECT_LE(v.x, area_right);
  }

  // A second use while the first plays makes a second object.
  ASSERT_TRUE(use(user, skill::FIREBALL_TYPE1, targets));
  EXPECT_EQ(list_->factory()->normal_item_count(), 2);
  seconds(4.2f);  // the first is done at 5 s, the second, 1 s younger, plays on
  EXPECT_EQ(list_->pool()->count(), 1);
  seconds(1.0f);
  ASSERT_EQ(list_->pool()->count(), 2);
  auto* last = list_->pool()->get_item(1);
  ASSERT_TRUE(use(user, skill::FIREBALL_TYPE1, targets));
  EXPECT_EQ(list_->factory()->normal_item_count(), 2);
  ASSERT_EQ(list_->pool()->count(), 1);
  EXPECT_NE(list_->pool()->get_item(0), last);
  EXPECT_TRUE(static_cast<ns_skill_obj::skill_obj_normal*>(dynamic_cast<ns_skill_obj::skill_obj_normal*>(last))
                  ->get_skill_obj_data());
}

TEST_F(skill_obj_list_test, twelve_targets_of_a_per_target_object_get_theirs_five_a_frame_and_pool_them) {
  test_unit* user = hero();
  const auto targets = make_monsters(12);
  const std::string name = "skill_SWORD_JUDGE";
  ASSERT_TRUE(use(user, skill::SWORD_JUDGE, targets));
  std::vector<int> made;
  for (int i = 0; i < 5; ++i) {
    made.push_back(objects(name));
    frames(1);
  }
  // The template's first load comes a frame after its request, together with the five objects
  // due then; later ones come at once: 0, then 1 + 5, 5 and 1 more.
  EXPECT_EQ(made, (std::vector<int>{0, 6, 11, 12, 12}));
  // The built-in rig's "skill" event lands each target's share at 0.5 s; the animation's end
  // completes the objects.
  seconds(1.2f);
  EXPECT_EQ(hurt_count(targets), 12);
  EXPECT_EQ(objects(name), 0);
  EXPECT_EQ(list_->pool()->count(), 12);

  // A second use replays the pooled objects.
  ASSERT_TRUE(use(user, skill::SWORD_JUDGE, targets));
  frames(4);
  EXPECT_EQ(objects(name), 12);
  EXPECT_EQ(objects(name, false), 12);
  EXPECT_EQ(list_->pool()->count(), 0);
}

TEST_F(skill_obj_list_test, a_use_whose_object_cannot_be_made_applies_its_effect_once) {
  test_unit* user = hero();
  // No presentation row: the whole use at once.
  auto targets = make_monsters(3);
  ASSERT_FALSE(list_->get_skill_obj_info(skill::UNIQUE_SOLDIER_JOY));
  ASSERT_TRUE(use(user, skill::UNIQUE_SOLDIER_JOY, targets));
  frames(1);
  EXPECT_EQ(hurt_count(targets), 3);
  const float after_one = hp(targets[0]);
  seconds(2.0f);
  EXPECT_FLOAT_EQ(hp(targets[0]), after_one);

  // A per-target object whose template is gone: each target's share once, as its object was due.
  ASSERT_TRUE(engine::templates::remove(ns_skill_obj::skill_obj_templates::path(ns_skill_obj::skill_obj_templates::IRONBALL)));
  const auto more = make_monsters(7, 6101);
  ASSERT_TRUE(use(user, skill::IRONBALL, more));
  EXPECT_EQ(hurt_count(more), 0);  // the load ends a frame later without template
  frames(1);
  EXPECT_EQ(hurt_count(more), 1);
  frames(1);
  EXPECT_EQ(hurt_count(more), 6);
  frames(1);
  EXPECT_EQ(hurt_count(more), 7);
  const float first = hp(more[0]);
  seconds(3.0f);
  EXPECT_FLOAT_EQ(hp(more[0]), first);
  EXPECT_EQ(objects("skill_IRONBALL", false), 0);

  // A presentation row whose effect time is 0 makes no object.
  const ns_skill_obj::skill_obj_info instant(skill::FIREBALL_TYPE1, ns_skill_obj::skill_obj_info::obj_type::RIG, 2,
                                             0.0f, 1.0f, 0.05f, 20, 0.0f, 0.0f);
  auto data = std::make_shared<ns_skill_obj::skill_obj_data>(effect(skill::FIREBALL_TYPE1, user), user, targets,
                                                             target_type::ALL);
  EXPECT_FALSE(list_->factory()->make(row(skill::FIREBALL_TYPE1), data,
                                      std::make_shared<const ns_skill_obj::skill_obj_info>(instant), -1));
}

}  // namespace

namespace {

// Units and the scene going away while objects, loads and spread hits are under way.
TEST_F(skill_obj_list_test, users_targets_and_the_scene_may_go_at_any_moment) {
  for (int cut = 0; cut < 8; ++cut) {
    SCOPED_TRACE(cut);
    enter_battle(cut % 2 == 0 ? ns_scene::scene_enum::index::DUNGEON_GATE : ns_scene::scene_enum::index::GAME);
    list_ = app_->find("skill_obj_list")->get_component<ns_skill_obj::skill_obj_list>();
    test_unit* user = make_ready(team::MY_TEAM, 1, kind::HERO);
    auto targets = make_monsters(7);
    ASSERT_TRUE(use(user, skill::DRAGONS_CLAW, targets));
    ASSERT_TRUE(use(user, skill::FIREBALL_TYPE1, targets));
    ASSERT_TRUE(use(user, skill::BLIZZARD, targets));
    frames(cut);
    if (cut % 2 == 0) user->game_obj().destroy();
    for (std::size_t i = static_cast<std::size_t>(cut % 3); i < targets.size(); i += 3) targets[i]->game_obj().destroy();
    frames(2);
    if (cut >= 4) {
      // The scene changes under the pending work.
      ASSERT_TRUE(scenes().change_scene(ns_scene::scene_enum::index::DUNGEON_DWARF, false, false, false, false));
    }
    frames(400);
  }
}

}  // namespace
