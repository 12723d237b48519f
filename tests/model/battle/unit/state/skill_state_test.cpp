// The skill states: a slot's cooldown end through USE_SKILL, the skill frame and the fire request
// to the skill object manager; the 2 s limit and the 1 s retry; a hero that fires at once; and the
// rush, flat move and tornado sweeps across the camera's view, step by step, with their turns,
// firings and end positions, also when cut short.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/unit/state/state_skill_flat_move.h"
#include "src/model/battle/unit/state/state_skill_rush.h"
#include "src/model/battle/unit/state/state_skill_tornado.h"
#include "src/model/battle/unit/state/state_use_skill.h"
#include "src/services/game/game_enum.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "tests/model/battle/unit/template_fixture.h"

namespace {

using skill = ns_skill::skill_enum::index;
using dir = ns_unit::unit_enum::dir;
using move_phase = ns_unit::state_skill_move_abstract::state;

constexpr float FULL_COOLTIME = 5.0f;

std::shared_ptr<ns_unit::unit_skill_data> slot_skill(skill in_skill) {
  auto data = std::make_shared<ns_unit::unit_skill_data>();
  data->set_index(in_skill);
  data->set_ratio(1.0f);
  data->set_probability(1.0f);
  data->set_cooltime(FULL_COOLTIME);
  data->set_target_type(ns_skill::skill_enum::target_type::ONE);
  return data;
}

// The stand-in skill object list: takes every request for a skill object.
struct skill_obj_listener {
  std::vector<std::shared_ptr<ns_skill_obj::skill_obj_data>> requests;
  void on_make(std::shared_ptr<ns_skill_obj::skill_obj_data> in_data) { requests.push_back(std::move(in_data)); }
};

// The registry's skill-use notices.
struct skill_use_listener {
  std::vector<int> slots;
  void on_use(ns_team::team_enum::team_type, ns_unit::unit_enum::unit_type, int, int in_slot) { slots.push_back(in_slot); }
};

// A kind that fires its skills without animation (as the hero does) or shows skill buttons.
class firing_unit : public test_unit {
 public:
  bool plays_skill = false;
  bool shows_ui = false;
  bool ani_skill() override { return plays_skill && test_unit::ani_skill(); }
  bool is_ingame_ui_enable() const override { return shows_ui; }
};

class skill_state_test : public template_fixture {
 protected:
  void SetUp() override {
    template_fixture::SetUp();
    ASSERT_TRUE(ns_skill::local_active_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_data::instance().load_data());
    ns_skill_obj::skill_obj_mgr::instance().reset();
    ns_skill_obj::skill_obj_mgr::instance().event_make.add(&requests_, &skill_obj_listener::on_make);
  }
  void TearDown() override {
    ns_skill_obj::skill_obj_mgr::instance().reset();
    ns_unit::unit_mgr::instance().event_skill_use.clear();
    ns_skill::local_data::instance().dispose();
    ns_skill::local_active_data::instance().dispose();
    ns_skill::local_passive_data::instance().dispose();
    ns_quest::quest_info_mgr::instance().init();
    template_fixture::TearDown();
  }

  // A battle with a camera 20 wide and 10 high centred on x 0, a monster to hit at x 3.
  void enter_with_camera() {
    enter_battle();
    engine::camera* cam = engine::camera::main();
    ASSERT_NE(cam, nullptr);
    cam->set_orthographic_size(5.0f);
    cam->set_aspect(2.0f);
    const auto view = ns_camera::camera_mgr::instance().camera_rect();
    ASSERT_TRUE(view);
    ASSERT_FLOAT_EQ(view->left(), -10.0f);
    ASSERT_FLOAT_EQ(view->right(), 10.0f);
    monster_ = make_from_template(team::ENEMY_TEAM, 7002, kind::MONSTER, "sample_monster", 3.0f, 2);
  }
  // The sample soldier with the fireball in slot 0, idling on its cooldowns.
  test_unit* make_caster(float in_x = 0.0f) {
    next_skills_ = {{0, slot_skill(skill::FIREBALL_TYPE1)}};
    test_unit* u = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero", in_x);
    u->reset_basic_state(state::IDLE_COOLTIME, false, false);
    EXPECT_TRUE(u->set_state_idle_cooltime());
    return u;
  }
  static float slot_wait(const ns_unit::unit* in_unit) { return in_unit->get_remain_cooltime(cool::SKILL_SLOT_0); }
  template <class State>
  static State* state_of(ns_unit::unit* in_unit, state in_type) {
    return dynamic_cast<State*>(in_unit->get_state(in_type).get());
  }

