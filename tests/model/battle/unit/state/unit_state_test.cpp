// The unit states: one unit driven through a whole fight by state requests and HP changes, the
// cooldowns each state advances, the ways into each state as a table, and the rules of walking,
// attacking and dying.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/unit/state/state_dead_ani.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using number = lib_infinity_number::infinity_number;

// One step() of the fixture is a frame of 0.125 s: four of them make the 0.5 s appear animation,
// and a speed of 4.0 gives 0.5 of distance in each. The frame counts in these tests follow from
// that, so a change of the frame length moves all of them.
class unit_state_test : public unit_fixture {
 protected:
  // A blow of that attack from one unit to another, as a projectile lands it.
  static bool hit(ns_unit::unit* in_target, ns_unit::unit* in_from, float in_attack) {
    // The damage is handed over by address, so it needs a named object that lives until hurt()
    // returns.
    const number attack(in_attack);
    // The unit that is struck comes first and the one striking second, here and in the calls of
    // hit().
    return ns_unit::util_hurt::instance().hurt(
        in_target, in_from, &attack, ns_unit::unit_enum::attack_type::NORMAL, ns_unit::unit_enum::damage_type::NORMAL,
        0.0f, 0.0f, ns_skill::skill_enum::index::NONE, ns_buff::buff_enum::index::NONE, true, 0.0f, 0.0f, true,
        kind::NONE, -1, nullptr, ns_bullet::bullet_enum::index::NONE, true);
  }
  // A unit without an HP object reads as -1, so it cannot be mistaken for a dead unit, whose HP is
  // expected to be 0.
  static float hp_of(const ns_unit::unit* in_unit) {
    return in_unit->hp() ? static_cast<float>(in_unit->hp()->real_value().to_double()) : -1.0f;
  }

  // The states a unit went through, each once in a row.
  struct trail {
    std::vector<state> seen;
    // Samples the state at the moment of the call, so a state entered and left between two calls
    // leaves no trace. Call it after each request or frame whose state matters.
    void note(const ns_unit::unit* in_unit) {
      const state s = in_unit->current_state_type();
      // Compares with the last entry alone: staying in MOVE for several frames gives one entry,
      // while coming back to MOVE after ATTACK adds a second.
      if (seen.empty() || seen.back() != s) seen.push_back(s);
    }
  };
};

TEST_F(unit_state_test, requests_and_hits_drive_a_unit_from_appearing_to_death) {
  enter_battle();
  // The party walks at the team's speed, twice the soldier's own.
  ASSERT_TRUE(ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 4.0f));
  test_unit* monster = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 5.0f);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  ASSERT_FLOAT_EQ(soldier->move_vel(), 2.0f);
  trail seen;

  // The start stores MOVE as the basic state but makes APPEAR the current one. The basic state is
  // what the unit goes to when the animation is over, here after 4 * 0.125 = 0.5 s.
  ASSERT_TRUE(ns_unit::unit_mgr::instance().battle_start(soldier));
  seen.note(soldier);
  EXPECT_EQ(soldier->current_state_type(), state::APPEAR);
  EXPECT_EQ(soldier->basic_state(), state::MOVE);
  step({soldier, monster}, 4);  // the 0.5 s appear animation
  seen.note(soldier);
  ASSERT_EQ(soldier->current_state_type(), state::MOVE);
  EXPECT_EQ(soldier->target_id(), 7001);

  // 0.5 per frame at the team's 4.0 (not the soldier's 2.0), stopped at its range.
  float last_x = soldier->x();
  // The walk covers less than 5.0 at 0.5 a frame, so it takes under 10 frames. The cap of 20 ends
  // the loop for a unit that does not arrive, and the check for ATTACK after it then fails.
  for (int i = 0; i < 20 && soldier->current_state_type() == state::MOVE; ++i) {
    step({soldier, monster});
    seen.note(soldier);
    // The frame of arrival is left out, because there the soldier is put at its range and need not
    // cover a full 0.5.
    if (soldier->current_state_type() == state::MOVE) {
      EXPECT_FLOAT_EQ(soldier->x() - last_x, 0.5f);
      last_x = soldier->x();
    }
  }
  ASSERT_EQ(soldier->current_state_type(), state::ATTACK);
  EXPECT_TRUE(soldier->did_move_real());
  // The soldier stops where its reach goes 0.01 past the monster's left edge, so it stands just
  // inside its range and not exactly on the border.
  EXPECT_FLOAT_EQ(soldier->right() + soldier->range(), monster->left() + 0.01f);
  EXPECT_FLOAT_EQ(monster->x(), 5.0f);

  // No step runs between the two blows, so the HURT of the first is still current when the second
  // one lands. That is why the trail goes from HURT to DEAD_ANI without a return to MOVE.
  ASSERT_TRUE(hit(soldier, monster, 30.0f));
  seen.note(soldier);
  EXPECT_EQ(soldier->current_state_type(), state::HURT);
  EXPECT_NEAR(hp_of(soldier), 70.0f, 0.3f);  // 30 within the 1 % spread

  // 500 is far more than the 70 or so left. The HP ends at 0 and does not go negative.
  ASSERT_TRUE(hit(soldier, monster, 500.0f));
  seen.note(soldier);
  EXPECT_TRUE(soldier->is_dead());
  EXPECT_FLOAT_EQ(hp_of(soldier), 0.0f);
  ASSERT_EQ(soldier->current_state_type(), state::DEAD_ANI);
  // The 1.5 s death animation is cut at 1.0 s of the dying state.
  step({soldier, monster}, 7);
  seen.note(soldier);
  EXPECT_EQ(soldier->current_state_type(), state::DEAD_ANI);
  // Seven frames made 0.875 s, still under the limit. This eighth one reaches 1.0 s and ends the
  // dying, although the animation has 0.5 s left.
  step({soldier, monster});
  seen.note(soldier);
  EXPECT_EQ(soldier->current_state_type(), state::DEAD);
  EXPECT_FALSE(soldier->is_visible());
  // The attack cooldown does not outlive the unit: it is gone once DEAD is reached.
  EXPECT_FALSE(soldier->is_exist_cooltime(cool::ATTACK));

  EXPECT_EQ(seen.seen, (std::vector<state>{state::APPEAR, state::MOVE, state::ATTACK, state::HURT, state::DEAD_ANI,
                                           state::DEAD}));
}

