// The main stage as the GAME scene runs it: the loop of states over the real stage rules, its
// waves, clears, fails, boss clock, rewards and floating origin, and a seeded run's repetition.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/game_data.h"
#include "src/model/battle/scene_game/state_battle_boss.h"
#include "src/model/battle/scene_game/util_reward.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/model/player/record_info_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/headless_battle.h"
#include "tests/model/battle/main_stage_fixture.h"
#include "tests/support/long_tests.h"
#include "src/main/composition_root.h"

namespace {

using hb = tw_battle::headless_battle;
using state = ns_scene_game::enums::state_type;
using team = ns_team::team_enum::team_type;
// The seeded run: one game minute of 1/30 s frames, ten in the long form (TW_LONG_TESTS=1).
constexpr int ONE_MINUTE = 30 * 60;
constexpr int TEN_MINUTES = 30 * 600;
// The battle state's hash after each length of the run seeded with 99: every build (sanitized or
// optimised) on every machine reaches it. A deliberate change of the rules that moves the battle
// records its new values in the same commit.
constexpr std::uint64_t SEED_99_ONE_MINUTE_HASH = 3934233614547431636ull;
constexpr std::uint64_t SEED_99_TEN_MINUTES_HASH = 16047304467346065037ull;

class main_stage_test : public tw_battle::main_stage_fixture {
 protected:
  ns_scene_game::controller* controller() const { return battle_->scene()->controller_concrete(); }
  static void kill_my_hero() {
    ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->dead(false, true, true, ns_unit::unit_enum::dead_reason::NORMAL));
  }
  // Hears one float event of the hub for its lifetime.
  struct float_listener {
    ns_custom::event<void(float)>& source;
    float last = -1.0f;
    explicit float_listener(ns_custom::event<void(float)>& in_source) : source(in_source) {
      source.add(this, &float_listener::on);
    }
    ~float_listener() { source.remove(this, &float_listener::on); }
    void on(float in_value) { last = in_value; }
  };
};