  skill_obj_listener requests_;
  test_unit* monster_ = nullptr;
};

TEST_F(skill_state_test, a_slot_cooldown_end_goes_through_the_skill_frame_to_the_fire_request) {
  enter_with_camera();
  test_unit* caster = make_caster();
  const float wait = slot_wait(caster);
  ASSERT_GT(wait, 0.0f);
  // The slot's cooldown runs out while idling: the skill starts, its animation plays.
  int frames_to_skill = 0;
  while (caster->current_state_type() != state::USE_SKILL && frames_to_skill < 100) {
    step({caster, monster_});
    ++frames_to_skill;
  }
  ASSERT_EQ(caster->current_state_type(), state::USE_SKILL);
  EXPECT_NEAR(frames_to_skill * DT, wait, DT);
  EXPECT_EQ(state_of<ns_unit::state_use_skill>(caster, state::USE_SKILL)->skill_slot(), 0);
  EXPECT_EQ(caster->select_skill_slot(), 0);
  EXPECT_TRUE(caster->is_skill_ani_ing());
  EXPECT_FALSE(caster->did_use_skill());
  EXPECT_TRUE(caster->is_exist_cooltime(cool::SKILL_ANI_END_FORCE));
  EXPECT_TRUE(requests_.requests.empty());

  // The skill frame, 0.5 s in, fires at the monster: one request for its object.
  step({caster, monster_}, 4);
  ASSERT_EQ(requests_.requests.size(), 1u);
  EXPECT_EQ(requests_.requests[0]->from(), caster);
  ASSERT_EQ(requests_.requests[0]->target_list().size(), 1u);
  EXPECT_EQ(requests_.requests[0]->target_list()[0].get(), monster_);
  EXPECT_EQ(requests_.requests[0]->skill_effect_data()->skill_index(), skill::FIREBALL_TYPE1);
  EXPECT_TRUE(caster->did_use_skill());
  EXPECT_EQ(caster->current_state_type(), state::USE_SKILL);

  // The animation's end returns it to idling and starts the slot's full cooldown.
  step({caster, monster_}, 4);
  EXPECT_EQ(caster->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_EQ(caster->select_skill_slot(), -1);
  EXPECT_FALSE(caster->is_exist_cooltime(cool::SKILL_ANI_END_FORCE));
  // Started as the animation ended, then advanced by at most one update of idling.
  EXPECT_LE(slot_wait(caster), caster->get_skill_cooltime(0));
  EXPECT_GE(slot_wait(caster), caster->get_skill_cooltime(0) - DT);
  EXPECT_EQ(requests_.requests.size(), 1u);
}

TEST_F(skill_state_test, a_skill_that_never_fires_leaves_after_two_seconds_of_cooldowns_and_retries_in_one) {
  enter_with_camera();
  engine::resources::add_text("rig/test_unit_long_skill",
                              R"({"animations": {"idle": {"length": 1.0}, "skill": {"length": 10.0}}})");
  next_skills_ = {{0, slot_skill(skill::FIREBALL_TYPE1)}};
  test_unit* caster = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f, "test_unit_long_skill");
  caster->reset_basic_state(state::IDLE_COOLTIME, false, false);
  ASSERT_TRUE(caster->set_state_idle_cooltime());
  caster->remove_skill_cooltime(0);
  ASSERT_TRUE(caster->set_state_skill(0));
  ASSERT_EQ(caster->current_state_type(), state::USE_SKILL);
  // While the battle holds the cooldowns, the limit does not run.
  for (int i = 0; i < 40; ++i) caster->update_brain(DT, false);
  EXPECT_EQ(caster->current_state_type(), state::USE_SKILL);
  step({caster}, 15);  // 1.875 s
  EXPECT_EQ(caster->current_state_type(), state::USE_SKILL);
  step({caster}, 1);
  EXPECT_EQ(caster->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_FALSE(caster->did_use_skill());
  EXPECT_FLOAT_EQ(slot_wait(caster), 1.0f);
  EXPECT_TRUE(requests_.requests.empty());
}

TEST_F(skill_state_test, a_unit_without_skill_animation_fires_on_entry_and_a_hero_counts_its_use) {
  enter_with_camera();
  skill_use_listener uses;
  ns_unit::unit_mgr::instance().event_skill_use.add(&uses, &skill_use_listener::on_use);
  // The quest chain waits for a skill use.
  ASSERT_TRUE(ns_quest::local_data::instance().load_data());  // the quests' goals
  ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(
      ns_quest::quest_info_mgr_saved_data{ns_quest::quest_enum::index::SKILL_USE, 0, true})));
  struct row {
    const char* name;
    kind unit_kind;
    bool plays_skill, shows_ui;
    std::size_t notices;
    int quest_count;
    state after;
  };
  const row rows[] = {
      {"a hero fires at once", kind::HERO, false, true, 0, 1, state::IDLE_COOLTIME},
      {"a soldier with buttons animates and tells the registry", kind::SOLDIER, true, true, 1, 1, state::USE_SKILL},
      {"a soldier without buttons tells nobody", kind::SOLDIER, true, false, 1, 1, state::USE_SKILL},
  };
  int id = 1;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const ns_unit::unit_template_data* layout = ns_unit::unit_template::find_sample(r.unit_kind, "sample_hero");
    ns_unit::unit_template::add<firing_unit>(*layout);
    auto* u = engine::templates::instantiate(ns_unit::unit_template::path(*layout))->get_component<firing_unit>();
    u->plays_skill = r.plays_skill;
    u->shows_ui = r.shows_ui;
    auto slot = slot_skill(skill::FIREBALL_TYPE1);
    slot->set_mp(1);  // a hero pays its mana as the skill starts
    u->skills = {{0, slot}};
    ASSERT_TRUE(u->init(std::make_shared<ns_unit::unit_make_data>(r.unit_kind, id++, 0, 1, 0, team::MY_TEAM,
                                                                  ns_unit::unit_enum::make_type::NORMAL, -1, 0.0f),
                        false));
    u->set_rect();
    battle_mgr::instance().dispatch_unit_add(u);
    ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
    ASSERT_TRUE(u->brain()->reset_mp(5));
    ASSERT_TRUE(u->brain()->reset_max_mp(5));
    u->reset_basic_state(state::IDLE_COOLTIME, false, false);
    ASSERT_TRUE(u->set_state_idle_cooltime());
    u->remove_skill_cooltime(0);
    const std::size_t before = requests_.requests.size();
    ASSERT_TRUE(u->set_state_skill(0));
    EXPECT_EQ(u->current_state_type(), r.after);
    EXPECT_EQ(uses.slots.size(), r.notices);
    EXPECT_EQ(ns_quest::quest_info_mgr::instance().current_count(), r.quest_count);
    if (r.after == state::IDLE_COOLTIME) {
      EXPECT_EQ(requests_.requests.size(), before + 1);
      EXPECT_FLOAT_EQ(slot_wait(u), u->get_skill_cooltime(0));
    }
  }
}