TEST_F(unit_state_test, a_death_animation_shorter_than_the_limit_ends_the_dying_at_its_own_end) {
  // With this rig the death animation takes 0.5 s, half the 1.0 s limit of the dying state, so the
  // animation's end is the first of the two to come.
  test_unit* u = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f, PLAIN_RIG);
  // The first argument chooses the way to die: false goes through the animation in DEAD_ANI, true
  // goes directly to DEAD.
  ASSERT_TRUE(u->dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL));
  ASSERT_EQ(u->current_state_type(), state::DEAD_ANI);
  // Three frames are 0.375 s, so the 0.5 s animation is still running.
  step({u}, 3);
  EXPECT_EQ(u->current_state_type(), state::DEAD_ANI);
  step({u});  // 0.5 s: the animation's end
  EXPECT_EQ(u->current_state_type(), state::DEAD);
  // The state object can still be fetched after the unit has left it for DEAD. Its time flag tells
  // which of the two ends came first, which the current state alone does not show.
  const auto* dying = dynamic_cast<const ns_unit::state_dead_ani*>(u->get_state(state::DEAD_ANI).get());
  ASSERT_NE(dying, nullptr);
  EXPECT_FALSE(dying->is_time_up());
}

TEST_F(unit_state_test, a_unit_healed_while_dying_returns_to_its_basic_state) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  // With false as second argument the basic state is stored without starting the appear animation.
  // With true the same call would also ask for APPEAR.
  ASSERT_TRUE(u->reset_basic_state(state::IDLE_COOLTIME, false, false));
  ASSERT_TRUE(u->dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL));
  const number healed(2.0f);
  // Only the HP is raised here and no state is requested. The next update of the dying unit is
  // what brings it back to the stored IDLE_COOLTIME.
  ASSERT_TRUE(u->brain()->reset_hp(&healed));
  step({u});
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
}

TEST_F(unit_state_test, an_appearing_unit_that_is_already_dead_goes_straight_to_dead) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  // An HP of 0.5 already counts as dead, although it is above zero. By the end of the request it
  // reads 0.
  const number half(0.5f);
  u->brain()->set_hp(&half);
  EXPECT_TRUE(u->is_dead());
  // The request reports success even though the unit ends in DEAD and not in APPEAR, so the result
  // does not tell which state was entered. The animation name shows that the appearing did not
  // begin.
  ASSERT_TRUE(u->set_state_appear());
  EXPECT_EQ(u->current_state_type(), state::DEAD);
  EXPECT_FLOAT_EQ(hp_of(u), 0.0f);
  EXPECT_FALSE(u->data()->is_enable_dead_list());
  EXPECT_NE(u->model()->current_ani_name(), "appear");
}

TEST_F(unit_state_test, a_monster_sent_walking_attacks_at_its_first_update_without_stepping) {
  enter_battle();
  ASSERT_TRUE(ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 4.0f));
  // At 9.0 this monster is far from the summon at 0.0, so reaching its range cannot be what sends
  // the summon to ATTACK.
  make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 9.0f);
  // A monster on the player's side (a summon): monsters walk at speed 0.
  test_unit* summon = make_ready(team::MY_TEAM, 6001, kind::MONSTER, 0.0f);
  // The argument false asks for the ordinary walk, MOVE. True would give MOVE_FORCE.
  ASSERT_TRUE(summon->set_state_move(false));
  ASSERT_EQ(summon->current_state_type(), state::MOVE);
  step({summon});
  EXPECT_EQ(summon->current_state_type(), state::ATTACK);
  // A walk at the team's 4.0 would have brought the summon to 0.5 in this frame.
  EXPECT_FLOAT_EQ(summon->x(), 0.0f);
}

