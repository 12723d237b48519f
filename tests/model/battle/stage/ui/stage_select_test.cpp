// The stage select popup as the player meets it: opened with the HUD's stage button in the running
// GAME scene, driven with the finger through its level rows, chapter cells, hold-repeat counter
// and select button, and checked against the campaign position the stage rules move.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/stage_info.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/stage/ui/select/stage_select.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/main/composition_root.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/services/app/layout_check.h"

namespace {

namespace finger = engine::ui;
using state = ns_scene_game::enums::state_type;
using index = ns_popup::popup_enum::index;
namespace sel = ns_stage::select;

class stage_select_test : public tw_battle::game_scene_fixture {
 protected:
  static ns_stage::stage_info_mgr& place() { return ns_stage::stage_info_mgr::instance(); }
  static void reach(int in_lv, int in_chapter, int in_stage) {
    if (!place().get_item(in_lv)) place().add_item(in_lv);
    place().get_item(in_lv)->chapter = in_chapter;
    place().get_item(in_lv)->stage = in_stage;
  }
  // The campaign at that point, then the GAME scene stepped into its first fight.
  void play_at(int in_lv, int in_chapter, int in_stage) {
    place().set_current_lv(in_lv);
    place().set_current_chapter(in_chapter);
    place().set_current_stage(in_stage);
    start_game(21);
  }
  // The HUD's stage button, then the fade-in.
  sel::stage_select* open_from_hud() {
    EXPECT_TRUE(finger::click(app_->find("btn_stage")));
    app_->run_frames(20, hb::DT);
    return dynamic_cast<sel::stage_select*>(ns_popup::popup_mgr::instance().get_item(index::STAGE_SELECT));
  }
  template <class List>
  static auto* row_of(List* in_list, int in_value) {
    using row_type = std::remove_pointer_t<decltype(in_list->GetItemType(0))>;
    for (int i = 0; i < in_list->data_count(); ++i) {
      row_type* row = in_list->GetItemType(i);
      if (row && row->data() && value_of(*row->data()) == in_value) return row;
    }
    return static_cast<row_type*>(nullptr);
  }
  static int value_of(const sel::level::item_data& in_data) { return in_data.lv(); }
  static int value_of(const sel::chapter::item_data& in_data) { return in_data.chapter(); }
  // A press and a release on a hold-repeat button, which fires at the press.
  static void tap(btn_continuity* in_btn) {
    EXPECT_TRUE(finger::press(&in_btn->game_obj()));
    finger::release();
  }
  std::string toast_text() const {
    auto* toast = dynamic_cast<ns_notice::notice*>(ns_popup::popup_mgr::instance().get_item(index::NOTICE));
    return toast ? toast->txt()->get_text() : std::string("<none>");
  }
  static std::string button_text(int in_lv, int in_chapter, int in_stage) {
    const auto& rules = ns_stage::stage_mgr::instance();
    return "- " + rules.str_lv_chapter(in_lv, in_chapter) + " " + rules.str_stage(in_stage) + " -";
  }

};

TEST_F(stage_select_test, opened_from_the_hud_it_shows_the_reached_part_and_moves_the_campaign_to_a_passed_chapter) {
  reach(1, 3, 40);
  play_at(1, 3, 40);
  sel::stage_select* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->did_click());

  // One unlocked level, the one being played, titled so.
  sel::level::list* levels = p->level_page()->get_list();
  ASSERT_EQ(levels->data_count(), 1);
  auto* level_row = row_of(levels, 1);
  ASSERT_NE(level_row, nullptr);
  EXPECT_NE(level_row->txt_title()->get_text().find(text("STAGE_ING")), std::string::npos);
  EXPECT_TRUE(level_row->img_select()->game_obj().active_self());

