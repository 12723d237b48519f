// The dungeon screens in the game started as ./play starts it, against a server the test runs,
// driven by the finger: past the tenth stage and with a dwarf key, the HUD's dungeon button opens
// the select popup on its dungeon tab, with its red dot on; its dwarf cell opens the dwarf
// overview at the highest unlocked level; holding the minus button walks the level down to 1 and
// keeps delivering it; the enter button asks for the level chosen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/ui/overview/dungeon_overview.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using popup_index = ns_popup::popup_enum::index;
namespace select = ns_dungeon::select;
namespace overview = ns_dungeon::overview;

class DungeonScreensRunTest : public tw_test::live_game_fixture {
 protected:
  DungeonScreensRunTest() : live_game_fixture("tw_dungeon_screens", 300) {}

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  template <class Popup>
  static Popup* standing(popup_index in_index) {
    auto* p = popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
    return p && p->state() == ns_popup::popup_enum::state::NORMAL ? p : nullptr;
  }
  static overview::dungeon_overview_dwarf* dwarf() {
    return standing<overview::dungeon_overview_dwarf>(popup_index::DUNGEON_OVERVIEW_DWARF);
  }
};

struct level_counter {
  void on(int in_lv) { raised.push_back(in_lv); }
  std::vector<int> raised;
};

TEST_F(DungeonScreensRunTest, TheHudLeadsToTheDwarfOverviewWhoseLevelMovesByHolding) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream out;
  bool dot_on = false;
  int start_lv = 0;
  level_counter levels;
  std::string enter_lv_text;
  const int rc = tenthwave::run_game(options(), out, [&](engine::app& in_app) {
    script* s = script::add();
    s->steps = {
        [&] { return in_game(); },
        // Past the tenth stage, with a dwarf key.
        [&] {
          ns_quest::quest_info_mgr::instance().set_current_index(ns_quest::quest_enum::index::STAGE_CLEAR_1_100);
          return ns_user::user_info_mgr::instance().add_goods(ns_goods::goods_enum::goods_type::KEY_DUNGEON_DWARF, 3,
                                                              true, "test");
        },
        [&] {
          engine::game_object* btn = in_app.find("btn_dungeon");
          return btn && engine::ui::click(btn);
        },
        [&] {
          auto* popup = standing<select::dungeon_select>(popup_index::DUNGEON_SELECT);
          if (!popup) return false;
          EXPECT_EQ(popup->part()->current_type(), select::tab_type::DUNGEON);
          engine::transform* tab = popup->transform().find("contents/tab/item_dungeon");
          auto* dot = tab ? tab->game_obj().get_component<select::tab_alarm_dungeon>() : nullptr;
          dot_on = dot && dot->alarm_count() == 1;
          auto* page = dynamic_cast<select::part_select*>(popup->part()->get_part(select::tab_type::DUNGEON));
          auto* cell = page && page->get_list() ? page->get_list()->GetItemType(0) : nullptr;
          return cell && engine::ui::click(&cell->game_obj());
        },
        [&] {
          overview::dungeon_overview_dwarf* o = dwarf();
          if (!o) return false;
          start_lv = o->select_lv();
          o->input()->set_info(ns_dungeon::dungeon_enum::index::DWARF, 1, 3, 3);
          o->input()->event_select.add(&levels, &level_counter::on);
          return engine::ui::press(&o->input()->btn_sub()->game_obj());
        },
        // Held until the bottom has been delivered more than once.
        [&] {
          int ones = 0;
          for (int lv : levels.raised) ones += lv == 1 ? 1 : 0;
          if (ones < 2) return false;
          engine::ui::release();
          return true;
        },
        [&] {
          overview::dungeon_overview_dwarf* o = dwarf();
          if (!o) return false;
          o->input()->event_select.remove(&levels, &level_counter::on);
          enter_lv_text = o->input()->txt()->get_text();
          engine::transform* enter = o->transform().find("window/btn_enter");
          return enter && engine::ui::click(&enter->game_obj());
        },
    };
  });
  ASSERT_EQ(rc, 0) << out.str();
  EXPECT_TRUE(dot_on) << out.str();
  EXPECT_EQ(start_lv, 1);  // nothing unlocked: level 1
  ASSERT_GE(levels.raised.size(), 3u);
  EXPECT_EQ(levels.raised[0], 2);  // the press steps once, the hold repeats
  EXPECT_EQ(levels.raised[1], 1);
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  EXPECT_EQ(enter_lv_text, mgr.str_name(ns_dungeon::dungeon_enum::index::DWARF) + " " + mgr.str_lv(1));
}

}  // namespace
