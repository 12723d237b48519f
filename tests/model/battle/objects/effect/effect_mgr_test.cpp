/*
 * Drives the effect manager's requests and records what its events deliver, without any real
 * effect list attached. A request goes through the manager's checks and its optional delay, then
 * comes out as an event; the fixture's listener stores each effect event in a vector for the test
 * to compare. Most dispatch calls also report whether they were accepted, and having no listener
 * counts as a refusal, so tests attach or clear listeners to choose the outcome. Dust and the
 * death burst leave through the particle manager instead. The managers are singletons, so flags
 * such as pause and sleep are switched back within the test that sets them.
 */
#include "src/model/battle/objects/effect/effect_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/framework/core/util_mgr.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using type = ns_effect::effect_enum::type;
using ANCHOR = logic::enums::ANCHOR_PRESET;
using team = ns_team::team_enum::team_type;
using damage = ns_unit::unit_enum::damage_type;
using skill = ns_skill::skill_enum::index;

// The arguments of one effect event, kept for later comparison. The fields stand in the order of
// onMake's parameters because onMake fills them by position. The parent is only a pointer and is
// not owned.
struct heard_make {
  type t;
  float cx, cy, wh, hh;
  engine::vec2 scale;
  engine::game_object* parent;
  bool loop;
};

class effect_mgr_test : public battle_fixture {
 protected:
  // The base fixture is set up first, then the listener is added. Without a listener dispatch_make
  // refuses even a valid request, so this is what lets the tests below succeed.
  void SetUp() override {
    battle_fixture::SetUp();
    mgr().event_make.add(this, &effect_mgr_test::onMake);
  }
  ns_effect::effect_mgr& mgr() { return ns_effect::effect_mgr::instance(); }
  void onMake(type t, float cx, float cy, float wh, float hh, engine::vec2 s, engine::game_object* p, bool loop) {
    made.push_back({t, cx, cy, wh, hh, s, p, loop});
  }
  std::vector<heard_make> made;
};

TEST_F(effect_mgr_test, table_has_seventeen_rows_in_order) {
  const auto* table = mgr().table();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->items()->count(), 17);
  // Row i must hold the type whose enum value is i, from 0 to 16, so inserting a type in the
  // middle of the enum or moving a row breaks this.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(table->items()->index_list()[static_cast<std::size_t>(i)], static_cast<type>(i));
  EXPECT_EQ(mgr().get_filename(type::MISS), "miss");
  EXPECT_EQ(mgr().get_anchor(type::MISS), ANCHOR::CENTER_BOTTOM);
  EXPECT_EQ(mgr().get_show_pos(type::MISS), ANCHOR::CENTER_TOP);
  EXPECT_EQ(mgr().get_show_pos(type::THUNDER), ANCHOR::CENTER_BOTTOM);
  EXPECT_EQ(mgr().get_filename(type::TALK_ICON), "talk_icon");
  // DUST1 is always a particle: no row.
  EXPECT_EQ(mgr().get_effect_info(type::DUST1), nullptr);
  // A type without a row answers with an empty file name and, as the next line shows for NONE,
  // with the NONE anchor, so callers need no null test for these two lookups.
  EXPECT_EQ(mgr().get_filename(type::DUST1), "");
  EXPECT_EQ(mgr().get_anchor(type::NONE), ANCHOR::NONE);

  ns_effect::util_effect_info rows;
  // Each of these three calls spoils one argument only: the anchor, then the show position, then
  // the file name. Any one of them is enough to refuse the row.
  EXPECT_FALSE(rows.init_item(type::DUST1, "dust", ANCHOR::NONE, ANCHOR::CENTER_TOP));
  EXPECT_FALSE(rows.init_item(type::DUST1, "dust", ANCHOR::CENTER_TOP, ANCHOR::NONE));
  EXPECT_FALSE(rows.init_item(type::DUST1, "", ANCHOR::CENTER_TOP, ANCHOR::CENTER_TOP));
  ASSERT_TRUE(rows.init_item(type::BOMB1, "bomb_big", ANCHOR::LEFT_TOP, ANCHOR::RIGHT_TOP));  // replaced in place
  EXPECT_EQ(rows.get_item(type::BOMB1)->filename(), "bomb_big");
  // Replacing a row keeps its place: BOMB1 is still third in the index list, and no second entry
  // for it takes over that position.
  EXPECT_EQ(rows.items()->index_list()[2], type::BOMB1);
  EXPECT_EQ(rows.get_item(type::NONE), nullptr);
}

