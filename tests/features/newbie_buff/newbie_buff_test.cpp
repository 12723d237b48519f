// The newbie buff: the stage pass by level, chapter and stage; the main stage HUD's button, shown
// on level 1 while a first clear passes more than one stage, the overview its tap opens, and the
// note after a clear that passed stages.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/finger.h"
#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/features/newbie_buff/ui/btn_newbie_buff.h"
#include "src/features/newbie_buff/ui/newbie_buff_notice.h"
#include "src/features/newbie_buff/ui/newbie_buff_overview.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using namespace ns_newbie_buff;
using index = ns_popup::popup_enum::index;

// A result of -1 means no pass. Chapter 1 passes stages only from stage 11 on, while chapters 2 to
// 5 do so from their first stage. The pass shrinks from 4 to 3 to 2 as the chapters go up and ends
// at chapter 6. Levels other than 1 get none, nor do a chapter or stage of 0.
TEST(NewbieBuffRuleTest, TheStagesPassedByLevelChapterAndStage) {
  struct row {
    int lv, chapter, stage, pass;
  };
  for (const row& r : {row{1, 1, 10, -1}, row{1, 1, 11, 4}, row{1, 1, 30, 4}, row{1, 2, 1, 3}, row{1, 3, 99, 3},
                       row{1, 4, 1, 2}, row{1, 5, 50, 2}, row{1, 6, 1, -1}, row{2, 2, 1, -1}, row{0, 2, 1, -1},
                       row{1, 0, 5, -1}, row{1, 2, 0, -1}}) {
    EXPECT_EQ(newbie_buff_mgr::instance().get_stage_pass(r.lv, r.chapter, r.stage), r.pass)
        << r.lv << "-" << r.chapter << "-" << r.stage;
  }
}

class NewbieBuffHudTest : public tw_battle::game_scene_fixture {
 protected:
  // The search includes inactive objects, because the tests need the button while it is hidden
  // too.
  btn_newbie_buff* button() const {
    engine::game_object* hud = app_->find(ns_scene_game::hud_builder::CANVAS_NAME);
    return hud ? hud->get_component_in_children<btn_newbie_buff>(true) : nullptr;
  }
  static overview::newbie_buff_overview* popup() {
    return dynamic_cast<overview::newbie_buff_overview*>(
        ns_popup::popup_mgr::instance().get_item(index::NEWBIE_BUFF_OVERVIEW));
  }
};

TEST_F(NewbieBuffHudTest, TheButtonShowsOnLevelOneWhileItPassesStagesAndOpensTheOverview) {
  // The place is set before the game starts, so the button has to come up by itself, without a
  // call to refresh().
  reach(3, 20);
  start_game(7);
  btn_newbie_buff* btn = button();
  ASSERT_NE(btn, nullptr);
  ASSERT_TRUE(btn->game_obj().active_self());
  ASSERT_TRUE(engine::ui::click(&btn->game_obj()));
  run(3);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(index::NEWBIE_BUFF_OVERVIEW));
  ASSERT_NE(popup(), nullptr);
  // The pass counts the stage just cleared as well: chapter 3 has a pass of 3, so the text speaks
  // of 2 skipped stages.
  EXPECT_EQ(popup()->txt_desc()->get_text(),
            "- " + ns_stage::stage_mgr::instance().str_chapter(3) + " -\n- Each first clear skips 2 stages");

  struct row {
    int current_lv, chapter, stage;
    bool shown;
  };
  // The button follows the pass rule: it is hidden wherever the pass is -1, as at 1-5 or in
  // chapter 6. The level 2 row has to stay last, since the check after the loop relies on the
  // level it leaves behind.
  for (const row& r : {row{1, 1, 5, false}, row{1, 1, 11, true}, row{1, 5, 1, true}, row{1, 6, 1, false},
                       row{2, 2, 1, false}}) {
    SCOPED_TRACE(std::to_string(r.current_lv) + ": " + std::to_string(r.chapter) + "-" + std::to_string(r.stage));
    reach(r.chapter, r.stage);
    auto& place = ns_stage::stage_info_mgr::instance();
    // Level 2 is open once it has a record.
    if (!place.get_item(r.current_lv)) place.add_item(r.current_lv);
    place.set_current_lv(r.current_lv);
    // Checked first, so that a level change that didn't take effect isn't mistaken for a wrong
    // button state.
    ASSERT_EQ(place.current_lv(), r.current_lv);
    // refresh() both applies the visibility and returns it, and the two must agree.
    EXPECT_EQ(btn->refresh(), r.shown);
    EXPECT_EQ(btn->game_obj().active_self(), r.shown);
  }
  // Off level 1 the overview has nothing to tell.
  EXPECT_EQ(newbie_buff_mgr::instance().str_overview(), "");
}

TEST_F(NewbieBuffHudTest, TheNoteShowsAfterAPassAndHidesWhenTheChapterChangeEnds) {
  start_game(7);
  engine::game_object* hud = app_->find(ns_scene_game::hud_builder::CANVAS_NAME);
  ASSERT_NE(hud, nullptr);
  auto* note = hud->get_component_in_children<notice::newbie_buff_notice>(true);
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->game_obj().active_self());
  // As the stage rules and the battle controller raise them.
  game_event_mgr::instance().dispatch_stage_pass_notice_visible(true);
  EXPECT_TRUE(note->game_obj().active_self());
  game_event_mgr::instance().dispatch_stage_pass_notice_visible(false);
  EXPECT_FALSE(note->game_obj().active_self());
}

}  // namespace
