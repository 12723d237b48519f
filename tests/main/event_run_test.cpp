// The seasonal event in the game started as ./play starts it, against a server the test runs
// with the santa_slime2 event set on it (control `event`): entering the game the HUD button shows
// and the event's overview opens by itself once (the headless player closes it); neither a later
// refresh nor the 600 s refresh opens it again; a tap on the button opens it; and the shop's EVENT
// tab sells its star-stone row for the event goods.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/event/event_connect_mgr.h"
#include "src/features/event/ui/btn_event.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/ui/manage/event/part_santa_slime2.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/net/http_connect_best.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using shop_index = ns_shop::shop_enum::index;
namespace santa = ns_shop::manage::santa_slime2;

class EventRunTest : public tw_test::live_game_fixture {
 protected:
  EventRunTest() : live_game_fixture("tw_event", 300) {}

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_event::btn_santa_slime2* button() {
    engine::app* a = engine::app::current();
    engine::game_object* hud = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    return hud ? hud->get_component_in_children<ns_event::btn_santa_slime2>(true) : nullptr;
  }
  static bool overview_shown() { return popups().is_show(popup_index::EVENT_OVERVIEW_SANTA_SLIME2); }
  // Whether the main client holds a request of that name.
  static bool holds(const char* in_name) {
    const auto* client = lib_network::http_connect_best::instance();
    if (!client) return false;
    for (const auto& p : client->items()) {
      if (p->packet_name() == in_name) return true;
    }
    return false;
  }
  // The headless player's lines closing the overview so far.
  static int closes(const std::ostringstream& in_out) {
    const std::string text = in_out.str();
    const std::string line = "player: closes the santa_slime2 event overview";
    int n = 0;
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }
  // A step that waits the frames a popup's fade (and the stand-in's next act) take.
  static std::function<bool()> settle() {
    auto frames = std::make_shared<int>(0);
    return [frames] { return ++*frames > 60; };
  }
  static engine::game_object* in_shop(const char* in_path) {
    if (!popups().is_show(popup_index::SHOP_MANAGE)) return nullptr;
    ns_popup::popup* shop = popups().get_item(popup_index::SHOP_MANAGE);
    engine::transform* t = shop ? shop->game_obj().transform().find(in_path) : nullptr;
    return t && t->game_obj().active_in_hierarchy() ? &t->game_obj() : nullptr;
  }
  static engine::game_object* star_stone_row_button() {
    engine::game_object* obj = in_shop("contents/part_santa_slime2");
    auto* page = obj ? obj->get_component<santa::part_santa_slime2>() : nullptr;
    auto* rows = page ? page->get_list() : nullptr;
    if (!rows || !rows->data_items()) return nullptr;
    for (const auto& d : *rows->data_items()) {
      if (!d || d->shop_index != shop_index::SANTA_SLIME2_STARSTONE) continue;
      auto* row = rows->get_item_using_data(d);
      return row && row->btn_buy() ? &row->btn_buy()->game_obj() : nullptr;
    }
    return nullptr;
  }
  static engine::game_object* confirm_button() {
    if (!popups().is_show(popup_index::COMMON_CONFIRM_POPUP)) return nullptr;
    engine::transform* ok =
        popups().get_item(popup_index::COMMON_CONFIRM_POPUP)->game_obj().transform().find("window/btn_confirm");
    return ok ? &ok->game_obj() : nullptr;
  }
  static std::function<bool()> tap(std::function<engine::game_object*()> in_find) {
    return [in_find] {
      engine::game_object* obj = in_find();
      return obj && engine::ui::click(obj);
    };
  }
};

TEST_F(EventRunTest, TheEventSetOnTheServerShowsItsButtonAndOpensItsOverviewOnce) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  ASSERT_NO_FATAL_FAILURE(control("event name=santa_slime2 start=" + std::to_string(now - 60) +
                                  " end=" + std::to_string(now + 7200)));
  std::ostringstream out;
  int closes_after_refreshes = -1;
  bool reopened = false;
  bool tapped_open = false;
  std::int64_t stones_before = -1;
  std::int64_t stones_after = -1;
  std::int64_t coins_after = -1;
  std::int64_t taken_before = -1;
  std::int64_t taken_after = -1;
  const int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        // The entry's refresh: the count-down runs, the button shows, the overview opened by itself
        // and the headless player closed it.
        [] { return ns_event::event_mgr::instance().is_santa_slime2_ing() && button() && button()->game_obj().active_self(); },
        [&] { return closes(out) == 1 && !overview_shown(); },
        // A later refresh while it runs, then the general refresh's 600 s turn: no second opening.
        [] { return ns_event::event_connect_mgr::instance().santa_slime2_refresh(false); },
        [] { return !holds(ns_event::event_connect_mgr::SANTA_SLIME2_REFRESH); },
        [] { return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::EVENT_REFRESH); },
        [] { return !holds(ns_event::event_connect_mgr::EVENT_REFRESH); },
        settle(),
        [&] {
          closes_after_refreshes = closes(out);
          reopened = overview_shown();
          // The 600 s turn armed the next one.
          return ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::EVENT_REFRESH);
        },
        // The player's tap on the HUD button opens it.
        tap([] { return button() ? &button()->game_obj() : nullptr; }),
        [&] {
          tapped_open = tapped_open || overview_shown();
          return closes(out) == 2;
        },
        // The shop's EVENT tab sells its star-stone row for the event goods, no event needed for it.
        settle(),
        [&] {
          ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
          wallet.set_goods(goods::SANTA_SLIME2, 100, "test");
          stones_before = wallet.starstone();
          // While the event runs each stage clear adds event goods: counted in the record.
          taken_before = ns_record::record_info_mgr::instance().take_santa_slime2();
          return true;
        },
        tap([] {
          engine::app* a = engine::app::current();
          return a ? a->find("btn_shop") : nullptr;
        }),
        [] { return in_shop("contents/tab/item_santa_slime2") != nullptr; },
        settle(),
        [] {
          if (in_shop("contents/part_santa_slime2")) return true;
          if (engine::game_object* t = in_shop("contents/tab/item_santa_slime2")) engine::ui::click(t);
          return false;
        },
        tap([] { return star_stone_row_button(); }),
        [] { return confirm_button() != nullptr; },
        settle(),
        tap([] { return confirm_button(); }),
        [&] {
          ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
          stones_after = wallet.starstone();
          coins_after = wallet.get_goods(goods::SANTA_SLIME2);
          taken_after = ns_record::record_info_mgr::instance().take_santa_slime2();
          return ns_shop::shop_info_mgr::instance().get_buy_count(shop_index::SANTA_SLIME2_STARSTONE) == 1;
        },
    };
  });
  ASSERT_EQ(rc, 0) << out.str();
  EXPECT_EQ(closes_after_refreshes, 1) << out.str();
  EXPECT_FALSE(reopened);
  EXPECT_TRUE(tapped_open) << out.str();
  ASSERT_GE(stones_before, 0) << out.str();
  EXPECT_EQ(stones_after, stones_before + 300) << out.str();
  // The row's price of 10, whatever the clears meanwhile added.
  EXPECT_EQ(100 + (taken_after - taken_before) - coins_after, 10) << out.str();
}

}  // namespace
