// The main stage's scenery as the GAME scene runs it: the first chapter's layers, a chapter change
// crossed on the camera's events, a chapter that never arrives, the floating-origin shift of every
// layer, and the decorations (roaming voruns, lights, particles, fish).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/box_collider_2d.h"
#include "engine/render/light.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/state_chapter_load.h"
#include "src/model/battle/scene_ingame/camera_move.h"
#include "src/model/battle/scene_ingame/fish.h"
#include "src/model/battle/scene_ingame/light_ani.h"
#include "src/model/battle/scene_ingame/scroll_obj_sprite.h"
#include "src/model/battle/scene_ingame/scroll_layout.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/model/battle/vorun_roam/vorun_roam_as.h"
#include "src/model/battle/vorun_roam/vorun_roam_dekoo.h"
#include "src/model/battle/vorun_roam/vorun_roam_slime.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/battle_camera.h"
#include "tests/model/battle/headless_battle.h"
#include "tests/model/battle/main_stage_fixture.h"

namespace {

using hb = tw_battle::headless_battle;
using state = ns_scene_game::enums::state_type;
using ns_scene_ingame::chapter;
using ns_scene_ingame::scroll_obj_list;

class background_test : public tw_battle::main_stage_fixture {
 protected:
  ns_scene_game::background* bg() const { return battle_->scene()->get_background(); }
  static float camera_x() { return ns_camera::camera_mgr::instance().camera_local_x(); }
  static std::string name_of(const chapter* in_chapter) { return in_chapter ? in_chapter->game_obj().name() : ""; }
  // Steps until the state is in_state, recording every state met on the way.
  bool run_to(state in_state, int in_frames, std::vector<state>* out_seen = nullptr) {
    return battle_->run_until(
        [&] {
          const state now = battle_->state();
          if (out_seen && (out_seen->empty() || out_seen->back() != now)) out_seen->push_back(now);
          return now == in_state;
        },
        in_frames);
  }
};

// SETTING moves on at once to making the wave, which may reach READY within the same frame.
bool is_making_the_wave(state in_state) {
  return in_state == state::MAKE_ENEMY_TEAM || in_state == state::MAKE_MY_TEAM || in_state == state::MAKE_ETC ||
         in_state == state::READY;
}

// Hears the camera's two events for its lifetime.
struct camera_events {
  int half = 0;
  int arrived = 0;
  std::vector<bool> pass_notices;  // the notice of stages passed at once: shown or hidden
  camera_events() {
    game_event_mgr::instance().event_camera_half_arrived.add(this, &camera_events::onHalf);
    game_event_mgr::instance().event_camera_arrived.add(this, &camera_events::onArrived);
    game_event_mgr::instance().event_stage_pass_notice_visible.add(this, &camera_events::onPassNotice);
  }
  ~camera_events() {
    game_event_mgr::instance().event_camera_half_arrived.remove(this, &camera_events::onHalf);
    game_event_mgr::instance().event_camera_arrived.remove(this, &camera_events::onArrived);
    game_event_mgr::instance().event_stage_pass_notice_visible.remove(this, &camera_events::onPassNotice);
  }
  void onHalf() { ++half; }
  void onArrived() { ++arrived; }
  void onPassNotice(bool in_is_visible) { pass_notices.push_back(in_is_visible); }
};

TEST_F(background_test, the_first_chapter_covers_the_view_its_sky_drifts_on_screen_and_its_ground_stays_in_the_world) {
  hb& battle = start(7);
  ASSERT_TRUE(run_to(state::BATTLE, 300));
  chapter* c = bg()->chapter_current();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(name_of(c), "chapter_slime");
  EXPECT_EQ(bg()->chapter_next(), nullptr);
  ASSERT_NE(c->game_obj_light(), nullptr);
  EXPECT_TRUE(c->game_obj_light()->active_self());
  const auto& view = ns_camera::camera_mgr::instance();
  for (scroll_obj_list* layer : c->layers()) {
    EXPECT_FALSE(layer->items().empty()) << layer->game_obj().name();
    EXPECT_LE(layer->left(), view.camera_right()) << layer->game_obj().name();
  }
  // The chapter (what both its sky and ground cover) spans the view.
  EXPECT_LE(c->left(), view.camera_left() + 0.01f);
  EXPECT_GE(c->right(), view.camera_right());
  // Every strip is hidden outside a chapter change.
  for (auto* strip : {bg()->buffer(), bg()->buffer_vorun_enter(), bg()->buffer_vorun_exit()}) {
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->game_obj().active_self());
  }