TEST_F(skill_state_test, the_rush_runs_out_of_view_three_times_and_ends_beyond_the_edge) {
  enter_with_camera();
  test_unit* u = make_caster();
  const float attack_wait = u->get_remain_cooltime(cool::ATTACK);
  u->set_reserved_select_skill_slot(0);
  ASSERT_TRUE(u->set_state(state::SKILL_RUSH, state::NONE));
  auto* rush = state_of<ns_unit::state_skill_rush>(u, state::SKILL_RUSH);
  EXPECT_EQ(u->reserved_select_skill_slot(), -1);
  EXPECT_EQ(rush->skill_slot(), 0);
  EXPECT_FALSE(u->is_exist_cooltime(cool::SKILL_SLOT_0));
  // The unit is 1 wide: it turns once wholly outside the 20-wide view.
  EXPECT_FLOAT_EQ(rush->left_x(), -10.5f);
  EXPECT_FLOAT_EQ(rush->right_x(), 10.5f);
  EXPECT_EQ(u->model()->current_ani_name(), "skill_loop");

  // 10 per second at 0.125 s a step: 1.25 a step, turning past each bound.
  float x = 0.0f;
  dir heading = dir::RIGHT;
  int turns = 0;
  std::vector<float> fired_at;
  for (int i = 0; i < 60 && u->current_state_type() == state::SKILL_RUSH && rush->move_state() == move_phase::ATTACK_MOVE;
       ++i) {
    step({u, monster_});
    x += heading == dir::RIGHT ? 1.25f : -1.25f;
    if (heading == dir::RIGHT ? x >= 10.5f : x <= -10.5f) {
      heading = heading == dir::RIGHT ? dir::LEFT : dir::RIGHT;
      ++turns;
      fired_at.push_back(x);
    }
    ASSERT_NEAR(u->x(), x, 1e-4f) << "step " << i;
    ASSERT_EQ(u->target_dir(), heading) << "step " << i;
    ASSERT_EQ(rush->dir_change_count(), turns);
    ASSERT_EQ(requests_.requests.size(), fired_at.size());
  }
  EXPECT_EQ(fired_at, (std::vector<float>{11.25f, -11.25f, 11.25f}));
  EXPECT_EQ(rush->move_state(), move_phase::HOME_MOVE);
  // No cooldown advanced meanwhile.
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::ATTACK), attack_wait);
  // The next update ends it where the last turn happened, outside the view, on its full cooldown.
  step({u, monster_});
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_NEAR(u->x(), 11.25f, 1e-4f);
  EXPECT_FLOAT_EQ(slot_wait(u), u->get_skill_cooltime(0));
}