  // Chapters 12 down to 1, chapter 3 chosen, 1 and 2 fully passed.
  sel::chapter::list* chapters = p->chapter_page()->get_list();
  ASSERT_EQ(chapters->data_count(), 12);
  EXPECT_EQ(chapters->GetDataType(0)->chapter(), 12);
  EXPECT_EQ(chapters->GetDataType(11)->chapter(), 1);
  for (int chapter = 1; chapter <= 12; ++chapter) {
    SCOPED_TRACE(chapter);
    auto* cell = row_of(chapters, chapter);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->obj_complete()->active_self(), chapter < 3);
    EXPECT_EQ(cell->img_select()->game_obj().active_self(), chapter == 3);
  }

  // The chapter's rewards, gold first.
  sel::reward::list* rewards = p->reward_page()->get_list();
  ASSERT_GE(rewards->data_count(), 1);
  EXPECT_EQ(rewards->GetDataType(0)->reward_data()->type(), ns_reward::reward_enum::type::GOODS);
  EXPECT_EQ(rewards->GetDataType(0)->reward_data()->index(), static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
  EXPECT_NE(p->reward_page()->txt_title()->get_text().find("3"), std::string::npos);

  // The counter runs 1 to 40 from 40; selecting the position being played is refused.
  sel::stage_input* input = p->input();
  EXPECT_TRUE(input->game_obj().active_self());
  EXPECT_EQ(input->count_min(), 1);
  EXPECT_EQ(input->count_max(), 40);
  EXPECT_EQ(input->count_current(), 40);
  EXPECT_EQ(p->btn_select()->text(), button_text(1, 3, 40));
  ASSERT_TRUE(finger::click(&p->btn_select()->game_obj()));
  app_->run_frames(2, hb::DT);
  EXPECT_EQ(toast_text(), text("STAGE_SELECT_ERROR_CURRENT"));
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT));

  // A chapter not reached hides the counter at 1, and the rules refuse it.
  ASSERT_TRUE(finger::click(&row_of(chapters, 5)->game_obj()));
  EXPECT_EQ(p->select_chapter(), 5);
  EXPECT_FALSE(input->game_obj().active_self());
  EXPECT_EQ(p->btn_select()->text(), button_text(1, 5, 1));
  EXPECT_TRUE(row_of(chapters, 5)->img_select()->game_obj().active_self());
  EXPECT_FALSE(row_of(chapters, 3)->img_select()->game_obj().active_self());
  ASSERT_TRUE(finger::click(&p->btn_select()->game_obj()));
  app_->run_frames(2, hb::DT);
  EXPECT_EQ(toast_text(), text("STAGE_SELECT_ERROR_PREV"));
  EXPECT_EQ(place().current_chapter(), 3);

  // A passed chapter runs the counter over the whole chapter from 1; plus twice makes stage 3.
  ASSERT_TRUE(finger::click(&row_of(chapters, 2)->game_obj()));
  EXPECT_TRUE(input->game_obj().active_self());
  EXPECT_EQ(input->count_max(), 100);
  EXPECT_EQ(input->count_current(), 1);
  tap(input->btn_add());
  tap(input->btn_add());
  EXPECT_EQ(input->count_current(), 3);
  EXPECT_EQ(p->btn_select()->text(), button_text(1, 2, 3));
  // The chosen chapter tapped again keeps its count; a tap while a list scrolls is not taken.
  ASSERT_TRUE(finger::click(&row_of(chapters, 2)->game_obj()));
  EXPECT_EQ(input->count_current(), 3);
  game_info_mgr::instance().set_is_scrolling(true);
  finger::click(&row_of(chapters, 1)->game_obj());
  game_info_mgr::instance().set_is_scrolling(false);
  EXPECT_EQ(p->select_chapter(), 2);
  EXPECT_TRUE(row_of(chapters, 2)->img_select()->game_obj().active_self());
  EXPECT_FALSE(row_of(chapters, 1)->img_select()->game_obj().active_self());

  ASSERT_TRUE(finger::click(&p->btn_select()->game_obj()));
  EXPECT_EQ(place().current_lv(), 1);
  EXPECT_EQ(place().current_chapter(), 2);
  EXPECT_EQ(place().current_stage(), 3);
  EXPECT_EQ(place().current_wave(), 1);
  app_->run_frames(30, hb::DT);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT));
  // The battle restarts at the new position.
  EXPECT_TRUE(battle_->run_until([&] { return battle_->state() == state::BATTLE; }, 900));
}

// The three columns (levels, the chapter grid, the rewards with the counter and the button) stand
// side by side inside the window: no chapter cell lies under the reward panel.
TEST_F(stage_select_test, the_chapter_grid_and_the_reward_panel_stand_side_by_side_inside_the_window) {
  reach(1, 3, 40);
  play_at(1, 3, 40);
  sel::stage_select* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  engine::transform* window = p->game_obj().transform().find("window");
  engine::transform* reward = p->game_obj().transform().find("window/reward");
  ASSERT_NE(window, nullptr);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(layout_check::join(layout_check::outside(p->game_obj(), layout_check::rect_of(window->game_obj()))), "");
  EXPECT_EQ(layout_check::join(layout_check::crossing_texts(p->game_obj())), "");
  const engine::rect rewards = layout_check::rect_of(reward->game_obj());
  sel::chapter::list* chapters = p->chapter_page()->get_list();
  int drawn = 0;
  for (int i = 0; i < chapters->data_count(); ++i) {
    auto* cell = chapters->GetItemType(i);
    if (!cell || !cell->game_obj().active_in_hierarchy()) continue;
    ++drawn;
    const engine::rect r = layout_check::rect_of(cell->game_obj());
    EXPECT_LE(r.x_max(), rewards.x_min()) << "chapter " << cell->data()->chapter();
  }
  EXPECT_GE(drawn, 4);
}