  // One unscaled second: the sky keeps its place on screen less 0.2 of drift; the ground keeps
  // its place in the world.
  scroll_obj_list* sky = c->bg();
  scroll_obj_list* ground = c->field();
  ASSERT_TRUE(sky && ground);
  auto snapshot = [](scroll_obj_list* in_layer) {
    std::map<const void*, float> out;
    for (auto* p : in_layer->items()) out[p] = p->x();
    return out;
  };
  const float cam_before = camera_x();
  const auto sky_before = snapshot(sky);
  const auto ground_before = snapshot(ground);
  for (int i = 0; i < 30; ++i) battle.step();
  const float moved = camera_x() - cam_before;
  int unmoved = 0;
  for (auto* p : sky->items()) {
    const float d = p->x() - sky_before.at(p);
    if (std::abs(d - (moved - 0.2f)) < 1e-3f) ++unmoved;
  }
  EXPECT_GE(unmoved, static_cast<int>(sky->items().size()) - 1);
  for (auto* p : ground->items()) {
    if (p->right() >= view.camera_left()) {
      EXPECT_FLOAT_EQ(p->x(), ground_before.at(p));
    }
  }
}

TEST_F(background_test, a_new_chapter_is_loaded_laid_over_the_strip_and_taken_over_when_the_camera_arrives) {
  hb& battle = start(11);
  ASSERT_TRUE(run_to(state::BATTLE, 300));
  engine::ref<chapter> old_chapter(bg()->chapter_current());
  camera_events heard;
  // The campaign moves on to chapter 2 at the end of this fight.
  ns_stage::stage_info_mgr::instance().set_current_chapter(2);
  std::vector<state> seen;
  ASSERT_TRUE(run_to(state::CHAPTER_CHANGE, 30 * 600, &seen));
  EXPECT_EQ(seen.size() >= 2 ? seen[seen.size() - 2] : state::NONE, state::CHAPTER_LOAD);

  // Laid out: the ordinary strip shown after the view, the night-cat chapter over its last piece,
  // both chapters frozen, the camera gliding to the centre the layout names.
  ns_scene_game::background* b = bg();
  chapter* next = b->chapter_next();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(name_of(next), "chapter_night_cat");
  ASSERT_EQ(b->current_buffer(), b->buffer());
  EXPECT_TRUE(b->buffer()->game_obj().active_self());
  const float strip_left = b->buffer()->left();
  EXPECT_NEAR(strip_left, ns_camera::camera_mgr::instance().camera_right(), 0.5f);
  EXPECT_FLOAT_EQ(b->buffer_bridge_right_width(), 6.0f);
  EXPECT_NEAR(b->chapter_next_left(), strip_left + 26.0f - 6.0f - 0.05f, 1e-3f);
  EXPECT_TRUE(next->bg()->is_move_pause());
  EXPECT_TRUE(old_chapter->bg()->is_move_pause());
  const float target = battle.scene()->camera_mover()->target_pos_x();
  EXPECT_NEAR(target,
              ns_scene_ingame::scroll_layout::camera_target_x(ns_camera::camera_mgr::instance().camera_width(),
                                                              b->chapter_next_left(), 6.0f),
              1e-3f);
  EXPECT_FALSE(next->game_obj_light()->active_self());

  // Half way the lights switch and the new chapter's layers run world-fixed.
  ASSERT_TRUE(battle.run_until([&] { return heard.half > 0; }, 30 * 60));
  EXPECT_TRUE(b->did_transition());
  EXPECT_TRUE(next->game_obj_light()->active_self());
  EXPECT_FALSE(old_chapter->game_obj_light()->active_self());
  EXPECT_FALSE(next->bg()->is_move_along_camera());
  EXPECT_FALSE(next->bg()->is_move_pause());

  // On arrival the loop goes on through SETTING (which moves on to making the wave in the same
  // frame) with the new chapter alone, and the notice of stages passed is hidden.
  EXPECT_TRUE(heard.pass_notices.empty());
  ASSERT_TRUE(battle.run_until([&] { return battle.state() != state::CHAPTER_CHANGE; }, 30 * 60));
  EXPECT_TRUE(is_making_the_wave(battle.state()));
  EXPECT_EQ(heard.arrived, 1);
  EXPECT_EQ(heard.pass_notices, std::vector<bool>{false});
  EXPECT_EQ(b->chapter_current(), next);
  EXPECT_EQ(b->chapter_next(), nullptr);
  EXPECT_FALSE(old_chapter);
  EXPECT_FALSE(b->buffer()->game_obj().active_self());
  EXPECT_EQ(b->current_buffer(), nullptr);
  EXPECT_NEAR(camera_x(), target, 1e-3f);
  // Its moon, placed for this view, hangs inside it 2 units left of the chapter's right edge.
  ASSERT_EQ(next->followers().size(), 1u);
  const float moon_x = next->followers().front()->pos_x();
  EXPECT_GT(moon_x, ns_camera::camera_mgr::instance().camera_left());
  EXPECT_LT(moon_x, ns_camera::camera_mgr::instance().camera_right());
  EXPECT_TRUE(next->bg()->is_move_along_camera());
  EXPECT_FALSE(next->bg()->is_move_pause());
  // The new chapter covers the view, and the campaign fights on.
  EXPECT_LE(next->left(), ns_camera::camera_mgr::instance().camera_left() + 0.01f);
  ASSERT_TRUE(run_to(state::BATTLE, 30 * 60));
}