TEST_F(main_stage_test, the_first_cycle_enters_through_the_chapter_change_and_clears_a_wave_that_pays_and_advances) {
  hb& battle = start(42);
  auto& place = ns_stage::stage_info_mgr::instance();
  // The first reset after a load always sees a changed chapter; on the first game the chapter
  // change passes straight to SETTING and the loop runs on to the fight.
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  EXPECT_EQ(hb::alive(team::MY_TEAM), 3);
  EXPECT_EQ(hb::alive(team::ENEMY_TEAM), 1);
  const auto* wallet = ns_goods::goods_mgr::instance().get_value_infinity(
      ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
  ASSERT_NE(wallet, nullptr);
  lib_infinity_number::infinity_number expected(*wallet);
  const auto stage_gold = ns_stage::stage_mgr::instance().get_gold(1, 1, 1);
  ASSERT_NE(stage_gold, nullptr);
  const std::int64_t hunted = ns_record::record_info_mgr::instance().hunt_monster_count();

  ASSERT_TRUE(battle.run_until([&] { return battle.clears > 0; }, TEN_MINUTES));
  EXPECT_EQ(battle.state(), state::CLEAR);
  EXPECT_EQ(place.current_wave(), 2);
  // The wave pays the stage's gold with the running gold buffs on it.
  auto paid = std::make_shared<lib_infinity_number::infinity_number>(*stage_gold);
  const float ratio = ns_scene_game::game_data::calc_gold_add_ratio(ns_scene::scene_enum::index::GAME);
  if (ratio > 0.0f) paid->multiply(1.0f + ratio, true);
  expected.add(paid.get(), true);
  EXPECT_EQ(hb::gold(), expected.ToString());
  ASSERT_FALSE(battle.deaths.empty());
  EXPECT_EQ(battle.deaths.back().side, team::ENEMY_TEAM);
  EXPECT_EQ(ns_record::record_info_mgr::instance().hunt_monster_count(), hunted + 1);
  EXPECT_EQ(controller()->util_reward()->did_take_clear_reward(), true);

  // One frame later the next cycle has begun and the next wave is being made.
  battle.step();
  EXPECT_NE(battle.state(), state::CLEAR);
  EXPECT_EQ(controller()->enemy_kill_count(), 0);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  EXPECT_EQ(hb::alive(team::ENEMY_TEAM), 1);
  EXPECT_EQ(battle.fails, 0);
}

// Entering the main stage asks the features once to refresh what the server keeps for it, as its
// first entry.
TEST_F(main_stage_test, entering_asks_the_features_for_the_first_refresh) {
  struct reports {
    std::vector<bool> refreshes;
    void onRefresh(bool in_is_init) { refreshes.push_back(in_is_init); }
  } r;
  auto& hub = game_event_mgr::instance();
  hub.event_game_scene_refresh.add(&r, &reports::onRefresh);
  hb& battle = start(42);
  const bool fought = battle.run_until([&] { return battle.state() == state::BATTLE; }, 300);
  hub.event_game_scene_refresh.remove(&r, &reports::onRefresh);
  ASSERT_TRUE(fought);
  EXPECT_EQ(r.refreshes, std::vector<bool>{true});
}

// After a login whose version check found a newer minor version, the main stage offers the
// update as it opens; not after a login without one, nor when the stage is only reloaded.
TEST_F(main_stage_test, the_minor_update_is_offered_on_entering_from_a_login_that_found_one) {
  using scene = ns_scene::scene_enum::index;
  using version = logic::enums::VERSION_STATE;
  using popup = ns_popup::popup_enum::index;
  hb& battle = start(42);
  ns_scene::scene_mgr& scenes = *ns_scene::scene_mgr::instance();
  auto& popups = ns_popup::popup_mgr::instance();
  // Through a bounce scene back into a fresh main stage: the loading scene comes from the
  // login, the reload from the stage itself.
  const auto enter_through = [&](scene in_bounce) {
    EXPECT_TRUE(scenes.change_scene(in_bounce, false, false, false, false));
    return battle.run_until(
        [&] {
          return scenes.current_scene_index() == scene::GAME && !scenes.is_changing() && battle.scene() &&
                 battle.scene()->is_ready();
        },
        600);
  };
  struct step {
    version state;
    scene through;
    bool offered;
  };
  for (const step& s : {step{version::SAME, scene::LOADING, false}, step{version::NEED_MINOR_UPDATE, scene::ABUSING_DELAY, false},
                        step{version::NEED_MINOR_UPDATE, scene::LOADING, true}}) {
    SCOPED_TRACE(ns_scene::scene_mgr::index_name(s.through));
    game_info_mgr::instance().set_version_state(s.state);
    ASSERT_TRUE(enter_through(s.through));
    // A popup opens on the frame after it is asked for.
    battle.run_until([] { return false; }, 3);
    EXPECT_EQ(popups.is_show(popup::UPDATE_MINOR), s.offered);
  }
}

// Back from the background the main stage checks the session and asks the server for its clock
// (going away asks nothing); the answer refreshes the stage, unless the stage is gone by then.
TEST_F(main_stage_test, back_from_the_background_the_stage_refreshes_from_the_servers_clock) {
  struct reports {
    std::vector<bool> refreshes;
    void onRefresh(bool in_is_init) { refreshes.push_back(in_is_init); }
  } r;
  hb& battle = start(42);
  auto& hub = game_event_mgr::instance();
  hub.event_game_scene_refresh.add(&r, &reports::onRefresh);
  auto& clock = game_connect_mgr::instance();
  clock.reset_for_test();
  // An address to ask; without a transport the request stays queued.
  lib_network::ip_info_mgr::instance().reset();
  lib_network::ip_info_mgr::instance().add_main_ip("http://127.0.0.1:1");
  lib_network::ip_info_mgr::instance().refresh();
  const std::vector<std::string> answer = {"", "1700000000"};
  app_->set_focus(false);
  const std::size_t asked_away = clock.pending_count();
  app_->set_focus(true);
  const std::size_t asked_back = clock.pending_count();
  clock.onTimeGetAns(&answer);
  const std::vector<bool> after_answer = r.refreshes;
  // Away and back again, and the stage reloaded before the answer comes.
  app_->set_focus(false);
  app_->set_focus(true);
  ns_scene::scene_mgr& scenes = *ns_scene::scene_mgr::instance();
  const bool reloaded =
      scenes.change_scene(ns_scene::scene_enum::index::ABUSING_DELAY, false, false, false, false) &&
      battle.run_until([&] { return r.refreshes.size() > after_answer.size(); }, 600);
  clock.onTimeGetAns(&answer);
  hub.event_game_scene_refresh.remove(&r, &reports::onRefresh);
  EXPECT_EQ(asked_away, 0u);
  EXPECT_EQ(asked_back, 1u);
  EXPECT_EQ(after_answer, std::vector<bool>{false});
  ASSERT_TRUE(reloaded);
  // Only the new stage's own first refresh.
  EXPECT_EQ(r.refreshes, (std::vector<bool>{false, true}));
  lib_network::ip_info_mgr::instance().reset_for_test();
}

TEST_F(main_stage_test, a_fallen_hero_fails_the_wave_at_the_next_end_check_and_the_party_is_made_again) {
  hb& battle = start(3);
  auto& place = ns_stage::stage_info_mgr::instance();
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  const std::int64_t entered = battle.frame();
  kill_my_hero();
  ASSERT_TRUE(battle.run_until([&] { return battle.fails > 0; }, 30 * 10));
  // The end checker looks every 5 s of battle time: not before, and at the first look after.
  EXPECT_GE(battle.frame() - entered, 30 * 5 - 1);
  EXPECT_LE(battle.frame() - entered, 30 * 5 + 1);
  EXPECT_EQ(battle.clears, 0);
  EXPECT_EQ(place.current_wave(), 1);
  EXPECT_EQ(hb::alive(team::ENEMY_TEAM), 0);
  // The next cycle makes the party again: a living hero fights the same wave.
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(hero->is_dead());
  EXPECT_EQ(place.current_wave(), 1);
  EXPECT_EQ(hb::alive(team::ENEMY_TEAM), 1);
}

TEST_F(main_stage_test, the_monsters_strike_back_so_a_hero_brought_low_falls_and_the_party_is_made_again) {
  hb& battle = start(11);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(hero->is_max_hp());
  // The wave's monster lasts long enough to answer.
  ns_unit::unit* standing = battle_mgr::instance().get_util_team(team::ENEMY_TEAM)->get_alive_unit();
  ASSERT_NE(standing, nullptr);
  const lib_infinity_number::infinity_number lasting(1000000);
  standing->brain()->set_hp(&lasting);
  // The wave's monster, standing its ground, answers one of the party's fighters attacking it.
  // (While the party's shots keep it flinching its own blow may not land: the strike itself is
  // what is checked here, and the unit state tests check the choice of the nearest attacker.)
  auto is_party_fighter = [&](int in_id) {
    for (auto* u : battle_mgr::instance().get_util_team(team::MY_TEAM)->get_unit_list(nullptr, false, false))
      if (u->id() == in_id) return true;
    return false;
  };
  ASSERT_TRUE(battle.run_until(
      [&] {
        return standing->current_state_type() == ns_unit::unit_enum::state_type::ATTACK &&
               is_party_fighter(standing->target_id());
      },
      30 * 20));

  // Brought to its last hit point, the hero falls to a blow of that monster; the wave fails at
  // the next end check and the next cycle makes the party again at full health.
  hero->brain()->set_hp(&ns_unit::unit_enum::HP_MIN());
  const int hero_id = hero->id();
  ASSERT_TRUE(ns_unit::util_hurt::instance().hurt(
      hero, standing, standing->stat()->attack().get(), ns_unit::unit_enum::attack_type::NORMAL,
      ns_unit::unit_enum::damage_type::NORMAL, 0.0f, 0.0f, ns_skill::skill_enum::index::NONE,
      ns_buff::buff_enum::index::NONE, true, 0.0f, 0.0f, true, ns_unit::unit_enum::unit_type::NONE, -1, nullptr,
      ns_bullet::bullet_enum::index::NONE, true));
  ASSERT_TRUE(battle.run_until(
      [&] {
        return std::any_of(battle.deaths.begin(), battle.deaths.end(),
                           [&](const hb::death& d) { return d.side == team::MY_TEAM && d.id == hero_id; });
      },
      30 * 10));
  ASSERT_TRUE(battle.run_until([&] { return battle.fails > 0; }, 30 * 10));
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(hero->is_dead());
  EXPECT_TRUE(hero->is_max_hp());
}

TEST_F(main_stage_test, the_tenth_wave_is_a_boss_fight_whose_clock_waits_for_the_first_blow_and_fails_it_at_zero) {
  auto& place = ns_stage::stage_info_mgr::instance();
  // The player stands at the boss wave (the boss follows wave 9 by itself in this mode).
  place.add_item(1);
  place.set_current_wave(10);
  game_info_mgr::instance().set_boss_battle_type(game_enum::boss_battle_type::AUTO);
  float_listener hear(game_event_mgr::instance().event_battle_time_refresh);
  hb& battle = start(5);
  ASSERT_EQ(place.current_wave(), 10);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE_BOSS; }, 300));
  auto boss = std::dynamic_pointer_cast<ns_scene_game::state_battle_boss>(battle.scene()->get_state(state::BATTLE_BOSS));
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->battle_time(), nullptr);
  EXPECT_FLOAT_EQ(boss->battle_time()->total_time(), 30.0f);
  // The clock starts with the first attack of any unit and runs down in battle time.
  ASSERT_TRUE(battle.run_until([&] { return boss->battle_time() && !boss->battle_time()->is_pause(); }, 30 * 30));
  battle.step();
  EXPECT_LT(hear.last, 30.0f);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() != state::BATTLE_BOSS; }, 30 * 40));
  EXPECT_EQ(battle.state(), state::FAIL);
  EXPECT_LE(hear.last, 0.0f);
  // A lost boss sends the party back to wave 1 with the retry countdown running.
  EXPECT_EQ(place.current_wave(), 1);
  EXPECT_TRUE(ns_stage::stage_mgr::instance().is_try_cooltime_exist());
}