// With no delay the event is raised before the request returns; a delay waits for running
// battle time (not while paused).
TEST_F(effect_mgr_test, requests_at_once_and_after_a_delay) {
  auto* parent = engine::game_object::create("parent");
  // The scale's zero y is handed on as it is. The manager does not turn it into 1; that is left to
  // whoever receives the event.
  ASSERT_TRUE(mgr().dispatch_make(type::BOMB1, 1.0f, 2.0f, 0.5f, 0.25f, 0.0f, {2.0f, 0.0f}, parent, true));
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].t, type::BOMB1);
  EXPECT_EQ(made[0].cx, 1.0f);
  EXPECT_EQ(made[0].hh, 0.25f);
  EXPECT_EQ(made[0].scale, (engine::vec2{2.0f, 0.0f}));
  EXPECT_EQ(made[0].parent, parent);
  EXPECT_TRUE(made[0].loop);

  // The request is accepted at once, but the event is still to come. Ten paused frames do not use
  // up the 0.01 s, while a single running frame does.
  ASSERT_TRUE(mgr().dispatch_make(type::MISS, 0.0f, 1.0f, 0.5f, 1.0f, 0.01f, {}, nullptr, false));
  EXPECT_EQ(made.size(), 1u);
  game_info_mgr::instance().set_is_pause(true);
  frames(10);
  EXPECT_EQ(made.size(), 1u);
  game_info_mgr::instance().set_is_pause(false);
  frames(1);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1].t, type::MISS);

  // A parent destroyed while the request waits arrives as none.
  ASSERT_TRUE(mgr().dispatch_make(type::BOMB2, 0.0f, 0.0f, 1.0f, 1.0f, 0.05f, {}, parent, false));
  parent->destroy();
  frames(5);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[2].parent, nullptr);
  // The list form takes its arguments as loose values. Only the type and the centre x are given
  // here, so the request is dropped without raising an event.
  mgr().dispatch_make(util_mgr::instance().make_obj_list(type::BOMB1, 1.0f));  // too few values
  EXPECT_EQ(made.size(), 3u);
}

TEST_F(effect_mgr_test, refusals_and_the_sleep_mode) {
  auto* u = make_unit(team::MY_TEAM, 1);
  EXPECT_FALSE(mgr().dispatch_make(type::NONE, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, {}, nullptr, false));
  // The overload that takes a unit refuses a null one. The fixture is listening, so a missing
  // listener is not the reason.
  EXPECT_FALSE(mgr().dispatch_make(type::BOMB1, nullptr, 0.0f, 1.0f, 1.0f, nullptr, false));
  EXPECT_FALSE(mgr().dispatch_remove(type::NONE));  // nobody listens to removals
  EXPECT_FALSE(mgr().dispatch_reset_damage_string());
  EXPECT_FALSE(mgr().dispatch_make_kill_string(u, 3));
  EXPECT_FALSE(mgr().show_skill_symbol(nullptr));
  EXPECT_FALSE(mgr().show_dead_using_unit(nullptr));

  // Sleeping, every effect request is refused while damage numbers still reach their list.
  struct numbers {
    std::vector<std::string> texts;
    void on(ns_unit::unit*, damage, const std::string& t) { texts.push_back(t); }
  } n;
  mgr().event_make_damage_string4.add(&n, &numbers::on);
  // The flag belongs to the battle manager and outlives this block, so it is cleared again before
  // the last check; otherwise that refusal could come from sleeping and not from the missing
  // listener.
  battle_mgr::instance().set_is_sleep_mode(true);
  EXPECT_FALSE(mgr().dispatch_make(type::BOMB1, u, 0.0f, 1.0f, 1.0f, nullptr, false));
  EXPECT_FALSE(mgr().show_skill_symbol(u));
  EXPECT_TRUE(mgr().dispatch_make_damage_string(u, damage::CRITICAL, std::string("1.2a")));
  EXPECT_EQ(n.texts, std::vector<std::string>{"1.2a"});
  battle_mgr::instance().set_is_sleep_mode(false);
  EXPECT_TRUE(made.empty());

  mgr().reset_for_test();
  EXPECT_FALSE(mgr().dispatch_make(type::BOMB1, u, 0.0f, 1.0f, 1.0f, nullptr, false));  // no list
}

