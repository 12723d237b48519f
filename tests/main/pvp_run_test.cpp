// PvP as a player meets it in the game started as ./play starts it, against a server the test runs
// with its three built-in opponents, driven by the finger and played at speed: the HUD's dungeon
// button, the select popup's PvP tab and cell open the lobby, whose start finds an opponent, loads
// its save and enters the PvP battle; the key goes when the server confirms the start, the battle's
// result popup shows the one change of the score, and its confirm (the stand-in's) goes back to the
// campaign, which opens the lobby again. A run killed in the middle of a battle leaves its result
// for the next start, which reports it once: a start after that changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/ui/overview/pvp_basic_overview.h"
#include "src/features/pvp/ui/result/pvp_basic_result.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using tw_test::steps;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;
using step = std::function<bool()>;
using connect = ns_pvp_basic::pvp_basic_connect_mgr;

class PvpRunTest : public tw_test::live_game_fixture {
 protected:
  PvpRunTest() : live_game_fixture("tw_pvp", 300) {}

  tenthwave::run_options fast() const {
    tenthwave::run_options o = options();
    o.speed = 5;
    return o;
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static std::int64_t keys() { return ns_user::user_info_mgr::instance().get_goods(goods::KEY_PVP_BASIC); }
  static ns_pvp_basic::pvp_basic_user_info& me() { return ns_pvp_basic::pvp_basic_mgr::instance().my_info(); }
  template <class Popup>
  static Popup* shown(popup_index in_index) {
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
  static engine::game_object* part(popup_index in_index, const char* in_path) {
    ns_popup::popup* p = popups().is_show(in_index) ? popups().get_item(in_index) : nullptr;
    engine::transform* t = p ? p->game_obj().transform().find(in_path) : nullptr;
    return t && t->game_obj().active_in_hierarchy() ? &t->game_obj() : nullptr;
  }
  static bool in(scene in_scene) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->current_scene_index() == in_scene && !scenes->is_changing();
  }
  static bool pending(const char* in_name) {
    const auto* client = lib_network::http_connect_best::instance();
    return client && client->is_exist(in_name);
  }
  // Level 1's chapter 2 passed and PvP keys held: PvP is open to the player. (Setting the count a
  // player already holds changes nothing and answers false, as on a restart after this set it.)
  static bool open_pvp(std::int64_t in_keys) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = 3;
    place.get_item(1)->stage = 1;
    ns_user::user_info_mgr::instance().set_goods(goods::KEY_PVP_BASIC, in_keys, "test");
    return keys() == in_keys;
  }
  // The campaign's scene has run its start-up (up to the loading's minimum time after the scene
  // is current): its controller takes scene changes, and its entry has reported a kept result.
  static bool game_started() { return !game_event_mgr::instance().event_scene_change.empty(); }
  // The record the server holds now, asked for again and answered.
  static std::vector<step> read_record() {
    return {[] { return connect::instance().my_record_get(); }, [] { return !pending(connect::RECORD_GET); }};
  }
  static int count_of(const std::string& in_text, const std::string& in_line) {
    int n = 0;
    for (std::size_t at = in_text.find(in_line); at != std::string::npos; at = in_text.find(in_line, at + 1)) ++n;
    return n;
  }
};