TEST_F(unit_state_test, walking_picks_the_first_monster_in_the_campaign_and_the_last_hero_in_pvp) {
  enter_battle();
  // The two monsters are added in the order of their ids, so the expected 7001 is the first one
  // added, and here also the nearer one.
  make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 5.0f);
  make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 6.0f);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001);
  // The target is picked inside this request: no frame runs before it is read.
  ASSERT_TRUE(soldier->set_state_move(false));
  EXPECT_EQ(soldier->target_id(), 7001);

  enter_battle(ns_scene::scene_enum::index::PVP_BASIC);
  make_ready(team::ENEMY_TEAM, 1001, kind::HERO, 5.0f);
  make_ready(team::ENEMY_TEAM, 1002, kind::HERO, 6.0f);
  // This monster is the last opponent added and the farthest. The expected target is still 1002,
  // which tells the last hero from the last unit of any kind.
  make_ready(team::ENEMY_TEAM, 7003, kind::MONSTER, 7.0f);
  test_unit* mine = make_ready(team::MY_TEAM, 3002);
  ASSERT_TRUE(mine->set_state_move(false));
  EXPECT_EQ(mine->target_id(), 1002);
}

TEST_F(unit_state_test, walking_without_opponents_stands_and_a_lost_target_is_replaced_a_frame_before_stepping) {
  // No battle: no walk animation, no step, no attack.
  test_unit* alone = make_ready(team::MY_TEAM, 3001);
  // The request succeeds and MOVE is entered even with nobody to walk to. What is missing is the
  // animation and the movement.
  ASSERT_TRUE(alone->set_state_move(false));
  EXPECT_NE(alone->model()->current_ani_name(), "move");
  step({alone}, 3);
  EXPECT_EQ(alone->current_state_type(), state::MOVE);
  EXPECT_FLOAT_EQ(alone->x(), 0.0f);

  enter_battle();
  ASSERT_TRUE(ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 4.0f));
  test_unit* first = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 8.0f);
  make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 9.0f);
  test_unit* soldier = make_ready(team::MY_TEAM, 3002);
  ASSERT_TRUE(soldier->set_state_move(false));
  ASSERT_EQ(soldier->target_id(), 7001);
  // The first target dies and its team takes it out.
  first->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
  // Taking the unit out by hand leaves 7002 as the one opponent that can be found in the next
  // update.
  battle_mgr::instance().enemy_team()->remove_unit_from_items(7001);
  // Losing the target costs one frame: this update picks 7002 and leaves x at 0.0. The next one
  // walks 4.0 * 0.125 = 0.5.
  step({soldier});
  EXPECT_EQ(soldier->target_id(), 7002);
  EXPECT_FLOAT_EQ(soldier->x(), 0.0f);
  step({soldier});
  EXPECT_FLOAT_EQ(soldier->x(), 0.5f);
  // Nobody left: the target is dropped and the unit walks on the spot. (The live monster taken
  // out of the registry by hand is reported by the enemy side's count check.)
  {
    // The braces limit the expected error to this one removal. The two counts in the message are
    // the 0 units left in the team and the 1 monster that is still alive.
    tw_test::expect_error e("check_count_exception_empty error. team_unit_count : 0, tag_unit count : 1");
    battle_mgr::instance().enemy_team()->remove_unit_from_items(7002);
  }
  // With the last opponent gone the state stays MOVE, but the target id goes back to -1 and x
  // keeps the 0.5 reached before.
  step({soldier}, 2);
  EXPECT_EQ(soldier->current_state_type(), state::MOVE);
  EXPECT_EQ(soldier->target_id(), -1);
  EXPECT_FLOAT_EQ(soldier->x(), 0.5f);
}