// A view from 0 to 20, a unit 2 wide (bounds -1 and 21) and a step of exactly 1 an update from
// the view's centre: every turn comes on the update that reaches its bound, whichever way the
// unit starts, and the sweep ends at the third.
TEST_F(skill_state_test, the_rush_turns_on_the_update_that_reaches_each_bound) {
  struct turn {
    int updates;  // since the entry or the turn before
    float x;
  };
  struct row {
    dir facing;
    std::vector<turn> turns;
  };
  const row rows[] = {
      {dir::RIGHT, {{11, 21.0f}, {22, -1.0f}, {22, 21.0f}}},
      {dir::LEFT, {{11, -1.0f}, {22, 21.0f}, {22, -1.0f}}},
  };
  enter_with_camera();
  engine::transform& eye = engine::camera::main()->transform();
  eye.set_local_position({10.0f, eye.local_position().y, eye.local_position().z});
  constexpr float ELAPSED = 0.1f;  // 10 per second: a step of 1
  for (const row& r : rows) {
    SCOPED_TRACE(r.facing == dir::RIGHT ? "facing right" : "facing left");
    test_unit* u = make_caster(10.0f);
    const ns_rect::rect_center body(0.0f, 1.0f, 2.0f, 2.0f);
    u->data()->set_rect(body);
    u->data()->set_rect_flip(body);
    u->set_dir(r.facing, true);
    u->set_reserved_select_skill_slot(0);
    const std::size_t fired_before = requests_.requests.size();
    ASSERT_TRUE(u->set_state(state::SKILL_RUSH, state::NONE));
    auto* rush = state_of<ns_unit::state_skill_rush>(u, state::SKILL_RUSH);
    ASSERT_FLOAT_EQ(rush->left_x(), -1.0f);
    ASSERT_FLOAT_EQ(rush->right_x(), 21.0f);
    ASSERT_EQ(rush->dir(), r.facing);
    std::vector<turn> turns;
    int since = 0;
    for (int i = 0; i < 100 && rush->move_state() == move_phase::ATTACK_MOVE; ++i) {
      const int before = rush->dir_change_count();
      u->update_brain(ELAPSED, true);
      frames(1, ELAPSED);
      ++since;
      if (rush->dir_change_count() != before) {
        turns.push_back({since, u->x()});
        since = 0;
      }
    }
    ASSERT_EQ(turns.size(), r.turns.size());
    for (std::size_t t = 0; t < turns.size(); ++t) {
      EXPECT_EQ(turns[t].updates, r.turns[t].updates) << "turn " << t + 1;
      EXPECT_FLOAT_EQ(turns[t].x, r.turns[t].x) << "turn " << t + 1;
    }
    EXPECT_EQ(requests_.requests.size(), fired_before + 3);
    u->update_brain(ELAPSED, true);
    EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
    EXPECT_FLOAT_EQ(u->x(), r.turns.back().x);
    u->game_obj().destroy();
    frames(1, ELAPSED);
  }
}