TEST_F(main_stage_test, late_events_cannot_move_the_loop_and_clear_and_fail_come_from_any_state) {
  hb& battle = start(11);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  // A chapter load finishing, a game start or a camera arrival outside their states change nothing.
  game_event_mgr::instance().dispatch_chapter_load_complete();
  game_event_mgr::instance().dispatch_game_start();
  game_event_mgr::instance().dispatch_camera_arrived();
  EXPECT_EQ(battle.state(), state::BATTLE);
  // Give up fails the wave whatever state is current.
  game_event_mgr::instance().dispatch_giveup();
  EXPECT_EQ(battle.state(), state::FAIL);
  // A timed bridge waits its time out, then hops on.
  ASSERT_TRUE(battle.scene()->set_bridge_state(state::IDLE, 0.5f, false));
  battle.step();
  EXPECT_EQ(battle.state(), state::BRIDGE);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::IDLE; }, 30));
}

TEST_F(main_stage_test, the_battle_world_returns_to_the_origin_once_the_camera_stands_1000_units_out) {
  hb& battle = start(13);
  ASSERT_TRUE(battle.run_until([&] { return battle.state() == state::BATTLE; }, 300));
  engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  ASSERT_NE(cam, nullptr);
  const float half = ns_camera::camera_mgr::instance().camera_width() / 2.0f;
  const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
  ASSERT_NE(hero, nullptr);
  const float hero_x = hero->x();
  float_listener hear(game_event_mgr::instance().event_pos_x_restore);
  auto place_camera = [&](float in_left) {
    engine::vec3 p = cam->transform().local_position();
    p.x = in_left + half;
    cam->transform().set_local_position(p);
  };
  place_camera(999.9f);
  EXPECT_FALSE(controller()->check_pos_x_reset());
  EXPECT_FLOAT_EQ(hero->x(), hero_x);
  place_camera(1000.0f);
  EXPECT_TRUE(controller()->check_pos_x_reset());
  EXPECT_NEAR(hear.last, 1000.0f, 1e-3f);
  EXPECT_NEAR(hero->x(), hero_x - hear.last, 1e-3f);
  // The camera mover shifted the camera back with the world.
  EXPECT_NEAR(ns_camera::camera_mgr::instance().camera_left(), 0.0f, 1e-3f);
}