// DUST1 is served by the particle manager with the centre point and the horizontal scale; it
// still needs a listener of the effect events.
TEST_F(effect_mgr_test, dust_goes_to_the_particles) {
  struct particles {
    std::vector<float> xs, scales;
    // Keeps only the DUST_1 events, and of those the x and the single scale, since a particle has
    // no separate horizontal and vertical scale.
    void on(ns_particle::particle_enum::type t, float x, float, float s, ns_unit::unit*, bool) {
      if (t == ns_particle::particle_enum::type::DUST_1) {
        xs.push_back(x);
        scales.push_back(s);
      }
    }
  } p;
  ns_particle::particle_mgr::instance().event_make.add(&p, &particles::on);
  // Of the scale {0.5, 4} only 0.5 arrives. The half sizes of 9 have no counterpart among the
  // particle event's arguments.
  ASSERT_TRUE(mgr().dispatch_make(type::DUST1, 3.0f, 1.0f, 9.0f, 9.0f, 0.0f, {0.5f, 4.0f}, nullptr, true));
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(p.xs, std::vector<float>{3.0f});
  EXPECT_EQ(p.scales, std::vector<float>{0.5f});
  // The particle listener stays attached, so the refusal below comes from the cleared effect event
  // alone, and the dust count stays at 1.
  mgr().event_make.clear();
  EXPECT_FALSE(mgr().dispatch_make(type::DUST1, 3.0f, 1.0f, 9.0f, 9.0f, 0.0f, {0.5f, 4.0f}, nullptr, true));
  EXPECT_EQ(p.xs.size(), 1u);
}

TEST_F(effect_mgr_test, unit_shortcuts) {
  // The numbers are body width 1, height 2, then the feet at (5, 0). The expected centre follows
  // from them: x is 5 and y is 0 + 2 / 2 = 1, with half sizes 0.5 and 1.
  auto* monster = make_unit(team::ENEMY_TEAM, 1, 1.0f, 2.0f, 5.0f, 0.0f, ns_unit::unit_enum::unit_type::MONSTER);
  auto* hero = make_unit(team::MY_TEAM, 2, 1.0f, 2.0f, -1.0f, 0.0f, ns_unit::unit_enum::unit_type::HERO);
  ASSERT_TRUE(mgr().show_skill_symbol(monster));
  ASSERT_TRUE(mgr().show_skill_symbol(hero));
  ASSERT_TRUE(mgr().show_bubble_msg(hero));
  ASSERT_TRUE(mgr().show_talk_icon(hero));
  ASSERT_TRUE(mgr().dispatch_make(type::HEAL_MIU, monster, 0.0f, 0.0f, 3.0f, nullptr, false));
  ASSERT_EQ(made.size(), 5u);
  // The death burst is a particle standing free.
  struct particles {
    int bursts = 0;
    void on(ns_particle::particle_enum::type t, float, float, float, ns_unit::unit* u, bool parent) {
      // The comparison and both tests bind before the conditional, so this adds 1 only for a death
      // burst that names a unit and is not parented to it.
      bursts += t == ns_particle::particle_enum::type::SUPER_EVIL_DEATH && u && !parent ? 1 : 0;
    }
  } p;
  ns_particle::particle_mgr::instance().event_make.add(&p, &particles::on);
  ASSERT_TRUE(mgr().show_dead_using_unit(monster));
  EXPECT_EQ(p.bursts, 1);
  // The burst went out as a particle, so the count of effect events has not moved from 5.
  EXPECT_EQ(made.size(), 5u);
  // The same call chooses its type by the kind of unit: the monster gets its own symbol, the hero
  // the common one. Both requests were made in this order, so made[0] and made[1] match them.
  EXPECT_EQ(made[0].t, type::SKILL_SYMBOL_MONSTER);
  EXPECT_EQ(made[0].parent, &monster->game_obj());
  EXPECT_EQ(made[0].cx, 5.0f);
  EXPECT_EQ(made[0].cy, 1.0f);
  EXPECT_EQ(made[0].wh, 0.5f);
  EXPECT_EQ(made[0].hh, 1.0f);
  EXPECT_EQ(made[1].t, type::SKILL_SYMBOL);
  EXPECT_FALSE(made[1].loop);
  EXPECT_EQ(made[2].t, type::BUBBLE_MSG);
  EXPECT_EQ(made[2].scale, (engine::vec2{0.7f, 0.7f}));
  EXPECT_EQ(made[3].t, type::TALK_ICON);
  EXPECT_TRUE(made[3].loop);
  EXPECT_EQ(made[4].scale, (engine::vec2{0.0f, 3.0f}));
  // Naming a unit only supplies the position. With a null parent the effect does not ride on the
  // unit.
  EXPECT_EQ(made[4].parent, nullptr);
}

