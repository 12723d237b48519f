// The growth pass in the game started as ./play starts it, against a server the test runs, driven
// by the finger: with the hero past a step, the HUD's pass button opens the pass screen, the step's
// free reward is taken from its cell and its gold reaches the wallet; the upload leaves it in the
// server's copy, which a start on an emptied data folder takes back. A later run killed once its
// claim reached the GROW_PASS file leaves it there for the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/ui/finger.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/grow_pass/ui/grow_pass_manage.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
namespace manage = ns_grow_pass::manage;

class GrowPassRunTest : public tw_test::live_game_fixture {
 protected:
  GrowPassRunTest() : live_game_fixture("tw_grow_pass", 300) {}

  static ns_grow_pass::grow_pass_info_mgr& claims() { return ns_grow_pass::grow_pass_info_mgr::instance(); }
  static lib_infinity_number::infinity_number gold() {
    const auto* g = ns_user::user_info_mgr::instance().get_goods_infinity(goods::GOLD);
    return g ? lib_infinity_number::infinity_number(*g) : lib_infinity_number::infinity_number();
  }
  // The hero at that level through its experience, as play gets it there.
  static bool hero_at(int in_lv) {
    const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
    if (!hero) return false;
    hero->set_exp(ns_unit::hero::util_exp::get_next_exp(in_lv - 1));
    hero->refresh_lv();
    ns_unit::hero::hero_mgr::instance().dispatch_lv_refresh();
    return hero->lv() == in_lv;
  }
  static manage::grow_pass_manage* shown_screen() {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    if (!popups.is_show(popup_index::GROW_PASS_MANAGE)) return nullptr;
    return dynamic_cast<manage::grow_pass_manage*>(popups.get_item(popup_index::GROW_PASS_MANAGE));
  }
  // The take button of the free cell of that row, once the screen shows it.
  static engine::game_object* free_take(int in_row) {
    manage::grow_pass_manage* p = shown_screen();
    manage::pass_obj* cell = p && p->normal_panel() ? p->normal_panel()->list()->GetItemType(in_row) : nullptr;
    return cell && cell->btn_take()->game_obj().active_in_hierarchy() ? &cell->btn_take()->game_obj() : nullptr;
  }
  static std::function<bool()> settle() {
    auto frames = std::make_shared<int>(0);
    return [frames] { return ++*frames > 40; };
  }
  // Whether the GROW_PASS file on disk now marks that step's free reward.
  static bool claimed_on_disk(int in_step) {
    const std::string path = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::GROW_PASS);
    if (!std::filesystem::exists(path)) return false;
    const auto record = serializer::Deserialize<ns_grow_pass::grow_pass_info_mgr::saved_data>(
        ns_save_data::util_save::read_payload(path));
    const auto item = record ? record->get_item(in_step) : nullptr;
    return item && item->did_receive_reward_normal;
  }
  void restart() {
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
};

TEST_F(GrowPassRunTest, TheHudOpensThePassWhoseTakenStepPaysGoldAndOutlivesTheServerCopyAndAKill) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  std::string paid;
  bool opened_on_track_1 = false;
  std::uint64_t uploads = 0;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [] { return hero_at(7); },
        [] {
          engine::app* a = engine::app::current();
          engine::game_object* btn = a ? a->find("btn_grow_pass") : nullptr;
          return btn && engine::ui::click(btn);
        },
        [&] {
          manage::grow_pass_manage* p = shown_screen();
          opened_on_track_1 = p && p->current_type() == ns_grow_pass::grow_pass_enum::type::TYPE_1;
          return p != nullptr;
        },
        settle(),
        // The tap takes at once: the wallet's gain across it is the step's reward.
        [&] {
          engine::game_object* take = free_take(1);  // the level 5 step
          if (!take) return false;
          const lib_infinity_number::infinity_number before = gold();
          if (!engine::ui::click(take)) return false;
          lib_infinity_number::infinity_number gain = gold();
          gain.sub(&before, false, true);
          paid = gain.ToString(false);
          return true;
        },
        [&] {
          if (!claims().did_receive_reward(1, false)) return false;
          uploads = ns_save_data::save_data_connect_mgr::instance().upload_succ_count();
          return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
        },
        [&] { return ns_save_data::save_data_connect_mgr::instance().upload_succ_count() > uploads; },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  EXPECT_TRUE(opened_on_track_1) << first.str();
  EXPECT_EQ(paid, "2000") << first.str();

  // Only the server's copy can bring the claim back to an emptied data folder.
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "data")) {
    if (e.path().filename() != "save_data_game.dat") std::filesystem::remove_all(e.path());
  }
  restart();
  std::ostringstream second;
  bool from_server = false;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          from_server = claims().did_receive_reward(1, false) && !claims().did_receive_reward(1, true);
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_TRUE(from_server) << second.str();

  // A run that takes the first step and is killed once the claim is on disk.
  restart();
  ASSERT_NO_FATAL_FAILURE(run_until_killed(
      [](engine::app&) {
        script* s = script::add();
        s->steps = {
            [] { return in_game(); },
            [] {
              ns_grow_pass::grow_pass_mgr& passes = ns_grow_pass::grow_pass_mgr::instance();
              return passes.take(passes.get_data(0).get(), false);
            },
            [] { return false; },  // plays on until killed
        };
      },
      [] { return claimed_on_disk(0); }));

  restart();
  std::ostringstream last;
  bool both = false;
  rc = tenthwave::run_game(options(), last, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          both = claims().did_receive_reward(0, false) && claims().did_receive_reward(1, false) && claims().count() == 2;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << last.str();
  EXPECT_TRUE(both) << last.str();
}

}  // namespace