TEST_F(main_stage_test, a_refused_grant_is_reported_and_fails_the_reward_while_the_others_are_kept) {
  start(17);
  // The refusals go to the server's debug log through the direct client.
  const auto* direct = lib_network::http_connect_best_direct::instance();
  ASSERT_NE(direct, nullptr);
  const auto debug_logs = [direct] {
    int n = 0;
    for (const auto& r : direct->items()) n += r && r->packet_name() == "debug_log_req" ? 1 : 0;
    return n;
  };
  const int logs_before = debug_logs();
  ns_scene_game::util_reward reward;
  using ns_reward::reward_data;
  using rtype = ns_reward::reward_enum::type;
  const int gold_index = static_cast<int>(ns_goods::goods_enum::goods_type::GOLD);
  const std::string before = hb::gold();
  ns_scene_game::util_reward::reward_list list{std::make_shared<reward_data>(rtype::GOODS, gold_index, 5),
                                               std::make_shared<reward_data>(rtype::AWAKENING_ABILITY, 1, 1)};
  EXPECT_FALSE(reward.take_reward(&list));
  EXPECT_NE(hb::gold(), before);
  const int reported = debug_logs();
  EXPECT_GT(reported, logs_before);
  // An invalid entry refuses the whole list before anything is granted.
  const std::string after = hb::gold();
  ns_scene_game::util_reward::reward_list invalid{std::make_shared<reward_data>(rtype::GOODS, gold_index, 5),
                                                  std::make_shared<reward_data>(rtype::GOODS, gold_index, 0)};
  EXPECT_FALSE(reward.take_reward(&invalid));
  EXPECT_EQ(hb::gold(), after);
  EXPECT_EQ(debug_logs(), reported);  // nothing more was reported
}

