#include "src/model/battle/objects/particle/ui/particle_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/particle/ui/particle_factory.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using kind = ns_particle::particle_enum::type;
using index = ns_buff::buff_enum::index;
using team = ns_team::team_enum::team_type;

// A hero in berserker form: its particles are drawn twice as large.
class berserker_unit : public test_unit {
 public:
  bool is_berserker_unit() const override { return true; }
};

class particle_list_test : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    for (const char* circle : {"buff_circle", "buff_circle_enemy", "debuff_circle"}) add_particle_template(circle, true);
    add_particle_template("hit/normal1");
    add_particle_template("dead/SuperEvilDeath");
    for (const char* icon : {"poison", "dazzle", "shield", "stun"}) add_icon_template(icon);
    list_ = engine::game_object::create("battle")->add_component<ns_particle::particle_list>();
  }
  ns_particle::particle_mgr& mgr() { return ns_particle::particle_mgr::instance(); }
  ns_particle::particle_item* on(ns_unit::unit* u, kind k) { return list_->get_item(k, u->id()); }
  // The circles (and bursts) that show, of any unit.
  int showing(kind k) {
    int n = 0;
    for (const auto& r : list_->items()) n += r && r->particle_type() == k ? 1 : 0;
    return n;
  }
  static float object_scale(ns_particle::particle_item* p) { return p->transform().local_scale().x; }
  static float spark_size(ns_particle::particle_item* p) {
    return p->transform().child(0)->game_obj().get_component<engine::particle_system>()->start_size_max();
  }

  ns_particle::particle_list* list_ = nullptr;
};