TEST_F(background_test, a_chapter_that_never_arrives_is_given_up_after_ten_unscaled_seconds) {
  hb& battle = start(5);
  ASSERT_TRUE(run_to(state::BATTLE, 300));
  chapter* current = bg()->chapter_current();
  // A template without a chapter on it: its load completes but nothing is placed.
  engine::templates::add(lang_mgr::fill_placeholder(ns_scene_game::background::PATH_FORMAT, 0, "chapter_night_cat"),
                         [](engine::game_object&) {});
  ns_stage::stage_info_mgr::instance().set_current_chapter(2);
  ASSERT_TRUE(run_to(state::CHAPTER_LOAD, 30 * 600));
  const double entered = app_->unscaled_time();
  ASSERT_TRUE(battle.run_until([&] { return battle.state() != state::CHAPTER_LOAD; }, 30 * 12));
  EXPECT_NEAR(app_->unscaled_time() - entered, ns_scene_game::state_chapter_load::LOAD_TIME_OUT, 0.1);
  EXPECT_EQ(battle.state(), state::CHAPTER_CHANGE);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() != state::CHAPTER_CHANGE; }, 30 * 5));
  EXPECT_TRUE(is_making_the_wave(battle.state()));
  EXPECT_EQ(bg()->chapter_current(), current);
  EXPECT_EQ(bg()->chapter_next(), nullptr);
  EXPECT_FALSE(current->bg()->is_move_pause());
  ASSERT_TRUE(run_to(state::BATTLE, 30 * 60));
  // A load given up places nothing when it completes late.
  ASSERT_TRUE(bg()->load_chapter(3, false, false, false));
  bg()->give_up_loading();
  for (int i = 0; i < 3; ++i) battle.step();
  EXPECT_EQ(bg()->chapter_next(), nullptr);
  ASSERT_TRUE(bg()->load_chapter(3, false, false, false));
  for (int i = 0; i < 3; ++i) battle.step();
  EXPECT_EQ(name_of(bg()->chapter_next()), "chapter_demon");
}