TEST_F(skill_state_test, the_flat_move_fires_once_at_the_far_bound_and_lists_what_it_passes_over) {
  enter_with_camera();
  test_unit* u = make_caster();
  auto over = ns_unit::state_skill_flat_move::get_flat_target(u);
  ASSERT_TRUE(over);
  EXPECT_TRUE(over->empty());
  u->set_x(3.0f);
  over = ns_unit::state_skill_flat_move::get_flat_target(u);
  ASSERT_EQ(over->size(), 1u);
  EXPECT_EQ((*over)[0], monster_);
  u->set_x(0.0f);

  u->set_reserved_select_skill_slot(0);
  ASSERT_TRUE(u->set_state(state::SKILL_FLAT_MOVE, state::NONE));
  auto* flat = state_of<ns_unit::state_skill_flat_move>(u, state::SKILL_FLAT_MOVE);
  step({u, monster_}, 9);  // 11.25: past the right bound
  EXPECT_EQ(flat->dir_change_count(), 1);
  EXPECT_EQ(flat->move_state(), move_phase::HOME_MOVE);
  EXPECT_EQ(requests_.requests.size(), 0u);  // its targets were never refreshed: nothing to hit
  step({u, monster_});
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_NEAR(u->x(), 11.25f, 1e-4f);
}

TEST_F(skill_state_test, the_tornado_dives_to_the_bottom_row_turns_twice_and_flies_home) {
  enter_with_camera();
  test_unit* u = make_caster(2.0f);
  u->set_y(-1.5f);
  u->set_reserved_select_skill_slot(0);
  ASSERT_TRUE(u->set_state(state::SKILL_TORNADO, state::NONE));
  auto* tornado = state_of<ns_unit::state_skill_tornado>(u, state::SKILL_TORNADO);
  const float bottom = game_enum::UNIT_POS_Y_BTM();
  // Out to 10.5 at 10 per second while sinking to the bottom row on arrival.
  EXPECT_NEAR(tornado->vel_y(), (bottom + 1.5f) / 0.85f, 1e-4f);
  int i = 0;
  for (; i < 40 && tornado->dir_change_count() == 0; ++i) step({u, monster_});
  EXPECT_EQ(i, 7);  // 2 + 7 x 1.25 = 10.75
  EXPECT_NEAR(u->x(), 10.75f, 1e-4f);
  EXPECT_NEAR(u->y(), -1.5f + tornado->vel_y() * 0.0f + (bottom + 1.5f) / 0.85f * 0.875f, 1e-3f);
  EXPECT_EQ(requests_.requests.size(), 1u);
  for (; i < 80 && tornado->dir_change_count() == 1; ++i) step({u, monster_});
  EXPECT_EQ(tornado->dir_change_count(), 2);
  EXPECT_LE(u->x(), -10.5f);
  EXPECT_EQ(requests_.requests.size(), 2u);
  EXPECT_EQ(tornado->move_state(), move_phase::HOME_MOVE);
  EXPECT_EQ(u->target_dir(), dir::RIGHT);
  // Home: back at its start, exactly.
  for (; i < 120 && u->current_state_type() == state::SKILL_TORNADO; ++i) step({u, monster_});
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_FLOAT_EQ(u->x(), 2.0f);
  EXPECT_FLOAT_EQ(u->y(), -1.5f);
  EXPECT_FLOAT_EQ(u->z(), -1.5f);
  EXPECT_FLOAT_EQ(slot_wait(u), u->get_skill_cooltime(0));
}

