// The night cat raid as a player meets it in the game started as ./play starts it, against a
// server the test runs with a season booked: the dungeon select's raid cell opens the lobby, which
// shows the boss's HP the server holds; the player copies the main stage's deck and starts; the
// raid scene spends the key at READY and fights its 60 s; the damage its attempt dealt is
// reported, and the server's boss HP falls by exactly that damage while the result popup shows
// the total and rank the server answered; the headless player leaves it for the campaign.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/ui/finger.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/raid_mgr.h"
#include "src/features/raid/scene/brain.h"
#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/features/raid/ui/overview/raid_nightcat_overview.h"
#include "src/features/raid/ui/result/raid_nightcat_result.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;
using step = std::function<bool()>;
using number = lib_infinity_number::infinity_number;
namespace raid = ns_raid_nightcat;

class RaidRunTest : public tw_test::live_game_fixture {
 protected:
  RaidRunTest() : live_game_fixture("tw_raid", 300) {}

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  template <class Popup>
  static Popup* shown(popup_index in_index) {
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
  static std::string text_form(const number* in_n) {
    return lib_infinity_number::util_infinity_number::instance().convert_to_str(in_n, -1);
  }
  static step settle() {
    auto frames = std::make_shared<int>(0);
    return [frames] { return ++*frames > 40; };
  }
  static step tap(std::function<engine::game_object*()> in_find) {
    return [in_find] {
      engine::game_object* obj = in_find();
      return obj && engine::ui::click(obj);
    };
  }
};

TEST_F(RaidRunTest, TheLobbyEntersTheRaidAndTheServerTakesExactlyTheDamageReported) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  ASSERT_NO_FATAL_FAILURE(control("raid_season start=" + std::to_string(now - 60) + " end=" +
                                  std::to_string(now + 3600) + " lv=3 hp=1,2/0,500"));
  std::ostringstream out;
  std::string hp_line;
  bool entered = false;
  std::string total_shown;
  std::string rank_shown;
  std::string hp_after;
  std::string total_after;
  int rank_after = -1;
  int info_refreshes = 0;
  struct listener {
    int* count;
    void on() { ++*count; }
  } heard{&info_refreshes};
  std::int64_t keys_before = -1;
  std::int64_t keys_in_battle = -1;
  std::string damage;
  int rc = tenthwave::run_game(options(), out, [&](engine::app& in_app) {
    const auto raid_state = [app = &in_app] {
      engine::game_object* obj = app->find(ns_scene::scene_builders::CONTROLLER_NAME);
      const auto* s = obj ? obj->get_component<ns_scene_raid_nightcat::scene_raid_nightcat>() : nullptr;
      const auto* b = s ? s->brain_concrete() : nullptr;
      return b ? b->current_state_type() : ns_scene_raid_nightcat::enums::state_type::NONE;
    };
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          EXPECT_TRUE(ns_user::user_info_mgr::instance().add_goods(goods::KEY_RAID, 1, false, "test"));
          ns_raid::raid_mgr::instance().event_info_refresh.add(&heard, &listener::on);
          return ns_dungeon::dungeon_mgr::instance().show_select(ns_dungeon::select::tab_type::RAID);
        },
        [] { return shown<ns_dungeon::select::dungeon_select>(popup_index::DUNGEON_SELECT) != nullptr; },
        settle(),
        // The raid cell opens the lobby, which asks for the raid state.
        tap([] {
          auto* select = shown<ns_dungeon::select::dungeon_select>(popup_index::DUNGEON_SELECT);
          auto* page = select ? dynamic_cast<ns_dungeon::select::part_select*>(
                                    select->part()->get_part(ns_dungeon::select::tab_type::RAID))
                              : nullptr;
          auto* cell = page && page->get_list() ? page->get_list()->GetItemType(0) : nullptr;
          return cell ? &cell->game_obj() : nullptr;
        }),
        [&] {
          auto* lobby = shown<raid::overview::raid_nightcat_overview>(popup_index::RAID_NIGHTCAT_LOBBY);
          if (!lobby || info_refreshes < 1) return false;
          auto* stage = dynamic_cast<raid::overview::stage::part_stage*>(lobby->part()->get_part(raid::overview::type::STAGE));
          hp_line = stage && stage->txt_hp() ? stage->txt_hp()->get_text() : "";
          return true;
        },
        settle(),
        // The player copies the main stage's deck into the raid's, then starts: the answer
        // changes to the raid scene.
        [&] {
          auto* lobby = shown<raid::overview::raid_nightcat_overview>(popup_index::RAID_NIGHTCAT_LOBBY);
          auto* stage = lobby ? dynamic_cast<raid::overview::stage::part_stage*>(
                                    lobby->part()->get_part(raid::overview::type::STAGE))
                              : nullptr;
          if (!stage) return false;
          stage->onDeckCopyClick();
          keys_before = ns_user::user_info_mgr::instance().key_raid();
          return true;
        },
        settle(),
        [] {
          auto* lobby = shown<raid::overview::raid_nightcat_overview>(popup_index::RAID_NIGHTCAT_LOBBY);
          if (lobby) lobby->onStartClick();
          return lobby != nullptr;
        },
        [&] {
          const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
          entered = scenes && scenes->current_scene_index() == scene::RAID_NIGHTCAT && !scenes->is_changing();
          return entered;
        },
        // The key is spent at READY, before the battle.
        [&, raid_state] {
          if (raid_state() != ns_scene_raid_nightcat::enums::state_type::BATTLE) return false;
          keys_in_battle = ns_user::user_info_mgr::instance().key_raid();
          return true;
        },
        // The attempt ends (time-up: the boss has far more HP than 60 s take) and its result state
        // hands the damage over.
        [&, raid_state] {
          if (raid_state() != ns_scene_raid_nightcat::enums::state_type::RESULT) return false;
          damage = text_form(&raid::raid_nightcat_mgr::instance().monster_damage());
          return true;
        },
        [&] {
          auto* result = shown<raid::result::raid_nightcat_result>(popup_index::RAID_NIGHTCAT_RESULT);
          if (!result) return false;
          total_shown = result->txt_score_total()->get_text();
          rank_shown = result->txt_rank()->get_text();
          return true;
        },
        // The headless player leaves the result for the campaign.
        [] { return in_game(); },
        // What the server holds now.
        [&] {
          info_refreshes = 0;
          raid::raid_nightcat_mgr::instance().my_info() = raid::raid_nightcat_user_info();
          return raid::raid_nightcat_connect_mgr::instance().info_get(ns_raid::raid_enum::ENABLE_SEND_TYPE::REFRESH) &&
                 raid::raid_nightcat_connect_mgr::instance().my_record_get();
        },
        [&] {
          const raid::raid_nightcat_user_info& my = raid::raid_nightcat_mgr::instance().my_info();
          if (info_refreshes < 1 || my.uid.empty() || !my.score) return false;
          hp_after = text_form(raid::raid_nightcat_mgr::instance().monster_hp());
          total_after = text_form(&*my.score);
          rank_after = my.rank;
          ns_raid::raid_mgr::instance().event_info_refresh.remove(&heard, &listener::on);
          return true;
        },
    };
  });
  EXPECT_EQ(rc, 0) << out.str();
  EXPECT_NE(out.str().find("player: leaves the raid result"), std::string::npos) << out.str();
  const auto& n = lib_infinity_number::util_infinity_number::instance();
  const number full = *n.convert_from_str("1,2/0,500");
  EXPECT_EQ(hp_line, n.str_num(&full) + "/" + n.str_num(&full));
  EXPECT_TRUE(entered);
  EXPECT_EQ(keys_before, 1);
  EXPECT_EQ(keys_in_battle, 0);
  const std::shared_ptr<number> dealt_ptr = n.convert_from_str(damage);
  ASSERT_NE(dealt_ptr, nullptr) << damage;
  const number* dealt = dealt_ptr.get();
  EXPECT_FALSE(dealt->is_empty()) << "the hero with the main stage's deck deals damage";
  EXPECT_EQ(total_shown, n.str_num(dealt));
  EXPECT_EQ(rank_shown, ns_ranking::ranking_mgr::instance().str_rank(1));
  number left = full;
  left.sub(dealt, false, true);
  EXPECT_EQ(hp_after, text_form(&left));
  EXPECT_EQ(total_after, damage);
  EXPECT_EQ(rank_after, 1);
  // Entering the game from the login asked for an ended season's reward; both report steps and
  // the end were answered.
  std::ifstream log(dir_ / "server.log");
  const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  for (const char* name : {"raid_nightcat_reward_take_req", "raid_nightcat_hp_get_req", "raid_nightcat_end_req"}) {
    EXPECT_NE(text.find(std::string("POST /handler/") + name + ".php 200"), std::string::npos) << name;
  }
}

}  // namespace