TEST_F(PvpRunTest, TheLobbyLeadsIntoABattleWhoseScoreChangesOnceAndTheLobbyOpensAgain) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  constexpr std::int64_t kKeys = 3;
  std::ostringstream first;
  int score_before = -1;
  std::int64_t keys_at_scene = -1;
  std::int64_t keys_at_result = -1;
  std::string result_score;
  int score_after = -1;
  bool lobby_again = false;
  const int rc = tenthwave::run_game(fast(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [] { return open_pvp(kKeys); },
        // The HUD's dungeon button, the PvP tab, its cell: the lobby, which asks for the record.
        steps::tap([] {
          engine::app* a = engine::app::current();
          return a ? a->find("btn_dungeon") : nullptr;
        }),
        [] { return shown<ns_dungeon::select::dungeon_select>(popup_index::DUNGEON_SELECT) != nullptr; },
        steps::settle(),
        steps::tap([] { return part(popup_index::DUNGEON_SELECT, "contents/tab/item_pvp"); }),
        steps::tap([] {
          auto* select = shown<ns_dungeon::select::dungeon_select>(popup_index::DUNGEON_SELECT);
          auto* page = select ? dynamic_cast<ns_dungeon::select::part_select*>(
                                    select->part()->get_part(ns_dungeon::select::tab_type::PVP))
                              : nullptr;
          auto* cell = page && page->get_list() ? page->get_list()->GetItemType(0) : nullptr;
          return cell ? &cell->game_obj() : nullptr;
        }),
        [] { return shown<ns_pvp_basic::overview::pvp_basic_overview>(popup_index::PVP_BASIC_OVERVIEW) != nullptr; },
        steps::settle(),
        [&] {
          if (pending(connect::RECORD_GET) || pending(connect::ENABLE)) return false;
          score_before = me().score;
          return true;
        },
        // The start: an opponent found and loaded, the battle scene entered with the key still held.
        steps::tap([] { return part(popup_index::PVP_BASIC_OVERVIEW, "contents/content/part_stage/btn_enter"); }),
        [&] {
          if (!in(scene::PVP_BASIC)) return false;
          keys_at_scene = keys();
          return true;
        },
        // The battle plays to its end; the result popup shows the change the end answer brought.
        [&] {
          auto* result = shown<ns_pvp_basic::result::pvp_basic_result>(popup_index::PVP_BASIC_RESULT);
          if (!result || !result->txt_score()) return false;
          keys_at_result = keys();
          result_score = result->txt_score()->get_text();
          return true;
        },
        // The stand-in confirms it; the campaign opens the lobby again.
        [&] {
          lobby_again = in_game() && popups().is_show(popup_index::PVP_BASIC_OVERVIEW);
          return lobby_again;
        },
        [] { return !pending(connect::RECORD_GET); },
        [&] {
          score_after = me().score;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  EXPECT_EQ(keys_at_scene, kKeys) << first.str();
  EXPECT_EQ(keys_at_result, kKeys - 1);
  EXPECT_NE(score_after, score_before);
  // The popup's line is the one change: the rank text, the new score and the change.
  const ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  EXPECT_NE(result_score.find(" / " + pvp.str_score(score_after)), std::string::npos) << result_score;
  const int change = score_after - score_before;
  EXPECT_NE(result_score.find((change > 0 ? "(+" : "(") + std::to_string(change) + ")"), std::string::npos)
      << result_score << " " << score_before << " -> " << score_after;
  EXPECT_EQ(count_of(first.str(), "player: confirms the PvP battle result"), 1) << first.str();
}

TEST_F(PvpRunTest, ABattleKilledBeforeItsEndIsReportedOnceByTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  constexpr std::int64_t kKeys = 3;
  // A run killed in the middle of a battle: the start answered (the key gone), no end sent.
  const std::filesystem::path marker = dir_ / "in_battle";
  ASSERT_NO_FATAL_FAILURE(run_until_killed(
      [marker](engine::app& io_app) {
        io_app.set_run_speed(5.0f);
        script* s = script::add();
        s->steps = {
            [] { return in_game(); },
            [] { return open_pvp(kKeys); },
            [] { return game_started(); },
            [] { return ns_pvp::pvp_mgr::instance().show_overview(ns_pvp::pvp_enum::index::BASIC); },
            [] {
              auto* lobby = shown<ns_pvp_basic::overview::pvp_basic_overview>(popup_index::PVP_BASIC_OVERVIEW);
              return lobby && !lobby->did_click() && !pending(connect::ENABLE);
            },
            [] {
              auto* lobby = shown<ns_pvp_basic::overview::pvp_basic_overview>(popup_index::PVP_BASIC_OVERVIEW);
              return lobby && lobby->start_game();
            },
            [] { return in(scene::PVP_BASIC) && keys() == kKeys - 1 && !pending(connect::START); },
            // The start's answer has saved the reserved loss. The run stops here until it is
            // killed: a fast build could otherwise finish the battle (and report it) between the
            // marker and the kill.
            [marker] {
              std::ofstream(marker) << "started\n";
              for (;;) ::pause();
              return true;
            },
        };
      },
      [marker] { return std::filesystem::exists(marker); }));

  // The next start reports the killed battle (a loss) once; the one after reports nothing more.
  int restarted_score[2] = {-1, -1};
  std::string restart_out[2];
  for (int run = 0; run < 2; ++run) {
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
    std::ostringstream out;
    int& read = restarted_score[run];
    // The scene's start-up sends the end (the kept result); its answer opens the result popup at
    // once when it scored a battle, and the stand-in confirms it.
    std::vector<step> script_steps = {[] { return in_game(); }, [] { return game_started(); },
                                      [] { return open_pvp(kKeys); },
                                      [] {
                                        return !pending(connect::END) && !pending(connect::REWARD_TAKE) &&
                                               !popups().is_show(popup_index::PVP_BASIC_RESULT);
                                      }};
    for (const step& st : read_record()) script_steps.push_back(st);
    script_steps.push_back([&read] {
      read = me().score;
      return true;
    });
    const int restart_rc = tenthwave::run_game(fast(), out, [&script_steps](engine::app&) {
      script::add()->steps = script_steps;
    });
    restart_out[run] = out.str();
    ASSERT_EQ(restart_rc, 0) << restart_out[run];
  }
  EXPECT_LT(restarted_score[0], ns_pvp_basic::pvp_basic_enum::DEFAULT_SCORE) << restart_out[0];
  EXPECT_EQ(restarted_score[1], restarted_score[0]) << restart_out[1];
  EXPECT_EQ(count_of(restart_out[0], "player: confirms the PvP battle result"), 1) << restart_out[0];
  EXPECT_EQ(count_of(restart_out[1], "player: confirms the PvP battle result"), 0) << restart_out[1];
}

}  // namespace