TEST_F(unit_state_test, an_attack_lands_at_the_hit_frame_and_returns_through_the_basic_state) {
  enter_battle();
  ASSERT_TRUE(ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 4.0f));
  test_unit* monster = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 2.0f);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.6f);
  // This starts the attack cooldown that the frames below count down, and it makes MOVE the state
  // to return to when the attack animation ends.
  ASSERT_TRUE(soldier->reset_basic_state(state::MOVE, false, false));
  ASSERT_TRUE(soldier->set_state_move(false));
  step({soldier});  // already within range: put at its range, ATTACK, the attack cooldown still running
  ASSERT_EQ(soldier->current_state_type(), state::ATTACK);
  // Being put at its range shifts the soldier back from 0.6 to 0.51. That correction does not
  // count as real movement, unlike the walk in the first test.
  EXPECT_FALSE(soldier->did_move_real());
  EXPECT_FLOAT_EQ(soldier->x(), 0.51f);
  step({soldier, monster}, 6);  // the 1 s cooldown ends in the 7th frame: the attack starts
  EXPECT_FALSE(soldier->is_attack_ani_ing());
  // The frame spent in MOVE and the six after it ran 7 * 0.125 = 0.875 s of the cooldown. This one
  // completes the 1.0 s and starts the animation, but the monster keeps its 100 HP until the hit
  // frame.
  step({soldier, monster});
  EXPECT_TRUE(soldier->is_attack_ani_ing());
  EXPECT_FLOAT_EQ(hp_of(monster), 100.0f);
  // Two frames would give 0.25 s, short of the hit frame. The third gives 0.375 s and is the first
  // one past 0.3 s.
  step({soldier, monster}, 3);  // the hit frame at 0.3 s
  EXPECT_NEAR(hp_of(monster), 90.0f, 0.1f);  // 10 within the 1 % spread
  EXPECT_EQ(monster->current_state_type(), state::HURT);
  // The animation's end sends the soldier to MOVE, and the next update back to ATTACK.
  trail seen;
  // The first entry expected in the trail is MOVE, so the attack animation has to end in the first
  // of these four frames. The soldier is still within range, so the pass through MOVE changes
  // neither its position nor the movement flag.
  for (int i = 0; i < 4; ++i) {
    step({soldier, monster});
    seen.note(soldier);
  }
  EXPECT_EQ(seen.seen, (std::vector<state>{state::MOVE, state::ATTACK}));
  EXPECT_FALSE(soldier->did_move_real());
  EXPECT_FLOAT_EQ(soldier->x(), 0.51f);
}

TEST_F(unit_state_test, a_forced_attack_goes_at_once_and_a_lost_target_waits_for_the_animation) {
  enter_battle();
  test_unit* monster = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 1.5f);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001);
  // Storing the basic state also starts the attack cooldown, which a forced attack then has to
  // pass over.
  ASSERT_TRUE(soldier->reset_basic_state(state::IDLE_COOLTIME, false, false));
  ASSERT_TRUE(soldier->set_state_idle_cooltime());
  // The target has to be set before the forced attack. Without one, attack_force() sends the unit
  // to its basic state.
  ASSERT_TRUE(soldier->set_attack_target(monster));
  ASSERT_TRUE(soldier->attack_force());
  ASSERT_EQ(soldier->current_state_type(), state::ATTACK);
  ASSERT_TRUE(soldier->is_exist_cooltime(cool::ATTACK));  // still running from the reset
  step({soldier});
  EXPECT_TRUE(soldier->is_attack_ani_ing());
  // The force flag is used up by the attack that it starts, so it does not carry over to the next
  // one.
  EXPECT_FALSE(soldier->data()->is_attack_force());
  // The target dies during the animation: the state holds until the animation's end.
  monster->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
  step({soldier});
  EXPECT_EQ(soldier->current_state_type(), state::ATTACK);
  // The dead monster stays the target as long as the animation runs. The state does not drop it in
  // the middle of the blow.
  EXPECT_EQ(soldier->target_id(), 7001);
  // The animation ends within these frames. The soldier then goes to the stored basic state and
  // does not look for another opponent from ATTACK.
  step({soldier}, 5);
  EXPECT_EQ(soldier->current_state_type(), state::IDLE_COOLTIME);
}

TEST_F(unit_state_test, a_unit_standing_its_ground_strikes_back_at_the_nearest_opponent_fighting_it) {
  enter_battle();
  test_unit* monster = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 3.0f);
  test_unit* other = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 6.0f);
  // Waiting in IDLE_COOLTIME is what makes the monster one that stands its ground: it answers
  // attackers and does not walk to them.
  ASSERT_TRUE(monster->reset_basic_state(state::IDLE_COOLTIME, false, false));
  ASSERT_TRUE(monster->set_state_idle_cooltime());
  // Opponents that are not fighting it: one aimed at it but not attacking, one attacking another.
  test_unit* walking = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 2.8f);
  test_unit* elsewhere = make_ready(team::MY_TEAM, 3002, kind::SOLDIER, 2.9f);
  ASSERT_TRUE(walking->set_attack_target(monster));
  ASSERT_TRUE(walking->set_state_idle());
  ASSERT_TRUE(elsewhere->set_attack_target(other));
  // NONE as the expected state means that the current one is not checked, so the unit is put into
  // ATTACK directly.
  ASSERT_TRUE(elsewhere->set_state(state::ATTACK, state::NONE));
  // Without its cooldown the monster is free to strike. If it stays idle, the reason is that
  // nobody is fighting it.
  monster->remove_cooltime(cool::ATTACK);
  step({monster});
  EXPECT_EQ(monster->current_state_type(), state::IDLE_COOLTIME);
  EXPECT_EQ(monster->target_id(), -1);

  // Two fight it: it waits for its attack interval, then takes the nearer one.
  test_unit* far = make_ready(team::MY_TEAM, 3003, kind::SOLDIER, 0.5f);
  // This one stands 1.0 from the monster at 3.0 and the other 2.5. It is added second, so taking
  // the first attacker found would give the wrong id. The two soldiers at 2.8 and 2.9 are nearer
  // still, but they do not count because they are not fighting this monster.
  test_unit* near = make_ready(team::MY_TEAM, 3004, kind::SOLDIER, 2.0f);
  for (test_unit* u : {far, near}) {
    ASSERT_TRUE(u->set_attack_target(monster));
    ASSERT_TRUE(u->set_state(state::ATTACK, state::NONE));
  }
  // With the cooldown back, the monster has attackers and still has to hold for this frame.
  // Removing it is the one change before the frame in which it strikes.
  ASSERT_TRUE(monster->add_attack_cooltime());
  step({monster});
  EXPECT_EQ(monster->current_state_type(), state::IDLE_COOLTIME);
  monster->remove_cooltime(cool::ATTACK);
  step({monster});
  EXPECT_EQ(monster->current_state_type(), state::ATTACK);
  EXPECT_EQ(monster->target_id(), near->id());
}