TEST_F(effect_mgr_test, damage_and_kill_strings) {
  auto* u = make_unit(team::ENEMY_TEAM, 1);
  // One counter for each kind of string event, so that an accepted call can be told from one that
  // raised nothing.
  struct lists {
    int pos = 0, unit_value = 0, unit_text = 0, typed = 0, resets = 0, kills = 0;
    void on1(engine::vec2, engine::color, std::int64_t) { ++pos; }
    void on2(ns_unit::unit*, engine::color, std::int64_t) { ++unit_value; }
    void on3(ns_unit::unit*, engine::color, const std::string&) { ++unit_text; }
    void on4(ns_unit::unit*, damage, const std::string&) { ++typed; }
    void on_reset() { ++resets; }
    void on_kill(ns_unit::unit*, int) { ++kills; }
  } l;
  // Nobody listens yet, so a valid request is refused. The same overload is accepted below once
  // its listener is added.
  EXPECT_FALSE(mgr().dispatch_make_damage_string(engine::vec2{}, engine::color::white(), 5));
  mgr().event_make_damage_string.add(&l, &lists::on1);
  mgr().event_make_damage_string2.add(&l, &lists::on2);
  mgr().event_make_damage_string3.add(&l, &lists::on3);
  mgr().event_make_damage_string4.add(&l, &lists::on4);
  mgr().event_reset_damage_string.add(&l, &lists::on_reset);
  mgr().event_make_kill_string.add(&l, &lists::on_kill);
  const engine::color c = engine::color::white();
  EXPECT_TRUE(mgr().dispatch_make_damage_string(engine::vec2{1.0f, 2.0f}, c, 5));
  EXPECT_TRUE(mgr().dispatch_make_damage_string(u, c, std::int64_t{7}));
  EXPECT_FALSE(mgr().dispatch_make_damage_string(nullptr, c, std::int64_t{7}));
  EXPECT_TRUE(mgr().dispatch_make_damage_string(u, c, std::string("12")));
  EXPECT_FALSE(mgr().dispatch_make_damage_string(u, c, std::string()));
  EXPECT_TRUE(mgr().dispatch_make_damage_string(u, damage::HEAL, std::string("3")));
  EXPECT_FALSE(mgr().dispatch_make_damage_string(u, damage::HEAL, std::string()));
  EXPECT_FALSE(mgr().dispatch_make_damage_string(nullptr, damage::HEAL, std::string("3")));
  EXPECT_TRUE(mgr().dispatch_reset_damage_string());
  EXPECT_TRUE(mgr().dispatch_make_kill_string(nullptr, 4));  // the unit is not tested
  // Six calls were accepted, one for each event, which makes 6. The four refused ones, for a null
  // unit or an empty text, must add nothing.
  EXPECT_EQ(l.pos + l.unit_value + l.unit_text + l.typed + l.resets + l.kills, 6);
}

TEST_F(effect_mgr_test, hurt_effect_by_damage_type_and_skill) {
  // The three SKILL kinds look at the skill, so IRONBALL gives BOMB2. KENJI_SWORD with the same
  // IRONBALL gives ATTACK_SWORD, so there the damage type alone decides.
  const struct {
    damage d;
    skill s;
    type expected;
  } cases[] = {{damage::SKILL, skill::IRONBALL, type::BOMB2},
               {damage::SKILL_DIRECT, skill::IRONBALL, type::BOMB2},
               {damage::SKILL_UNABLE_DODGE, skill::THUNDER, type::LIGHTNING},
               {damage::KENJI_SWORD, skill::IRONBALL, type::ATTACK_SWORD},
               {damage::BOMB1, skill::NONE, type::BOMB1},
               {damage::DUST1, skill::NONE, type::DUST1},
               {damage::NORMAL, skill::IRONBALL, type::LIGHTNING}};
  for (const auto& c : cases) {
    // The third argument is the fallback, returned as it is when the damage type has no effect of
    // its own: NORMAL gives LIGHTNING even with IRONBALL. The streamed number tells which case
    // failed.
    EXPECT_EQ(mgr().get_hurt_effect_type(c.d, c.s, type::LIGHTNING), c.expected) << static_cast<int>(c.d);
  }
}

}  // namespace