TEST_F(background_test, leaving_for_another_scene_walks_over_the_vorun_enter_strip_into_the_neutral_scenery) {
  hb& battle = start(17);
  ASSERT_TRUE(run_to(state::BATTLE, 300));
  camera_events heard;
  battle.scene()->controller_concrete()->onSceneChange(ns_scene::scene_enum::index::DUNGEON_GATE);
  ASSERT_TRUE(run_to(state::CHAPTER_CHANGE, 30 * 60));
  EXPECT_EQ(name_of(bg()->chapter_next()), "vorun_normal");
  EXPECT_EQ(bg()->current_buffer(), bg()->buffer_vorun_enter());
  EXPECT_TRUE(bg()->buffer_vorun_enter()->game_obj().active_self());
  // The camera's arrival hands over to the scene change, with no half-way switch.
  ASSERT_TRUE(run_to(state::SCENE_CHANGE, 30 * 60));
  EXPECT_EQ(heard.arrived, 1);
  EXPECT_FALSE(bg()->did_transition());
  EXPECT_EQ(name_of(bg()->chapter_current()), "vorun_normal");
}

TEST_F(background_test, a_vorun_fight_enters_over_the_enter_strip_and_leaves_over_the_exit_strip_from_its_right_edge) {
  start(19);
  ASSERT_TRUE(run_to(state::BATTLE, 300));
  auto& place = ns_stage::stage_info_mgr::instance();
  // The wave being fought is wave 9 of stage 100: the next one is the vorun fight.
  game_info_mgr::instance().set_boss_battle_type(game_enum::boss_battle_type::AUTO);
  place.set_current_stage(100);
  place.set_current_wave(9);
  ASSERT_TRUE(run_to(state::CHAPTER_CHANGE, 30 * 600));
  ASSERT_TRUE(place.is_current_vorun_battle());
  EXPECT_EQ(name_of(bg()->chapter_next()), "vorun_normal");
  EXPECT_EQ(bg()->current_buffer(), bg()->buffer_vorun_enter());
  ASSERT_TRUE(run_to(state::BATTLE_BOSS, 30 * 120));
  chapter* fight = bg()->chapter_current();
  ASSERT_NE(fight, nullptr);
  EXPECT_TRUE(fight->is_vorun());
  // The vorun fight is lost: the way back starts at the vorun scenery's right edge.
  ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(ns_team::team_enum::team_type::MY_TEAM);
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(hero->dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL));
  ASSERT_TRUE(run_to(state::CHAPTER_CHANGE, 30 * 120));
  ASSERT_TRUE(place.is_prev_vorun_battle());
  EXPECT_EQ(bg()->current_buffer(), bg()->buffer_vorun_exit());
  EXPECT_NEAR(bg()->buffer_vorun_exit()->left(), fight->right(), 1e-3f);
  EXPECT_EQ(name_of(bg()->chapter_next()), "chapter_slime");
}

// Records every layer's pieces when the camera is shifted back and compares them once the layers
// have heard the world's shift (this listener subscribes after them).
struct shift_watch {
  chapter* watched;
  std::vector<std::vector<float>> before;
  float value = 0.0f;
  bool checked = false;
  explicit shift_watch(chapter* in_chapter) : watched(in_chapter) {
    game_event_mgr::instance().event_camera_pos_x_restore.add(this, &shift_watch::onCamera);
    game_event_mgr::instance().event_pos_x_restore.add(this, &shift_watch::onWorld);
  }
  ~shift_watch() {
    game_event_mgr::instance().event_camera_pos_x_restore.remove(this, &shift_watch::onCamera);
    game_event_mgr::instance().event_pos_x_restore.remove(this, &shift_watch::onWorld);
  }
  void onCamera(float in_value) {
    if (checked) return;
    value = in_value;
    before.clear();
    for (scroll_obj_list* l : watched->layers()) {
      std::vector<float> xs;
      for (auto* p : l->items()) xs.push_back(p->x());
      before.push_back(xs);
    }
  }
  void onWorld(float) {
    if (checked || before.empty()) return;
    checked = true;
    const float left = ns_camera::camera_mgr::instance().camera_left();
    const auto layers = watched->layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
      EXPECT_FLOAT_EQ(layers[i]->bound_left(), left) << i;
      const auto items = layers[i]->items();
      int recycled = 0;
      for (std::size_t k = 0; k < items.size(); ++k) {
        if (std::abs(items[k]->x() - (before[i][k] - value)) > 1e-2f) ++recycled;
      }
      EXPECT_LE(recycled, 1) << layers[i]->game_obj().name();
    }
  }
};

