/*
 * Drives the particle manager through its public calls and checks what it tells its listeners,
 * with no particle drawn. The fixture subscribes to the make event and stores each one it hears,
 * so a test compares the return value of a request with the records that arrived. Delayed requests
 * need frames to pass before their record appears, while the others are heard within the call
 * itself. Buff requests first turn a buff and a side into a circle kind, then take the same route.
 */
#include "src/model/battle/objects/particle/particle_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "src/services/app/sound/sound_enum.h"
#include "src/framework/core/util_mgr.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using kind = ns_particle::particle_enum::type;
using index = ns_buff::buff_enum::index;
using team = ns_team::team_enum::team_type;

// What the battle scene's list would hear.
struct heard_make {
  // The fields stand in the order of the event's arguments, because onMake fills them by position.
  // Three of them are floats in a row, so a swap would still compile and mix up position and
  // scale.
  kind type;
  float x, y, scale;
  // Null when the request named a point instead of a unit.
  ns_unit::unit* unit;
  bool use_parent;
};

class particle_mgr_test : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    mgr().event_make.add(this, &particle_mgr_test::onMake);
  }
  ns_particle::particle_mgr& mgr() { return ns_particle::particle_mgr::instance(); }
  void onMake(kind t, float x, float y, float s, ns_unit::unit* u, bool p) { made.push_back({t, x, y, s, u, p}); }

  // Records in the order heard: the size shows whether a request got through, and back() is the
  // latest one.
  std::vector<heard_make> made;
};

// A delayed request waits for scaled game time (not while paused); one made while effects are
// off is refused and leaves nothing behind.
TEST_F(particle_mgr_test, delayed_request_runs_on_the_game_clock) {
  // The arguments are x, y, delay and scale, so this waits 0.5 s and keeps scale 2.
  ASSERT_TRUE(mgr().show_particle(kind::HIT_NORMAL_1, 1.5f, -2.0f, 0.5f, 2.0f));
  game_info_mgr::instance().set_is_pause(true);
  // At 60 frames a second this is a full second, twice the delay, so a clock that ran on during
  // the pause would show up here.
  frames(60);
  EXPECT_TRUE(made.empty());
  game_info_mgr::instance().set_is_pause(false);
  // 25 frames are about 0.42 s, still short of 0.5 s; the 10 that follow bring it to about 0.58 s.
  frames(25);
  EXPECT_TRUE(made.empty());
  frames(10);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].type, kind::HIT_NORMAL_1);
  EXPECT_EQ(made[0].x, 1.5f);
  EXPECT_EQ(made[0].y, -2.0f);
  EXPECT_EQ(made[0].scale, 2.0f);
  EXPECT_EQ(made[0].unit, nullptr);
  EXPECT_FALSE(made[0].use_parent);

  ASSERT_TRUE(mgr().show_particle(kind::DUST_1, 0.0f, 0.0f, 0.0f, 1.0f));  // no delay: at once
  EXPECT_EQ(made.size(), 2u);

  battle_mgr::instance().set_is_sleep_mode(true);
  EXPECT_FALSE(mgr().show_particle(kind::HIT_NORMAL_1, 0.0f, 0.0f, 0.1f, 1.0f));
  battle_mgr::instance().set_is_sleep_mode(false);
  // Effects are on again here, so the refusal comes from the kind alone.
  EXPECT_FALSE(mgr().show_particle(kind::NONE, 0.0f, 0.0f, 0.0f, 1.0f));
  // Half a second outlasts the 0.1 s delay of the refused request, so one that had been queued
  // anyway would be heard by now.
  frames(30);
  EXPECT_EQ(made.size(), 2u);
  mgr().onShow(nullptr);  // a list without its four values
  mgr().onShow(util_mgr::instance().make_obj_list(kind::HIT_NORMAL_1, 1.0f));
  EXPECT_EQ(made.size(), 2u);

  // The reset drops the fixture's listener, and a request that nobody hears reports false.
  mgr().reset_for_test();
  EXPECT_FALSE(mgr().show_particle(kind::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 1.0f));  // nobody listens
}

TEST_F(particle_mgr_test, unit_requests_and_refusals) {
  auto* u = make_unit(team::MY_TEAM, 7);
  ASSERT_TRUE(mgr().show_particle(kind::SUPER_EVIL_DEATH, u, false));
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].unit, u);
  // A request on a unit carries scale 0, as the caller gives no size.
  EXPECT_EQ(made[0].scale, 0.0f);
  EXPECT_FALSE(mgr().show_particle(kind::NONE, u, true));
  EXPECT_FALSE(mgr().show_particle(kind::HIT_NORMAL_1, nullptr, true));
  EXPECT_FALSE(mgr().dispatch_hide(kind::NONE, u));
  EXPECT_FALSE(mgr().dispatch_hide(kind::BUFF_CIRCLE, u));  // nobody listens to hides
  // The id -1 stands for all units; with no listener for resets it still reports false.
  EXPECT_FALSE(mgr().dispatch_reset(-1));
  EXPECT_FALSE(mgr().show_particle_buff(u, index::NONE, true));
  EXPECT_FALSE(mgr().show_particle_buff(nullptr, index::POISON, true));
  EXPECT_FALSE(mgr().hide_particle_buff(u, index::NONE));
}