TEST_F(stage_select_test, holding_plus_repeats_up_to_the_maximum_and_refreshes_the_button_on_every_repeat) {
  reach(1, 3, 40);
  play_at(1, 3, 12);
  sel::stage_select* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  sel::stage_input* input = p->input();
  input->set_info(1, 40, 37);
  int raised = 0;
  struct counter {
    int* n;
    void onSelect(int) { ++*n; }
  } count{&raised};
  input->event_select.add(&count, &counter::onSelect);
  ASSERT_TRUE(finger::press(&input->btn_add()->game_obj()));
  app_->run_frames(90, hb::DT);
  finger::release();
  input->event_select.remove(&count, &counter::onSelect);
  EXPECT_EQ(input->count_current(), 40);
  // The press, and repeats well past the three steps to the end.
  EXPECT_GT(raised, 10);
  EXPECT_EQ(p->btn_select()->text(), button_text(1, 3, 40));
  // The minus button at the minimum stays there.
  input->set_info(1, 40, 1);
  tap(input->btn_sub());
  EXPECT_EQ(input->count_current(), 1);
  // A range that is not one changes nothing.
  EXPECT_FALSE(input->set_info(5, 4, 4));
  EXPECT_FALSE(input->set_info(-1, 4, 4));
  EXPECT_EQ(input->count_max(), 40);
}

TEST_F(stage_select_test, the_level_list_shows_only_unlocked_levels_and_a_new_level_starts_at_its_chapter_1) {
  reach(1, 15, 7);
  reach(3, 1, 20);
  play_at(1, 15, 7);
  sel::stage_select* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  sel::level::list* levels = p->level_page()->get_list();
  ASSERT_EQ(levels->data_count(), 2);
  EXPECT_EQ(levels->GetDataType(0)->lv(), 1);
  EXPECT_EQ(levels->GetDataType(1)->lv(), 3);
  // A furthest chapter of 15 lists 15 chapters.
  EXPECT_EQ(p->chapter_page()->get_list()->data_count(), 15);

  // A tap on the chosen level does nothing; on level 3 it moves to its chapter 1 (12 chapters).
  ASSERT_TRUE(finger::click(&row_of(levels, 1)->game_obj()));
  EXPECT_EQ(p->select_lv(), 1);
  ASSERT_TRUE(finger::click(&row_of(levels, 3)->game_obj()));
  EXPECT_EQ(p->select_lv(), 3);
  EXPECT_EQ(p->select_chapter(), 1);
  EXPECT_EQ(p->chapter_page()->get_list()->data_count(), 12);
  EXPECT_EQ(p->input()->count_max(), 20);
  EXPECT_EQ(p->input()->count_current(), 20);
  EXPECT_TRUE(row_of(levels, 3)->img_select()->game_obj().active_self());
  EXPECT_FALSE(row_of(levels, 1)->img_select()->game_obj().active_self());
  ASSERT_TRUE(finger::click(&p->btn_select()->game_obj()));
  EXPECT_EQ(place().current_lv(), 3);
  EXPECT_EQ(place().current_chapter(), 1);
  EXPECT_EQ(place().current_stage(), 20);
}

TEST_F(stage_select_test, picks_raised_while_the_popup_fades_in_are_not_taken_over) {
  reach(1, 3, 40);
  reach(2, 1, 5);
  play_at(1, 3, 40);
  ASSERT_TRUE(finger::click(app_->find("btn_stage")));
  app_->run_frames(2, hb::DT);
  auto* p = dynamic_cast<sel::stage_select*>(ns_popup::popup_mgr::instance().get_item(index::STAGE_SELECT));
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->did_click());
  ns_stage::stage_mgr::instance().dispatch_level_select(2);
  ns_stage::stage_mgr::instance().dispatch_chapter_select(1);
  EXPECT_EQ(p->select_lv(), 1);
  EXPECT_EQ(p->select_chapter(), 3);
  p->onSelectClick();
  EXPECT_EQ(place().current_chapter(), 3);
}

}  // namespace