TEST_F(background_test, the_floating_origin_shift_moves_every_layer_paused_or_not) {
  hb& battle = start(13);
  ASSERT_TRUE(run_to(state::BATTLE, 300));
  chapter* c = bg()->chapter_current();
  ASSERT_NE(c, nullptr);
  // A paused sky shifts too.
  c->set_move_pause_layer(c->bg(), true);
  shift_watch watch(c);
  engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  engine::vec3 p = cam->transform().local_position();
  p.x = 1000.5f + ns_camera::camera_mgr::instance().camera_width() * 0.5f;
  cam->transform().set_local_position(p);
  // The world-fixed layers refill around the moved view one piece a frame.
  for (int i = 0; i < 150 && !watch.checked; ++i) battle.step();
  if (!watch.checked) {
    EXPECT_TRUE(battle.scene()->controller_concrete()->check_pos_x_reset());
  }
  EXPECT_TRUE(watch.checked);
  EXPECT_GE(watch.value, 1000.0f);
  EXPECT_LT(ns_camera::camera_mgr::instance().camera_left(), 1000.0f);
}

// Decorations stepped by hand over a camera whose left edge is at 100 (the view is 20 wide).
class decoration_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    cam_ = tw_battle::make_battle_camera({110.0f, 0.0f, -10.0f});
  }
  template <class Species>
  Species* make(float in_half_width, float in_vel) {
    auto* obj = engine::game_object::create("vorun");
    obj->set_active(false);
    auto* rect = engine::game_object::create("rect", obj);
    rect->add_component<engine::box_collider_2d>(engine::vec2{}, engine::vec2{in_half_width * 2.0f, 2.0f});
    auto* v = obj->add_component<Species>();
    v->set_vel(in_vel);
    obj->set_active(true);
    return v;
  }
  // Frames of 1/30 s; the lowest and highest x seen, and the x of every turn.
  struct walk_record {
    float low = 1e9f;
    float high = -1e9f;
    std::vector<float> turns;
  };
  walk_record walk(ns_vorun_roam::vorun_roam* in_vorun, int in_frames) {
    walk_record r;
    auto last = in_vorun->current_dir();
    for (int i = 0; i < in_frames; ++i) {
      frames(1, 1.0f / 30.0f);
      r.low = std::min(r.low, in_vorun->pos_x());
      r.high = std::max(r.high, in_vorun->pos_x());
      if (in_vorun->current_dir() != last) r.turns.push_back(in_vorun->pos_x());
      last = in_vorun->current_dir();
    }
    return r;
  }
  engine::camera* cam_ = nullptr;
};