// The appear circle plays its sound whenever its make event is raised, at once or after the
// delay; without a listener there is neither event nor sound.
TEST_F(particle_mgr_test, appear_circle_plays_its_sound) {
  using effect = ns_sound::sound_enum::effect_type;
  sound().add_effect(effect::APPEAR, engine::audio_clip::create("appear", 1.0f));
  auto* u = make_unit(team::MY_TEAM, 1);
  ASSERT_TRUE(mgr().show_particle_appear(u));
  EXPECT_TRUE(made.back().use_parent);
  // The use count adds up over the test: 1 after the unit request, 2 after the one at a point, and
  // still 2 after the unheard one.
  EXPECT_EQ(sound().effect_use_count(effect::APPEAR), 1);
  ASSERT_TRUE(mgr().show_particle_appear(2.0f, 3.0f));
  EXPECT_EQ(made.back().unit, nullptr);
  EXPECT_EQ(sound().effect_use_count(effect::APPEAR), 2);
  mgr().reset_for_test();
  EXPECT_FALSE(mgr().show_particle_appear(u));
  EXPECT_EQ(sound().effect_use_count(effect::APPEAR), 2);
}

// A debuff has the same circle on both sides, while a buff's circle depends on the side:
// OTHER_TEAM shares the enemy one.
TEST_F(particle_mgr_test, buff_circles_by_type_and_side) {
  const struct {
    index buff;
    team side;
    kind circle;
  } cases[] = {{index::POISON, team::MY_TEAM, kind::DEBUFF_CIRCLE},
               {index::POISON, team::ENEMY_TEAM, kind::DEBUFF_CIRCLE},
               {index::SHIELD, team::MY_TEAM, kind::BUFF_CIRCLE},
               {index::SHIELD, team::ENEMY_TEAM, kind::BUFF_CIRCLE_ENEMY},
               {index::SHIELD, team::OTHER_TEAM, kind::BUFF_CIRCLE_ENEMY},
               {index::NONE, team::MY_TEAM, kind::NONE}};
  for (const auto& c : cases) {
    EXPECT_EQ(mgr().get_type(c.buff, c.side, false), c.circle) << static_cast<int>(c.buff);
    EXPECT_EQ(mgr().get_type(c.buff, c.side, true), c.circle);  // the boss flag changes nothing
  }
  auto* u = make_unit(team::ENEMY_TEAM, 3);
  ASSERT_TRUE(mgr().show_particle_buff(u, index::ATK_ADD, true));
  EXPECT_EQ(made.back().type, kind::BUFF_CIRCLE_ENEMY);
  EXPECT_TRUE(made.back().use_parent);
  // A row of another type gets no circle.
  engine::resources::add_text("data/buff", R"({"infos":[{"i":0,"t":2,"f":"odd","s_p":3,"ac":5}]})");
  // Loading changes what POISON yields, from the debuff circle in the cases above to NONE, so this
  // step must come after them.
  ASSERT_TRUE(ns_buff::local_data::instance().load_data());
  EXPECT_EQ(mgr().get_type(index::POISON, team::MY_TEAM, false), kind::NONE);
  EXPECT_FALSE(mgr().show_particle_buff(u, index::POISON, true));
}

// Folder and letter case belong to the name, and the two kinds that mark no particle, NONE and
// END, give an empty one.
TEST_F(particle_mgr_test, template_files_by_kind) {
  EXPECT_EQ(ns_particle::particle_mgr::get_filename(kind::HIT_NORMAL_1), "hit/normal1");
  EXPECT_EQ(ns_particle::particle_mgr::get_filename(kind::BUFF_CIRCLE_ENEMY), "buff_circle_enemy");
  EXPECT_EQ(ns_particle::particle_mgr::get_filename(kind::EXPLOSION_MINE_NORMAL), "explosion/Mine_normal");
  EXPECT_EQ(ns_particle::particle_mgr::get_filename(kind::SUPER_EVIL_DEATH), "dead/SuperEvilDeath");
  EXPECT_EQ(ns_particle::particle_mgr::get_filename(kind::EXPLOSION_MAGIC_NOVA_GREEN), "explosion/MagicNovaGreen");
  EXPECT_EQ(ns_particle::particle_mgr::get_filename(kind::NONE), "");
  EXPECT_EQ(ns_particle::particle_mgr::get_filename(kind::END), "");
}

}  // namespace