TEST_F(unit_state_test, a_hit_during_the_hurt_animation_plays_it_again_without_a_state_change) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  ASSERT_TRUE(u->reset_basic_state(state::IDLE_COOLTIME, false, false));
  ASSERT_TRUE(u->set_state_idle_cooltime());
  ASSERT_TRUE(u->set_state_hurt(false));
  ASSERT_EQ(u->current_state_type(), state::HURT);
  step({u}, 2);  // 0.25 s of the 0.3 s animation
  // Asked for again in HURT, the request succeeds and the animation starts over from here, at 0.25
  // s.
  ASSERT_TRUE(u->set_state_hurt(false));
  EXPECT_EQ(u->current_state_type(), state::HURT);
  step({u});  // 0.375 s after the first hit: the replayed animation still runs
  EXPECT_EQ(u->current_state_type(), state::HURT);
  // The replay began at 0.25 s and lasts 0.3 s, so it ends at 0.55 s. These two frames bring the
  // clock to 5 * 0.125 = 0.625 s, past that end.
  step({u}, 2);
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
}

// Which basic state a unit takes at battle start: its side, the scene and whether it can walk.
TEST_F(unit_state_test, the_basic_state_follows_the_side_and_the_scene) {
  const struct {
    const char* what;
    ns_scene::scene_enum::index scene;
    team side;
    kind k;
    // The expected result of battle_start(). Where it is false, the unit must be left without a
    // basic state and without a current one.
    bool ok;
    state expected;
  } table[] = {
      {"the party walks", ns_scene::scene_enum::index::GAME, team::MY_TEAM, kind::SOLDIER, true, state::MOVE},
      {"a unit whose table row cannot walk waits, even in the party", ns_scene::scene_enum::index::GAME,
       team::MY_TEAM, kind::MONSTER, true, state::IDLE_COOLTIME},
      {"the campaign's enemies wait", ns_scene::scene_enum::index::GAME, team::ENEMY_TEAM, kind::SOLDIER, true,
       state::IDLE_COOLTIME},
      {"in PvP both sides walk", ns_scene::scene_enum::index::PVP_BASIC, team::ENEMY_TEAM, kind::HERO, true,
       state::MOVE},
      {"no third side outside the raid", ns_scene::scene_enum::index::GAME, team::OTHER_TEAM, kind::HERO, false,
       state::NONE},
  };
  int id = 3001;
  for (const auto& row : table) {
    // A battle is entered only when the scene differs from the row before, so rows of one scene in
    // a row share a battle. The order of the rows decides how often it changes.
    if (scenes().current_scene_index() != row.scene) enter_battle(row.scene);
    test_unit* u = make_ready(row.side, id++, row.k);
    EXPECT_EQ(ns_unit::unit_mgr::instance().battle_start(u), row.ok) << row.what;
    EXPECT_EQ(u->basic_state(), row.expected) << row.what;
    EXPECT_EQ(u->current_state_type(), row.ok ? state::APPEAR : state::NONE) << row.what;
  }
  // Outside a battle an enemy keeps the basic state it had.
  battle_mgr::instance().dispose_team();
  // The loop has raised id past the last row, so this unit gets an id of its own. With the teams
  // disposed, the start fails and the stored MOVE is left as it was.
  test_unit* u = make_ready(team::ENEMY_TEAM, id, kind::SOLDIER);
  ASSERT_TRUE(u->reset_basic_state(state::MOVE, false, false));
  EXPECT_FALSE(ns_unit::unit_mgr::instance().battle_start(u));
  EXPECT_EQ(u->basic_state(), state::MOVE);
}