TEST_F(decoration_test, a_banded_vorun_paces_its_band_on_screen_and_the_slime_turns_only_outside_the_view) {
  using dir = ns_vorun_roam::vorun_roam::dir;
  // Dekoo, half width 1, band 5 .. 6 from the camera's left edge 100: borders 105 and 106.
  auto* dekoo = make<ns_vorun_roam::vorun_roam_dekoo>(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(dekoo->width_half(), 1.0f);
  EXPECT_EQ(dekoo->transform().find("rect"), nullptr);
  dekoo->reset_pos(100.0f, 120.0f);
  EXPECT_FLOAT_EQ(dekoo->pos_x(), 106.0f);
  EXPECT_EQ(dekoo->current_dir(), dir::RIGHT);
  const auto paced = walk(dekoo, 30 * 6);
  const float step = 1.0f / 30.0f + 1e-4f;
  EXPECT_GE(paced.low, 106.0f - step);
  EXPECT_LE(paced.high, 107.0f + step);
  ASSERT_GE(paced.turns.size(), 4u);
  EXPECT_GE(paced.turns[0], 107.0f);
  EXPECT_LE(paced.turns[1], 106.0f);

  // A camera move of 3 carries it along in the same late pass, before it walks.
  const float before = dekoo->pos_x();
  const auto d_before = dekoo->current_dir();
  cam_->transform().set_local_position({113.0f, 0.0f, -10.0f});
  frames(1, 1.0f / 30.0f);
  const float walked = (d_before == dir::RIGHT ? 1.0f : -1.0f) / 30.0f;
  if (dekoo->current_dir() == d_before) {
    EXPECT_NEAR(dekoo->pos_x(), before + 3.0f + walked, 1e-3f);
  }

  // The slime waits right of the view and walks left until its right edge passes the left edge.
  cam_->transform().set_local_position({110.0f, 0.0f, -10.0f});
  auto* slime = make<ns_vorun_roam::vorun_roam_slime>(1.0f, 6.0f);
  slime->reset_pos(100.0f, 120.0f);
  EXPECT_FLOAT_EQ(slime->pos_x(), 121.0f);
  EXPECT_EQ(slime->current_dir(), dir::LEFT);
  const auto crossed = walk(slime, 30 * 5);
  ASSERT_FALSE(crossed.turns.empty());
  EXPECT_LE(crossed.turns[0] + 1.0f, 100.0f);
  EXPECT_GT(crossed.turns[0] + 1.0f, 100.0f - 6.0f / 30.0f - 1e-3f);

  // The as never turns; a paused decoration stands; the world's shift moves it all the same.
  auto* as = make<ns_vorun_roam::vorun_roam_as>(1.0f, 2.0f);
  as->reset_pos(100.0f, 120.0f);
  EXPECT_TRUE(walk(as, 30 * 3).turns.empty());
  as->set_is_move_pause(true);
  const float standing = as->pos_x();
  frames(5, 1.0f / 30.0f);
  EXPECT_FLOAT_EQ(as->pos_x(), standing);
  game_event_mgr::instance().dispatch_pos_x_restore(50.0f);
  EXPECT_FLOAT_EQ(as->pos_x(), standing - 50.0f);
  game_event_mgr::instance().dispatch_pos_x_restore(-1.0f);
  EXPECT_FLOAT_EQ(as->pos_x(), standing - 50.0f);
}

TEST_F(decoration_test, a_light_breathes_between_its_bounds_and_sleep_mode_hides_lights_and_stops_particles) {
  auto* obj = engine::game_object::create("glow");
  auto* l = obj->add_component<engine::light>();
  auto* a = obj->add_component<ns_scene_ingame::light_ani>();
  a->set_light(l);
  a->set_sweep(0.5f, 1.5f, 2.0f);
  a->set_current_time(1.9f);
  EXPECT_TRUE(a->step(0.2f));
  EXPECT_FLOAT_EQ(a->current_time(), 2.0f);
  EXPECT_FLOAT_EQ(l->intensity(), 1.5f);
  EXPECT_FLOAT_EQ(a->offset(), -1.0f);
  EXPECT_TRUE(a->step(0.2f));
  EXPECT_NEAR(l->intensity(), 1.4f, 1e-5f);
  // A sweep time of 0 leaves the light as it is.
  a->set_sweep(0.5f, 1.5f, 0.0f);
  EXPECT_FALSE(a->step(0.2f));

  // A whole chapter: its light group and particle group follow sleep mode and the options.
  engine::game_object* made = engine::templates::instantiate(
      lang_mgr::fill_placeholder(ns_scene_game::background::PATH_FORMAT, 0, "chapter_dazzle_foreset"));
  ASSERT_NE(made, nullptr);
  auto* c = made->get_component<chapter>();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->game_obj_light()->active_self());
  c->set_light_visible(true);
  engine::game_object* group = c->game_obj_light();
  auto* dust = c->particle()->game_obj().get_component_in_children<engine::particle_system>();
  ASSERT_NE(dust, nullptr);
  game_info_mgr::instance().set_use_low_spec(false);
  battle_mgr::instance().set_is_sleep_mode(false);
  game_event_mgr::instance().dispatch_low_spec_use_refresh();
  c->particle()->refresh();
  EXPECT_TRUE(group->active_self());
  EXPECT_TRUE(dust->is_playing());
  battle_mgr::instance().set_is_sleep_mode(true);
  EXPECT_FALSE(group->active_self());
  EXPECT_FALSE(dust->is_emitting());
  battle_mgr::instance().set_is_sleep_mode(false);
  EXPECT_TRUE(group->active_self());
  EXPECT_TRUE(dust->is_emitting());
  game_info_mgr::instance().set_use_low_spec(true);
  game_event_mgr::instance().dispatch_low_spec_use_refresh();
  EXPECT_FALSE(group->active_self());

  // Its ground piece with a pond holds a fish authored facing right, mirrored at creation.
  auto* f = made->get_component_in_children<ns_scene_ingame::fish>();
  ASSERT_NE(f, nullptr);
  auto* rig = f->game_obj().get_component_in_children<engine::rig_animation>();
  ASSERT_TRUE(rig && rig->skeleton());
  EXPECT_FLOAT_EQ(rig->skeleton()->scale_x(), -1.0f);
}