TEST_F(skill_state_test, a_sweep_cut_short_puts_the_unit_back_at_its_start_on_its_full_cooldown) {
  enter_with_camera();
  for (state sweep : {state::SKILL_RUSH, state::SKILL_FLAT_MOVE, state::SKILL_TORNADO}) {
    SCOPED_TRACE(static_cast<int>(sweep));
    test_unit* u = make_caster(1.0f);
    u->set_y(-2.0f);
    u->set_reserved_select_skill_slot(0);
    ASSERT_TRUE(u->set_state(sweep, state::NONE));
    EXPECT_EQ(u->reserved_select_skill_slot(), -1);
    step({u, monster_}, 3);
    EXPECT_NE(u->x(), 1.0f);
    ASSERT_TRUE(u->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
    EXPECT_EQ(u->current_state_type(), state::DEAD);
    EXPECT_FLOAT_EQ(u->x(), 1.0f);
    EXPECT_FLOAT_EQ(u->y(), -2.0f);
    u->game_obj().destroy();
  }
}

TEST_F(skill_state_test, a_sweep_without_a_camera_keeps_the_unit_where_it_is_and_ends) {
  enter_battle();
  ASSERT_NE(engine::camera::main(), nullptr);
  engine::camera::main()->game_obj().set_tag("Untagged");
  ASSERT_FALSE(ns_camera::camera_mgr::instance().camera_rect());
  test_unit* u = make_caster(4.0f);
  u->set_reserved_select_skill_slot(0);
  ASSERT_TRUE(u->set_state(state::SKILL_RUSH, state::NONE));
  EXPECT_EQ(u->reserved_select_skill_slot(), 0);
  step({u});
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_FLOAT_EQ(u->x(), 4.0f);
}

TEST_F(skill_state_test, without_a_camera_the_tornado_turns_where_it_stands_and_ends_at_its_start) {
  enter_battle();
  engine::camera::main()->game_obj().set_tag("Untagged");
  monster_ = make_from_template(team::ENEMY_TEAM, 7002, kind::MONSTER, "sample_monster", 3.0f, 2);
  test_unit* u = make_caster(2.0f);
  u->set_y(-1.5f);
  u->set_reserved_select_skill_slot(0);
  ASSERT_TRUE(u->set_state(state::SKILL_TORNADO, state::NONE));
  auto* tornado = state_of<ns_unit::state_skill_tornado>(u, state::SKILL_TORNADO);
  EXPECT_FLOAT_EQ(tornado->left_x(), 2.0f);
  EXPECT_FLOAT_EQ(tornado->right_x(), 2.0f);
  // One step out and the first turn; one step back and the second, already home.
  step({u, monster_});
  EXPECT_EQ(tornado->dir_change_count(), 1);
  step({u, monster_});
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_EQ(requests_.requests.size(), 2u);
  EXPECT_FLOAT_EQ(u->x(), 2.0f);
  EXPECT_FLOAT_EQ(u->y(), -1.5f);
}

}  // namespace