TEST_F(unit_state_test, a_cooldown_that_kills_a_walking_unit_ends_its_step) {
  enter_battle();
  ASSERT_TRUE(ns_unit::hero::hero_mgr::instance().set_move_vel(team::MY_TEAM, 4.0f));
  make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 9.0f);
  // The last argument gives the summon a life of 0.25 s, held as its LIVE cooldown. That is two
  // frames of 0.125 s.
  test_unit* summon = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f, FULL_RIG, 0, 0.25f);
  ASSERT_TRUE(summon->is_exist_cooltime(cool::LIVE));
  ASSERT_TRUE(summon->set_state_move(false));
  step({summon});
  EXPECT_FLOAT_EQ(summon->x(), 0.5f);
  step({summon});  // the LIVE cooldown ends inside this step: the unit dies and does not step
  EXPECT_EQ(summon->current_state_type(), state::DEAD);
  // The cooldowns are advanced before the walking part of an update. In the other order the unit
  // would have moved once more, to 1.0, before dying.
  EXPECT_FLOAT_EQ(summon->x(), 0.5f);
}

TEST_F(unit_state_test, disabled_states_drop_the_attack_cooldown_and_restart_it_on_leaving) {
  for (state disabled : {state::STUN, state::DAZZLE, state::FLAT}) {
    // The id is built from the number of the state, which gives each pass of the loop a unit of
    // its own.
    test_unit* u = make_ready(team::MY_TEAM, 3001 + static_cast<int>(disabled));
    // A ready unit already has its attack cooldown running. Without this check, its absence in the
    // disabled state would prove nothing.
    ASSERT_TRUE(u->is_exist_cooltime(cool::ATTACK));
    ASSERT_TRUE(u->set_state(disabled, state::NONE));
    EXPECT_FALSE(u->is_exist_cooltime(cool::ATTACK)) << static_cast<int>(disabled);
    ASSERT_TRUE(u->set_state_idle_cooltime());
    EXPECT_TRUE(u->is_exist_cooltime(cool::ATTACK)) << static_cast<int>(disabled);
    // Leaving also sets the skill check to 0.01 s, less than one frame, so it comes due at the
    // next update that advances it.
    EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::CHECK_USE_SKILL), 0.01f) << static_cast<int>(disabled);
  }
  // Left within its 0.2 s squash, the flattening's way back wins: the model ends upright.
  test_unit* flat = make_ready(team::MY_TEAM, 3100);
  ASSERT_TRUE(flat->set_state_flat());
  // Only 0.05 s of the 0.2 s squash has run when the state is left. The ten frames after it make
  // 0.5 s, time enough for a squash that was still active to spoil the scale.
  frames(1, 0.05f);
  ASSERT_TRUE(flat->set_state_idle_cooltime());
  frames(10, 0.05f);
  EXPECT_FLOAT_EQ(flat->model_obj()->scale().y, 1.0f);
}

// Which cooldowns a state advances: all, the buffs only, or none.
TEST_F(unit_state_test, each_state_advances_the_cooldowns_its_kind_allows) {
  enum class advance { ALL, BUFF, NONE };
  const struct {
    state s;
    advance a;
  } table[] = {
      {state::IDLE, advance::NONE},         {state::IDLE_COOLTIME, advance::ALL},  {state::MOVE, advance::ALL},
      {state::MOVE_FORCE, advance::ALL},    {state::ATTACK, advance::ALL},         {state::ATTACK_MAKE, advance::ALL},
      {state::DEAD, advance::NONE},         {state::DEAD_ANI, advance::NONE},      {state::USE_SKILL, advance::ALL},
      {state::HURT, advance::ALL},          {state::DAZZLE, advance::BUFF},        {state::STUN, advance::BUFF},
      {state::FLAT, advance::BUFF},         {state::SKILL_TORNADO, advance::NONE}, {state::SKILL_RUSH, advance::NONE},
      {state::SKILL_FLAT_MOVE, advance::NONE}, {state::APPEAR, advance::NONE},
  };
  int id = 3001;
  for (const auto& row : table) {
    // Each row has a fresh unit, so neither the state nor the cooldowns of one row can reach the
    // next.
    test_unit* u = make_ready(team::MY_TEAM, id++);
    ASSERT_TRUE(u->set_state(row.s, state::NONE)) << static_cast<int>(row.s);
    ASSERT_EQ(u->current_state_type(), row.s);
    // The pair differs in the first flag, false for the plain cooldown and true for the buff, and
    // both last 0.5 s.
    ASSERT_GE(u->add_cooltime(cool::TWINKLE, 0.5f, false, true, false, false, true), 0);
    ASSERT_GE(u->add_cooltime(cool::BUFF_DEF_ADD, 0.5f, true, true, false, false, true), 0);
    // One update of 1.0 s is twice the length of either cooldown, so one that is still there
    // afterwards was not advanced at all.
    u->update_brain(1.0f, true);
    const bool plain_left = u->is_exist_cooltime(cool::TWINKLE);
    const bool buff_left = u->is_exist_cooltime(cool::BUFF_DEF_ADD);
    // ALL must clear both cooldowns, BUFF clears the buff and keeps the plain one, and NONE keeps
    // both. So the plain one is left in every case but ALL, and the buff is left in the case NONE
    // alone.
    EXPECT_EQ(plain_left, row.a != advance::ALL) << static_cast<int>(row.s);
    EXPECT_EQ(buff_left, row.a == advance::NONE) << static_cast<int>(row.s);
  }
  // A frame that does not allow cooldowns runs the state but advances nothing, not even buffs.
  test_unit* u = make_ready(team::MY_TEAM, id);
  ASSERT_TRUE(u->set_state_idle_cooltime());
  ASSERT_GE(u->add_cooltime(cool::BUFF_DEF_ADD, 0.5f, true, true, false, false, true), 0);
  EXPECT_TRUE(u->update_brain(1.0f, false));
  EXPECT_TRUE(u->is_exist_cooltime(cool::BUFF_DEF_ADD));
}