TEST_F(decoration_test, a_layer_fills_its_row_from_the_view_drifts_follows_the_camera_and_swaps_layers_for_a_change) {
  // Two piece templates, 4 wide on "field_front" and 6 wide on "bg".
  auto piece = [](const char* in_name, float in_width, const char* in_layer) {
    engine::templates::add(std::string("test/") + in_name, [=](engine::game_object& root) {
      auto* r = root.add_component<engine::sprite_renderer>();
      r->set_sprite(in_name);
      r->set_size({in_width, 1.0f});
      r->set_sorting_layer_name(in_layer);
      root.add_component<ns_scene_ingame::scroll_obj_sprite>()->set_sprite_renderer(r);
    });
  };
  piece("near", 4.0f, layer_enum::FIELD_FRONT);
  piece("far", 6.0f, layer_enum::BG);
  auto make_layer = [](bool in_is_move_along_camera, float in_vel) {
    auto* obj = engine::game_object::create("layer");
    obj->set_active(false);
    auto* holder = engine::game_object::create("prefab", obj);
    holder->set_active(false);
    std::vector<ns_scene_ingame::scroll_obj_abstract*> prefabs;
    for (const char* n : {"test/near", "test/far"}) {
      prefabs.push_back(engine::templates::instantiate(n, holder)->get_component<ns_scene_ingame::scroll_obj_abstract>());
    }
    auto* layer = obj->add_component<scroll_obj_list>();
    layer->set_prefab_items(prefabs);
    layer->set_start_x(1.0f);
    layer->set_vel(in_vel);
    layer->set_is_move_along_camera(in_is_move_along_camera);
    obj->set_active(true);
    return layer;
  };
  // The view spans 100 to 120: whole rounds from 101 until a round ends past 120 + 6.
  scroll_obj_list* follow = make_layer(true, 0.5f);
  auto items = follow->items();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_FLOAT_EQ(follow->left(), 101.0f);
  EXPECT_NEAR(follow->right(), 101.0f + 30.0f - 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(follow->bound_right(), 126.0f);

  // A tenth of an unscaled second drifts it 0.05 left; a camera move of 3 carries it along.
  std::vector<float> xs;
  for (auto* p : items) xs.push_back(p->x());
  frames(1, 0.1f);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_NEAR(items[i]->x(), xs[i] - 0.05f, 1e-4f) << i;
  cam_->transform().set_local_position({113.0f, 0.0f, -10.0f});
  frames(1, 0.1f);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_NEAR(items[i]->x(), xs[i] + 2.9f, 1e-3f) << i;

  // A world-fixed layer without drift recycles only as the camera moves on, one piece a frame.
  scroll_obj_list* fixed = make_layer(false, 0.0f);
  const float fixed_left = fixed->left();
  frames(3, 0.1f);
  EXPECT_FLOAT_EQ(fixed->left(), fixed_left);
  cam_->transform().set_local_position({140.0f, 0.0f, -10.0f});
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(fixed->bound_left(), 130.0f);
  EXPECT_GT(fixed->right(), 131.0f);
  int left_behind = 0;
  for (auto* p : fixed->items()) left_behind += p->right() < 130.0f ? 1 : 0;
  EXPECT_GE(left_behind, 1);
  // The rest follow while the camera goes on moving; standing still, nothing is recycled.
  for (int i = 1; i <= 6; ++i) {
    cam_->transform().set_local_position({140.0f + 0.01f * static_cast<float>(i), 0.0f, -10.0f});
    frames(1, 0.1f);
  }
  for (auto* p : fixed->items()) EXPECT_GE(p->right(), 130.0f);

  // The chapter-change swap moves pieces drawn on or above "bg_buffer" onto "obj_reserve";
  // NONE changes nothing; the restore puts every piece back.
  auto layer_of = [](ns_scene_ingame::scroll_obj_abstract* in_piece) {
    return static_cast<ns_scene_ingame::scroll_obj_sprite*>(in_piece)->sprite_renderer()->sorting_layer_name();
  };
  EXPECT_FALSE(follow->set_layer_change(layer_enum::index::NONE));
  game_event_mgr::instance().dispatch_scroll_obj_layer_change(layer_enum::index::BG_BUFFER);
  EXPECT_EQ(layer_of(items[0]), layer_enum::OBJ_RESERVE);
  EXPECT_EQ(layer_of(items[1]), layer_enum::BG);
  game_event_mgr::instance().dispatch_scroll_obj_layer_restore();
  EXPECT_EQ(layer_of(items[0]), layer_enum::FIELD_FRONT);

  // Paused through its chapter while the camera moves, it does not jump when resumed.
  auto* holder = engine::game_object::create("chapter")->add_component<chapter>();
  xs.clear();
  for (auto* p : items) xs.push_back(p->x());
  holder->set_move_pause_layer(follow, true);
  cam_->transform().set_local_position({150.0f, 0.0f, -10.0f});
  frames(2, 0.1f);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_FLOAT_EQ(items[i]->x(), xs[i]) << i;
  holder->set_move_pause_layer(follow, false);
  frames(1, 0.1f);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_NEAR(items[i]->x(), xs[i] - 0.05f, 1e-3f) << i;
}

TEST_F(decoration_test, a_chapters_vorun_roams_until_its_last_stage_is_cleared_and_always_in_a_vorun_fight) {
  auto& place = ns_stage::stage_info_mgr::instance();
  place.init();
  if (!place.get_item(1)) place.add_item(1);
  auto make = [](const char* in_name) {
    engine::game_object* obj = engine::templates::instantiate(
        lang_mgr::fill_placeholder(ns_scene_game::background::PATH_FORMAT, 0, in_name));
    return obj ? obj->get_component<chapter>() : nullptr;
  };
  chapter* slime = make("chapter_slime");
  ASSERT_TRUE(slime && slime->vorun());
  EXPECT_NE(dynamic_cast<ns_vorun_roam::vorun_roam_slime*>(slime->vorun()), nullptr);
  EXPECT_TRUE(slime->check_vorun_visible(1, 1));
  EXPECT_TRUE(slime->vorun()->game_obj().active_self());
  place.get_item(1)->chapter = 2;
  EXPECT_TRUE(slime->check_vorun_visible(1, 1));
  EXPECT_FALSE(slime->vorun()->game_obj().active_self());
  // A vorun fight's scenery has no vorun of its own to hide; a chapter without one answers false.
  chapter* fight = make("vorun_fog");
  ASSERT_NE(fight, nullptr);
  EXPECT_TRUE(fight->is_vorun());
  EXPECT_EQ(fight->field(), nullptr);
  EXPECT_FALSE(fight->check_vorun_visible(1, 1));
  // Chapter 13 is the slime's theme again, 24 the stonia's; chapter 0 has no scenery.
  using bg = ns_scene_game::background;
  EXPECT_EQ(bg::get_filename(13, false, false), "chapter_slime");
  EXPECT_EQ(bg::get_filename(24, false, false), "chapter_stonia");
  EXPECT_EQ(bg::get_filename(0, false, false), "");
  EXPECT_EQ(bg::get_filename(7, true, false), "vorun_fog");
  EXPECT_EQ(bg::get_filename(7, false, true), "vorun_normal");
  place.init();
}

}  // namespace
