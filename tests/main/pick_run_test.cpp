// The gacha as a player meets it in the game started as ./play starts it, against a server the
// test runs, driven by the finger: the HUD's shop button opens the shop on its gacha tab, the
// soldier row's ten-plus-one button draws after the server's exception check, the 1,000 star
// stones are paid once, the 11 soldiers join the roster and the save reaches the server at once.
// A start on an emptied data folder takes that server copy with the 11 soldiers in it; a run that
// takes the level reward the draw reached and is killed once the PICK file holds it leaves it for
// the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/pick/pick_info_mgr_saved_data.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/shop/ui/manage/pick/part_pick.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/finger_steps.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using tw_test::settle;
using tw_test::tap;
using tw_test::tap_named;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using kind = ns_pick::pick_enum::index;
namespace pick_tab = ns_shop::manage::pick;

class PickRunTest : public tw_test::live_game_fixture {
 protected:
  PickRunTest() : live_game_fixture("tw_pick", 300) {}

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static std::int64_t stones() { return ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE); }
  static std::int64_t soldier_draws() { return ns_record::record_info_mgr::instance().pick_normal_soldier_count(); }
  static const ns_save_data::save_data_connect_mgr& saves() { return ns_save_data::save_data_connect_mgr::instance(); }
  // Soldier copies in the roster: one per owned soldier plus its cards.
  static std::int64_t soldier_copies() {
    std::int64_t out = 0;
    auto& roster = ns_unit::soldier::soldier_info_mgr_my::instance();
    for (int i = 0; i < static_cast<int>(ns_unit::soldier::soldier_enum::index::END); ++i) {
      if (auto info = roster.get_item(static_cast<ns_unit::soldier::soldier_enum::index>(i))) out += 1 + info->card();
    }
    return out;
  }
  // An object of the shown shop screen by its path under the popup.
  static engine::game_object* in_shop(const char* in_path) { return tw_test::in_popup(popup_index::SHOP_MANAGE, in_path); }
  // The ten-plus-one button of the gacha tab's soldier row; null while the row is not shown.
  static engine::game_object* soldier_pick_10() {
    engine::game_object* page = in_shop("contents/part_pick");
    auto* part = page ? page->get_component<pick_tab::part_pick>() : nullptr;
    auto* rows = part ? part->get_list() : nullptr;
    if (!rows || !rows->data_items()) return nullptr;
    for (const auto& d : *rows->data_items()) {
      if (!d || d->pick_index != kind::SOLDIER) continue;
      auto* row = rows->get_item_using_data(d);
      return row && row->btn_pick_10() && row->btn_pick_10()->game_obj().active_in_hierarchy()
                 ? &row->btn_pick_10()->game_obj()
                 : nullptr;
    }
    return nullptr;
  }
  // The soldier track's taken reward level in the PICK file as it is on disk now; -1 without it.
  static int taken_lv_on_disk() {
    const std::string path = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::PICK);
    if (!std::filesystem::exists(path)) return -1;
    const auto record = serializer::Deserialize<ns_pick::pick_info_mgr_saved_data>(ns_save_data::util_save::read_payload(path));
    return record ? record->take_reward_lv_soldier : -1;
  }
  // The next start as a new process has it.
  static void fresh_process() {
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
};

TEST_F(PickRunTest, ASoldierDrawFromThePickTabPaysOnceGrantsElevenAndReachesTheServerAndPickOutlivesAKill) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  constexpr std::int64_t kPrice = 1000;
  constexpr int kItems = 11;
  std::ostringstream first;
  std::string uid;
  std::int64_t stones_before = -1;
  std::int64_t copies_before = -1;
  std::int64_t copies_after = -1;
  std::uint64_t sent_before = 0;
  bool paid_once = false;
  bool shown = false;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          uid = game_info_mgr::instance().uid();
          // 99 draws before: this one takes the soldier track to level 2.
          ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(99);
          // The price and some to spare (a wallet left empty would read as a new player's).
          EXPECT_TRUE(ns_user::user_info_mgr::instance().add_goods(goods::STAR_STONE, kPrice + 500, true, "test"));
          stones_before = stones();
          copies_before = soldier_copies();
          return true;
        },
        // The HUD's shop button opens the shop on its gacha tab.
        tap_named("btn_shop"),
        [] { return soldier_pick_10() != nullptr; },
        settle(),
        [&] {
          sent_before = saves().upload_sent_count();
          return true;
        },
        tap([] { return soldier_pick_10(); }),
        // The chest's delay, the server's check, the price, the grant.
        [] { return soldier_draws() == 99 + kItems && !ns_pick::pick_mgr::instance().is_pick_ing(); },
        [&] {
          copies_after = soldier_copies();
          paid_once = stones() == stones_before - kPrice;
          return true;
        },
        [&] {
          shown = shown || popups().is_show(popup_index::PICK_RESULT);
          return shown;
        },
        // The draw's own upload: the server holds the 11 soldiers.
        [&] { return saves().upload_succ_count() > sent_before; },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_EQ(uid.size(), 16u) << first.str();
  EXPECT_TRUE(paid_once) << first.str();
  EXPECT_TRUE(shown) << first.str();
  EXPECT_EQ(copies_after - copies_before, kItems) << first.str();

  // An emptied data folder but the account's: the start takes the server copy.
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "data")) {
    if (e.path().filename() != "save_data_game.dat") std::filesystem::remove_all(e.path());
  }
  fresh_process();
  ASSERT_EQ(soldier_copies(), 0);
  std::ostringstream second;
  std::int64_t copies_from_server = -1;
  std::int64_t draws_from_server = -1;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          EXPECT_EQ(game_info_mgr::instance().uid(), uid);
          copies_from_server = soldier_copies();
          draws_from_server = soldier_draws();
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_EQ(copies_from_server, copies_after) << second.str();
  EXPECT_EQ(draws_from_server, 99 + kItems) << second.str();

  // A run that takes the level 2 reward and is killed once the PICK file holds it.
  fresh_process();
  const pid_t child = tw_test::fork_run_until_killed(options(), in_game, [] { return ns_pick::pick_info_mgr::instance().take_lv_reward(kind::SOLDIER); });
  ASSERT_GE(child, 0);
  const tw_test::killed_run run = tw_test::kill_once_written(child, [] { return taken_lv_on_disk() == 2; });
  ASSERT_FALSE(run.ended) << "the run ended before it was killed";
  ASSERT_TRUE(run.reaped);
  ASSERT_TRUE(run.written) << "the level reward never reached the PICK file";

  fresh_process();
  std::ostringstream last;
  int read_back = -1;
  rc = tenthwave::run_game(options(), last, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          read_back = ns_pick::pick_info_mgr::instance().take_reward_lv_soldier();
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << last.str();
  EXPECT_EQ(read_back, 2) << last.str();
}

}  // namespace
