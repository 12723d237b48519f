// PvP as the game started as ./play plays it against the local server, whose new database holds
// the three built-in opponents: the start button's enable request finds one, its save loads into
// the opponent stores and the PvP scene starts; the start answer takes the key, the end scores the
// battle once and the result shows the change. A battle left without its end (the app closed) is
// reported at the next start as the kept loss, counted once however often it is sent again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_connect_mgr.h"
#include "src/features/pvp/pvp_listener.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;
using result = ns_pvp::pvp_enum::battle_result;
using step = std::function<bool()>;
using ns_pvp_basic::pvp_basic_connect_mgr;
using ns_pvp_basic::pvp_basic_mgr;

class PvpRunTest : public tw_test::live_game_fixture {
 protected:
  PvpRunTest() : live_game_fixture("tw_pvp", 300) {}

  static std::int64_t keys() { return ns_user::user_info_mgr::instance().get_goods(goods::KEY_PVP_BASIC); }
  static pvp_basic_connect_mgr& connect() { return pvp_basic_connect_mgr::instance(); }
  static pvp_basic_mgr& model() { return pvp_basic_mgr::instance(); }
  // In the campaign after the login (a new player's first entry plays offline, before it).
  static bool in_game_online() { return in_game() && !ns_network::session::instance().token().empty(); }
  // Level 1 past chapter 2, so that PvP opens, and keys to fight with.
  static bool open_pvp(std::int64_t in_keys) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = 3;
    return in_keys == 0 || ns_user::user_info_mgr::instance().add_goods(goods::KEY_PVP_BASIC, in_keys, false, "test");
  }
  // The start button's request, then the opponent loaded and its scene entered. The PvP scene
  // has no battle of its own in this build: back in the campaign, the steps send what its ready
  // and result states send.
  static std::vector<step> into_battle(std::string& out_enemy, bool& out_loaded) {
    return {
        [] { return connect().enable_get(pvp_basic_connect_mgr::send_type::BATTLE_START); },
        // The search answer names the opponent, its save answer fills the opponent stores.
        [&out_enemy, &out_loaded] {
          if (model().enemy_uid().empty() || !ns_unit::hero::hero_mgr::instance().devo_info_enemy()) return false;
          out_enemy = model().enemy_uid();
          out_loaded = true;
          return true;
        },
        // The loading ended its attempt by asking for the PvP scene (no failure was reported).
        [] {
          const ns_pvp::util_enemy_info_get* get = ns_pvp::pvp_connect_mgr::instance().enemy_info_get();
          return get && get->did_process();
        },
        [] { return in_game_online() && !game_info_mgr::instance().is_scene_changing(); },
    };
  }
  // The player's record asked for again and its answer waited for (the losses read -1 until then).
  static std::vector<step> fresh_record() {
    return {
        [] {
          model().my_info().lose = -1;
          return connect().my_record_get();
        },
        [] { return model().my_info().lose != -1; },
    };
  }
  // An end's answer has come: it writes the kept result back to a loss.
  static bool end_answered() { return game_info_mgr::instance().pvp_basic_result_reserved() == 0; }
};

TEST_F(PvpRunTest, ASeededOpponentIsFoughtOnceAndABattleLeftOpenIsReportedAtTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  std::string enemy;
  bool enemy_loaded = false;
  std::int64_t keys_before_start = -1;
  std::int64_t keys_after_start = -1;
  int score = -1;
  std::int64_t wins = -1;
  int score_repeated = -1;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {[] { return in_game_online(); }, [] { return open_pvp(3); }};
    for (step& st : into_battle(enemy, enemy_loaded)) s->steps.push_back(std::move(st));
    s->steps.insert(s->steps.end(), {
        [&] {
          keys_before_start = keys();
          return open_pvp(0) && connect().pvp_start(enemy);
        },
        // The key goes with the start answer.
        [&] {
          if (keys() == keys_before_start) return false;
          keys_after_start = keys();
          return true;
        },
        [&] {
          model().enemy_info().uid = enemy;
          return model().set_result(result::WIN);
        },
        [] { return end_answered(); },
        [&] {
          wins = ns_record::record_info_mgr::instance().win_pvp_basic();
          return true;
        },
    });
    for (step& st : fresh_record()) s->steps.push_back(std::move(st));
    s->steps.insert(s->steps.end(), {
        [&] {
          score = model().my_info().score;
          // The same battle's end sent again changes nothing on the server.
          model().enemy_info().uid = enemy;
          return model().set_result(result::WIN);
        },
        [] { return end_answered(); },
    });
    for (step& st : fresh_record()) s->steps.push_back(std::move(st));
    s->steps.push_back([&] {
      score_repeated = model().my_info().score;
      return true;
    });
  });
  ASSERT_EQ(rc, 0) << first.str();
  EXPECT_EQ(enemy.rfind("seed_opponent_", 0), 0u) << enemy;
  EXPECT_TRUE(enemy_loaded);
  EXPECT_EQ(keys_after_start, keys_before_start - 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(score, 1012);  // equal scores, a win: +12
  EXPECT_EQ(score_repeated, 1012);

  // A battle started and left without its end: the app closes in the PvP scene.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  std::ostringstream second;
  bool loaded_again = false;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {[] { return in_game_online(); }, [] { return open_pvp(0); }};
    for (step& st : into_battle(enemy, loaded_again)) s->steps.push_back(std::move(st));
    s->steps.insert(s->steps.end(), {
        [&] {
          keys_before_start = keys();
          return open_pvp(0) && connect().pvp_start(enemy);
        },
        [&] { return keys() < keys_before_start; },
    });
  });
  ASSERT_EQ(rc, 0) << second.str();

  // The next start reports the kept loss for the open battle; sent again, it counts no more.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  std::ostringstream third;
  int score_after = -1;
  int losses_after_restart = -1;
  int losses_after_repeat = -1;
  rc = tenthwave::run_game(options(), third, [&](engine::app&) {
    script* s = script::add();
    // The game scene's entry from the login reports the kept result (its listener hears the
    // scene's refresh; the in-process run does not deliver that refresh to the hub, so the step
    // hands it to the listener as the hub does in ./play). The record asked for after it is
    // answered after it.
    s->steps = {[] { return in_game_online(); },
                [] {
                  ns_pvp_basic::pvp_listener::instance().onGameSceneRefresh(true);
                  return true;
                }};
    for (step& st : fresh_record()) s->steps.push_back(std::move(st));
    s->steps.insert(s->steps.end(), {
        [&] {
          losses_after_restart = model().my_info().lose;
          score_after = model().my_info().score;
          return connect().pvp_end(pvp_basic_connect_mgr::ENEMY_UNKNOWN, result::LOSE);
        },
        [] { return end_answered(); },
    });
    for (step& st : fresh_record()) s->steps.push_back(std::move(st));
    s->steps.push_back([&] {
      losses_after_repeat = model().my_info().lose;
      return true;
    });
  });
  ASSERT_EQ(rc, 0) << third.str();
  EXPECT_EQ(losses_after_restart, 1) << third.str();
  EXPECT_EQ(score_after, 1002) << third.str();  // a loss with the bigger score: -10
  EXPECT_EQ(losses_after_repeat, 1) << third.str();
}

}  // namespace
