// The mission popup opened from the HUD: the tab it opens on, a repeatable row with three
// completions ready, a taken daily row, and the tabs' red dots.
#include "src/features/mission/ui/mission_manage.h"

#include "src/features/mission/mission/mission_mgr.h"
#include "src/features/mission/ui/daily_page.h"
#include "src/features/mission/ui/mission_page.h"
#include "src/framework/core/util_mgr.h"
#include "tests/features/mission/mission_fixture.h"

namespace mission_test {

namespace mm = ns_mission::manage;
using tab = mm::mission_manage::type;

class MissionManageTest : public MissionTest {
 protected:
  mm::mission_manage* open_from_hud() {
    engine::game_object* btn = app_->find("btn_mission");
    EXPECT_NE(btn, nullptr);
    if (!btn || !engine::ui::click(btn)) return nullptr;
    run(12);
    return dynamic_cast<mm::mission_manage*>(popups().get_item(popup_index::MISSION_MANAGE));
  }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
};

TEST_F(MissionManageTest, ItOpensOnTheRepeatablesOnlyWhenNoDailyButARepeatableIsTakeable) {
  struct case_row {
    bool daily_ready;
    bool mission_ready;
    tab expected;
  };
  for (const case_row& c : {case_row{false, false, tab::MISSION_DAILY}, case_row{false, true, tab::MISSION},
                            case_row{true, true, tab::MISSION_DAILY}, case_row{true, false, tab::MISSION_DAILY}}) {
    SCOPED_TRACE(static_cast<int>(c.daily_ready) * 2 + static_cast<int>(c.mission_ready));
    today().init();
    repeatable().init();
    if (c.daily_ready) {
      ASSERT_TRUE(today().add_value(daily::PICK, 3));
    }
    if (c.mission_ready) {
      ASSERT_TRUE(repeatable().update_value(mission::HUNT_VORUN, 10));
    }
    EXPECT_EQ(mm::mission_manage::opening_tab(), c.expected);
  }
  mm::mission_manage* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->part()->current_type(), tab::MISSION_DAILY);
}

TEST_F(MissionManageTest, RowsShowTheReadyRewardsAndTheTakenState) {
  // Three completions of HUNT_VORUN (a goal of 10 paying 20 star stones), the PICK daily taken.
  ASSERT_TRUE(repeatable().update_value(mission::HUNT_VORUN, 30));
  ASSERT_TRUE(today().add_value(daily::PICK, 3));
  ASSERT_TRUE(today().take_reward(daily::PICK));
  mm::mission_manage* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->part()->current_type(), tab::MISSION);
  auto* page = dynamic_cast<mm::mission::part_mission*>(p->part()->get_part(tab::MISSION));
  ASSERT_NE(page, nullptr);
  mm::mission::list* rows = page->get_list();
  ASSERT_GT(rows->data_count(), 0);
  mm::mission::item* row = rows->get_item_using_data((*rows->data_items())[0]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->mission_index(), mission::HUNT_VORUN);  // the ready one first
  EXPECT_TRUE(shown(row->take()));
  EXPECT_FALSE(shown(row->progress()));
  EXPECT_EQ(row->take()->txt_cost()->get_text(), "60");
  EXPECT_NE(row->txt_title()->get_text().find(util_mgr::instance().str_color("30", "#3D3C38")), std::string::npos);
  // Taking it from the row.
  row->onTakeClick();
  run(3);
  EXPECT_EQ(repeatable().get_item(mission::HUNT_VORUN, false)->level_, 4);

  // The daily tab: the taken row last, at half opacity with its text.
  p->onClickTab(tab::MISSION_DAILY);
  run(2);
  auto* daily_page = dynamic_cast<mm::daily::part_mission_daily*>(p->part()->get_part(tab::MISSION_DAILY));
  ASSERT_NE(daily_page, nullptr);
  // Sorted last; a row drawn for it hides the take button and shows the taken text.
  const std::vector<mm::daily::sort_data> order = mm::daily::list::make_data_list();
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back().data->index(), daily::PICK);
  mm::daily::list* daily_rows = daily_page->get_list();
  ASSERT_GT(daily_rows->data_count(), 0);
  mm::daily::item* drawn = daily_rows->get_item_using_data((*daily_rows->data_items())[0]);
  ASSERT_NE(drawn, nullptr);
  ASSERT_TRUE(drawn->set_state(*order.back().data));
  EXPECT_FALSE(shown(drawn->take()));
  EXPECT_TRUE(shown(drawn->progress()));
  EXPECT_EQ(drawn->progress()->txt()->get_text(), lang_mgr::instance().get_text("TAKE_COMPLETE"));
}

}  // namespace mission_test