TEST_F(main_stage_test, a_seeded_run_repeats_its_stage_wave_gold_and_battle_state) {
  // Each run in a fresh process of its own, as two starts of the game would be.
  const bool long_form = tw_test::long_tests();
  const int frames = long_form ? TEN_MINUTES : ONE_MINUTE;
  const std::uint64_t hash = long_form ? SEED_99_TEN_MINUTES_HASH : SEED_99_ONE_MINUTE_HASH;
  auto run = [&](std::uint64_t in_seed) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      hb& battle = start(in_seed);
      for (int i = 0; i < frames; ++i) battle.step();
      const auto& place = ns_stage::stage_info_mgr::instance();
      const std::string line = std::to_string(place.current_stage()) + "/" + std::to_string(place.current_wave()) +
                               "/" + hb::gold() + "/" + std::to_string(battle.clears) + "/" +
                               std::to_string(hb::state_hash());
      const ssize_t n = ::write(fds[1], line.data(), line.size());
      ::_exit(n == static_cast<ssize_t>(line.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return out;
  };
  const std::string first = run(99);
  // The run clears waves (the fourth field counts the clears; the position may have looped back
  // to wave 1).
  std::string clears = first;
  for (int field = 0; field < 3 && clears.find('/') != std::string::npos; ++field) clears.erase(0, clears.find('/') + 1);
  EXPECT_GT(std::stoll(clears.substr(0, clears.find('/'))), 0) << first;
  EXPECT_EQ(run(99), first);
  // The line ends in the state hash.
  EXPECT_EQ(first.substr(first.rfind('/') + 1), std::to_string(hash)) << first;
}

}  // namespace