// The circle of a shown buff hangs on the unit at its feet, sized by the unit's width (twice in
// berserker form), and both parts follow the scale from the template's own values.
TEST_F(particle_list_test, buff_circle_is_placed_and_scaled_on_its_unit) {
  auto* u = make_unit(team::MY_TEAM, 1, 2.0f, 2.0f, 3.0f, -1.0f);
  ASSERT_TRUE(u->buff_show(index::SHIELD, 0.0f));
  frames(1);
  ns_particle::particle_item* circle = on(u, kind::BUFF_CIRCLE);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->game_obj().parent(), &u->game_obj());
  EXPECT_EQ(circle->transform().local_position(), (engine::vec3{0.0f, 0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(object_scale(circle), 1.5f);  // width 2 clamped to 1.5
  EXPECT_FLOAT_EQ(spark_size(circle), 0.6f);
  EXPECT_TRUE(circle->game_obj().active_self());
  EXPECT_TRUE(circle->only_deactivate());

  auto* hero = make_unit<berserker_unit>(team::MY_TEAM, 2, 2.0f);
  ASSERT_TRUE(hero->buff_show(index::SHIELD, 0.0f));  // the template is held: at once
  EXPECT_FLOAT_EQ(object_scale(on(hero, kind::BUFF_CIRCLE)), 3.0f);
  auto* thin = make_unit(team::ENEMY_TEAM, 3, 0.05f);
  ASSERT_TRUE(thin->buff_show(index::SHIELD, 0.0f));
  frames(1);
  ns_particle::particle_item* enemy = on(thin, kind::BUFF_CIRCLE_ENEMY);
  ASSERT_NE(enemy, nullptr);
  EXPECT_FLOAT_EQ(object_scale(enemy), 0.1f);
  EXPECT_FLOAT_EQ(spark_size(enemy), 0.04f);
}

// One circle per kind per unit; all debuffs share theirs. It stays while any buff with that
// circle still shows on the unit (a refreshed buff counts once) and goes with the last one.
TEST_F(particle_list_test, shared_circle_stays_until_the_last_buff_of_its_kind_ends) {
  auto* u = make_unit(team::MY_TEAM, 1);
  ASSERT_TRUE(u->buff_show(index::POISON, 0.0f));
  ASSERT_TRUE(u->buff_show(index::DAZZLE, 0.0f));  // both icons and the circle still load
  frames(1);
  ASSERT_TRUE(u->buff_show(index::POISON, 0.0f));  // a refresh
  EXPECT_EQ(showing(kind::DEBUFF_CIRCLE), 1);

  ASSERT_TRUE(u->buff_hide(index::DAZZLE));
  EXPECT_NE(on(u, kind::DEBUFF_CIRCLE), nullptr);  // poison still runs
  ASSERT_TRUE(u->buff_hide(index::POISON));
  EXPECT_EQ(on(u, kind::DEBUFF_CIRCLE), nullptr);
  EXPECT_EQ(list_->pool()->count(), 1);

  // A buff's own circle is apart from the debuffs'.
  ASSERT_TRUE(u->buff_show(index::SHIELD, 0.0f));
  ASSERT_TRUE(u->buff_show(index::STUN, 0.0f));
  frames(1);
  ASSERT_TRUE(u->buff_hide(index::STUN));
  EXPECT_EQ(on(u, kind::DEBUFF_CIRCLE), nullptr);
  EXPECT_NE(on(u, kind::BUFF_CIRCLE), nullptr);
  // A debuff shown again while its icon still hides brings its circle back.
  ASSERT_TRUE(u->buff_show(index::STUN, 0.0f));
  EXPECT_NE(on(u, kind::DEBUFF_CIRCLE), nullptr);
}

// A circle asked for twice while its template loads is made once; hidden while it loads, it
// never appears.
TEST_F(particle_list_test, loading_circles_count_as_shown) {
  auto* u = make_unit(team::MY_TEAM, 1);
  EXPECT_TRUE(mgr().show_particle_buff(u, index::POISON, true));
  EXPECT_TRUE(mgr().show_particle_buff(u, index::STUN, true));
  EXPECT_EQ(list_->factory()->pending_count(), 1);
  frames(1);
  EXPECT_EQ(showing(kind::DEBUFF_CIRCLE), 1);

  auto* v = make_unit(team::ENEMY_TEAM, 2);
  ASSERT_TRUE(mgr().show_particle_buff(v, index::SHIELD, true));
  ASSERT_TRUE(mgr().hide_particle_buff(v, index::SHIELD));
  frames(2);
  EXPECT_EQ(showing(kind::BUFF_CIRCLE_ENEMY), 0);
}

// The death burst stands free at the middle of the unit's box, half its width in [1, 1.5].
TEST_F(particle_list_test, bursts_and_free_particles) {
  auto* u = make_unit(team::ENEMY_TEAM, 1, 1.0f, 2.0f, 4.0f, -2.0f);
  ASSERT_TRUE(mgr().show_particle(kind::SUPER_EVIL_DEATH, u, false));
  frames(1);
  ASSERT_EQ(showing(kind::SUPER_EVIL_DEATH), 1);
  ns_particle::particle_item* burst = list_->items().front().get();
  EXPECT_EQ(burst->game_obj().parent(), nullptr);
  EXPECT_EQ(burst->unit_id(), -1);
  EXPECT_EQ(burst->transform().position(), (engine::vec3{4.0f, -1.0f, ns_particle::particle_factory::POS_Z}));
  EXPECT_FLOAT_EQ(object_scale(burst), 1.0f);

  // Free-standing: placed at the point; scale 0 is refused at placement, 0.05 places unscaled.
  ASSERT_TRUE(mgr().show_particle(kind::HIT_NORMAL_1, 1.0f, 2.0f, 0.0f, 0.05f));
  frames(1);
  ASSERT_EQ(showing(kind::HIT_NORMAL_1), 1);
  ns_particle::particle_item* hit = list_->items().back().get();
  EXPECT_EQ(hit->transform().position(), (engine::vec3{1.0f, 2.0f, ns_particle::particle_factory::POS_Z}));
  EXPECT_FLOAT_EQ(object_scale(hit), 1.0f);
  ASSERT_TRUE(mgr().show_particle(kind::HIT_NORMAL_1, 1.0f, 2.0f, 0.0f, 0.0f));
  frames(1);
  EXPECT_EQ(showing(kind::HIT_NORMAL_1), 1);
  EXPECT_EQ(list_->get_item(kind::HIT_NORMAL_1, -1), nullptr);  // free particles are never found by unit

  EXPECT_FLOAT_EQ(ns_particle::particle_factory::calc_scale(kind::NONE, u), 0.0f);
  EXPECT_FLOAT_EQ(ns_particle::particle_factory::calc_scale(kind::HIT_NORMAL_1, nullptr), 0.0f);
  EXPECT_FLOAT_EQ(ns_particle::particle_factory::calc_scale(kind::HIT_NORMAL_1, u), 1.0f);
  EXPECT_EQ(ns_particle::particle_factory::get_pos_type(kind::EXPLOSION_SOUL_ORANGE),
            ns_particle::particle_factory::pos_type::CENTER);
  EXPECT_EQ(ns_particle::particle_factory::get_pos_type(kind::APPEAR_CIRCLE),
            ns_particle::particle_factory::pos_type::BTM);
}

// A burst plays out (0.5 s of emission, 0.5 s of life), is found dead by the next 0.5 s check
// and goes back to the pool; paused, it stands still. The next request reuses it.
TEST_F(particle_list_test, a_finished_particle_returns_to_the_pool) {
  ASSERT_TRUE(mgr().show_particle(kind::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 1.0f));
  frames(1);
  ns_particle::particle_item* hit = list_->items().front().get();
  game_info_mgr::instance().set_is_pause(true);
  frames(200);
  EXPECT_EQ(list_->count(), 1);
  game_info_mgr::instance().set_is_pause(false);
  frames(45);  // 0.75 s: still alive at the 0.5 s check
  EXPECT_EQ(list_->count(), 1);
  frames(60);  // dead by the 1.5 s check
  EXPECT_EQ(list_->count(), 0);
  EXPECT_FALSE(hit->game_obj().active_self());
  EXPECT_EQ(list_->pool()->count(), 1);
  ASSERT_TRUE(mgr().show_particle(kind::HIT_NORMAL_1, 5.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(list_->items().front().get(), hit);
  EXPECT_TRUE(hit->game_obj().active_self());
}

TEST_F(particle_list_test, resets_by_unit_and_for_all) {
  auto* u = make_unit(team::MY_TEAM, 1);
  auto* v = make_unit(team::MY_TEAM, 2);
  mgr().show_particle_buff(u, index::SHIELD, true);
  mgr().show_particle_buff(v, index::SHIELD, true);
  mgr().show_particle(kind::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 1.0f);
  frames(1);
  ASSERT_EQ(list_->count(), 3);
  ASSERT_TRUE(mgr().dispatch_reset(u->id()));
  EXPECT_EQ(on(u, kind::BUFF_CIRCLE), nullptr);
  EXPECT_NE(on(v, kind::BUFF_CIRCLE), nullptr);
  EXPECT_EQ(list_->count(), 2);  // the free hit stays
  mgr().show_particle_buff(u, index::POISON, true);  // still loading when everything resets
  ASSERT_TRUE(mgr().dispatch_reset(-1));
  frames(2);
  EXPECT_EQ(list_->count(), 0);
  EXPECT_EQ(list_->pool()->count(), 3);
}

TEST_F(particle_list_test, requests_while_effects_are_off_make_nothing) {
  auto* u = make_unit(team::MY_TEAM, 1);
  ASSERT_TRUE(mgr().show_particle(kind::HIT_NORMAL_1, 0.0f, 0.0f, 0.2f, 1.0f));
  game_info_mgr::instance().set_use_effect(false);  // switched off before the delay ends
  EXPECT_TRUE(mgr().show_particle_buff(u, index::SHIELD, true));  // heard, refused by the list
  frames(30);
  EXPECT_EQ(list_->count(), 0);
  EXPECT_EQ(list_->factory()->pending_count(), 0);
  game_info_mgr::instance().set_use_effect(true);

  // A destroyed list hears nothing more.
  list_->game_obj().destroy();
  EXPECT_FALSE(mgr().show_particle(kind::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