// The ways into the states (the transition table), each request from a state it is allowed from
// or refused in.
TEST_F(unit_state_test, the_ways_into_each_state_follow_the_transition_table) {
  using unit_fn = std::function<void(test_unit&)>;
  const unit_fn none = [](test_unit&) {};
  // Goes through the brain, which makes the unit dead without moving it to another state. The rows
  // use this to get a unit that is dead but still in ATTACK or DEAD_ANI.
  const unit_fn kill = [](test_unit& u) { u.brain()->dead(true, ns_unit::unit_enum::dead_reason::NORMAL); };
  const unit_fn basic_idle_cooltime = [](test_unit& u) { u.reset_basic_state(state::IDLE_COOLTIME, false, false); };
  const unit_fn basic_move = [](test_unit& u) { u.reset_basic_state(state::MOVE, false, false); };
  // Sets just the id. There is no unit 7001 in this test, so the rows show that attack_force()
  // needs an id and not a living target.
  const unit_fn aim = [](test_unit& u) { u.data()->set_target_id(7001); };
  // Builds a step that gives the unit a cooldown of that kind. No update runs in this test, so the
  // 5 s do not count down before the request is made.
  const auto hold = [](cool in_kind) {
    return [in_kind](test_unit& u) { u.add_cooltime(in_kind, 5.0f, true, true, false, false, true); };
  };
  const struct {
    const char* what;
    // The starting state is set by the generic request, which does not look at the HP. A living
    // unit can therefore start in DEAD, and a row that needs a dead one calls kill as well.
    state from;
    unit_fn prepare;
    unit_fn request;
    state expected;
  } table[] = {
      {"APPEAR: forced basic-state set-up from a disabled state", state::HURT, none,
       [](test_unit& u) { u.reset_basic_state(state::MOVE, true, true); }, state::APPEAR},
      {"APPEAR: unforced set-up waits in a disabled state", state::HURT, none,
       [](test_unit& u) { u.reset_basic_state(state::MOVE, true, false); }, state::HURT},
      {"APPEAR: unforced set-up from an action state", state::IDLE_COOLTIME, none,
       [](test_unit& u) { u.reset_basic_state(state::MOVE, true, false); }, state::APPEAR},
      {"IDLE: the team's idle from any state", state::DEAD, none, [](test_unit& u) { u.set_state_idle(); },
       state::IDLE},
      {"IDLE_COOLTIME: basic state from a living state", state::ATTACK, basic_idle_cooltime,
       [](test_unit& u) { u.set_basic_state(); }, state::IDLE_COOLTIME},
      {"IDLE_COOLTIME: never for a dead unit", state::ATTACK,
       [&](test_unit& u) {
         // The basic state is stored first, so the death is what stops the return and not the lack
         // of a state to return to.
         basic_idle_cooltime(u);
         kill(u);
       },
       [](test_unit& u) { u.set_basic_state(); }, state::ATTACK},
      {"MOVE: basic state from a living state", state::STUN, basic_move, [](test_unit& u) { u.set_basic_state(); },
       state::MOVE},
      {"MOVE: refused while the hurt animation plays", state::HURT, basic_move,
       [](test_unit& u) { u.set_basic_state(); }, state::HURT},
      {"MOVE: no return for a basic state of IDLE", state::ATTACK,
       [](test_unit& u) {
         // The order matters: reset_stat() takes over the speed of 0, and the request for MOVE
         // then meets a unit that cannot walk. Its basic state becomes IDLE, for which
         // set_basic_state() leaves the unit in ATTACK.
         u.move_speed = 0.0f;
         u.reset_stat();
         u.reset_basic_state(state::MOVE, false, false);
       },
       [](test_unit& u) { u.set_basic_state(); }, state::ATTACK},
      {"MOVE_FORCE: the team's forced walk from any state", state::HURT, none,
       [](test_unit& u) { u.set_state_move(true); }, state::MOVE_FORCE},
      {"ATTACK: a forced attack with a target", state::IDLE_COOLTIME, aim, [](test_unit& u) { u.attack_force(); },
       state::ATTACK},
      {"ATTACK: a forced attack without target goes to the basic state", state::IDLE_COOLTIME, basic_move,
       [](test_unit& u) { u.attack_force(); }, state::MOVE},
      {"ATTACK: no forced attack from a disabled state", state::HURT, aim, [](test_unit& u) { u.attack_force(); },
       state::HURT},
      {"HURT: a hit from an action state", state::IDLE_COOLTIME, none, [](test_unit& u) { u.set_state_hurt(false); },
       state::HURT},
      {"HURT: a hit during a skill move is ignored", state::SKILL_RUSH, none,
       [](test_unit& u) { u.set_state_hurt(false); }, state::SKILL_RUSH},
      {"HURT: a forced hit during a skill move", state::SKILL_RUSH, none,
       [](test_unit& u) { u.set_state_hurt(true); }, state::HURT},
      {"HURT: a hit on a flattened unit is ignored", state::IDLE_COOLTIME, hold(cool::BUFF_FLAT),
       [](test_unit& u) { u.set_state_hurt(false); }, state::IDLE_COOLTIME},
      {"HURT: never while stunned, even forced", state::IDLE_COOLTIME, hold(cool::BUFF_STUN),
       [](test_unit& u) { u.set_state_hurt(true); }, state::IDLE_COOLTIME},
      {"HURT: never for a unit that cannot be hit", state::IDLE_COOLTIME, [](test_unit& u) { u.hide(false); },
       [](test_unit& u) { u.set_state_hurt(true); }, state::IDLE_COOLTIME},
      {"STUN: a stun from any state", state::ATTACK, none, [](test_unit& u) { u.set_state_stun(); }, state::STUN},
      {"DAZZLE: a dazzle from any state", state::HURT, none, [](test_unit& u) { u.set_state_dazzle(); },
       state::DAZZLE},
      {"FLAT: a flattening from any state", state::SKILL_TORNADO, none, [](test_unit& u) { u.set_state_flat(); },
       state::FLAT},
      {"STUN: a walk asked while stunned", state::IDLE_COOLTIME, hold(cool::BUFF_TIME_STOP),
       [](test_unit& u) { u.set_state_move(false); }, state::STUN},
      {"DAZZLE: a walk asked while dazzled", state::IDLE_COOLTIME, hold(cool::BUFF_DAZZLE),
       [](test_unit& u) { u.set_state_move(false); }, state::DAZZLE},
      {"STUN: stun wins over dazzle", state::IDLE_COOLTIME,
       [&](test_unit& u) {
         // The dazzle is added first and the stun still wins, here through BUFF_SHOCK.
         // BUFF_TIME_STOP in a row above leads to the same STUN.
         hold(cool::BUFF_DAZZLE)(u);
         hold(cool::BUFF_SHOCK)(u);
       },
       [](test_unit& u) { u.set_state_move(false); }, state::STUN},
      {"SKILL_TORNADO: only the generic request, from any state", state::DEAD, none,
       [](test_unit& u) { u.set_state(state::SKILL_TORNADO, state::NONE); }, state::SKILL_TORNADO},
      {"generic request refused when the expected state is not current", state::IDLE, none,
       [](test_unit& u) { u.set_state(state::MOVE, state::ATTACK); }, state::IDLE},
      {"generic request with IDLE expected checks nothing", state::ATTACK, none,
       [](test_unit& u) { u.set_state(state::MOVE, state::IDLE); }, state::MOVE},
      {"DEAD_ANI: a death with animation from any living state", state::ATTACK, none,
       [](test_unit& u) { u.dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL); }, state::DEAD_ANI},
      {"DEAD: a direct death", state::HURT, none,
       [](test_unit& u) { u.dead(true, true, true, ns_unit::unit_enum::dead_reason::NORMAL); }, state::DEAD},
      {"DEAD: the dying state asked for DEAD", state::DEAD_ANI, kill, [](test_unit& u) { u.set_state_dead(); },
       state::DEAD},
      {"DEAD: never for a living unit", state::ATTACK, none, [](test_unit& u) { u.set_state_dead(); },
       state::ATTACK},
      {"DEAD_ANI: a second death of a dead unit is refused", state::DEAD, kill,
       [](test_unit& u) { u.dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL); }, state::DEAD},
      {"DEAD_ANI: a unit at HP 0 still attacking dies again", state::ATTACK, kill,
       [](test_unit& u) { u.dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL); }, state::DEAD_ANI},
  };
  int id = 3001;
  for (const auto& row : table) {
    test_unit* u = make_ready(team::MY_TEAM, id++);
    ASSERT_TRUE(u->set_state(row.from, state::NONE)) << row.what;
    // Runs after the starting state is set, so whatever it adds, such as a cooldown, a target or a
    // death, meets the unit already in that state.
    row.prepare(*u);
    row.request(*u);
    // The results of the requests are not looked at. A refusal shows as a state that has not
    // changed, so in those rows the expected state equals the starting one.
    EXPECT_EQ(u->current_state_type(), row.expected) << row.what;
  }
}

}  // namespace
