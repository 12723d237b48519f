// The maintenance banner and the save summary block.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/maintenance_notice.h"
#include "src/services/app/popup/ui/resolution_select.h"
#include "src/services/app/popup/ui/save_record.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/app_fixture.h"

namespace {

// Checks three small widgets by driving them directly and reading back the text objects, active
// flags and screen size they change. Labels are mostly compared with strings built from the same
// language and stage helpers, so the tests pin how a line is put together, not its wording. The
// widgets read process-wide singletons, which outlive a single test. TearDown therefore puts the
// announcement, wallet, play record, stage progress and screen back, so that exact amounts such as
// 42 can be expected.
class shell_widgets_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    lang_mgr::instance().init(true);
  }
  void TearDown() override {
    game_info_mgr::instance().set_maintenance_reserve_str("");
    ns_user::user_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_stage::stage_info_mgr::instance().init();
    app_fixture::TearDown();
    engine::screen::reset();
  }
};

TEST_F(shell_widgets_test, the_maintenance_banner_shows_only_while_a_text_is_announced) {
  auto* obj = engine::game_object::create("maintenance");
  // Inactive while it is being wired, so the banner already has its text object when
  // set_active(true) brings it to life.
  obj->set_active(false);
  auto* txt = engine::game_object::create("txt", obj)->add_component<engine::ui::text>();
  auto* banner = obj->add_component<maintenance_notice>();
  banner->set_txt(txt);
  obj->set_active(true);
  EXPECT_FALSE(obj->active_self());  // nothing announced
  // The banner has switched its own object off by now, so its subscription must keep working while
  // the object is inactive; otherwise no announcement could bring it back.
  game_info_mgr::instance().set_maintenance_reserve_str("Maintenance at 04:00");
  EXPECT_TRUE(obj->active_self());
  EXPECT_EQ(txt->get_text(), "Maintenance at 04:00");
  game_info_mgr::instance().set_maintenance_reserve_str("");
  EXPECT_FALSE(obj->active_self());
  obj->destroy();
  game_info_mgr::instance().set_maintenance_reserve_str("again");  // unsubscribed: nothing reached
}

TEST_F(shell_widgets_test, the_save_summary_fills_its_lines_and_leaves_unknown_parts_empty) {
  auto* obj = engine::game_object::create("save_record");
  auto* rec = obj->add_component<save_record>();
  using line = save_record::line;
  std::vector<engine::ui::text*> txt;
  // Runs up to and including stage_last, so an index into txt equals the numeric value of the line
  // it is bound to.
  for (int i = 0; i <= static_cast<int>(line::stage_last); ++i) {
    txt.push_back(engine::game_object::create("txt", obj)->add_component<engine::ui::text>());
    rec->set_txt(static_cast<line>(i), txt.back());
  }
  const ns_stage::stage_mgr& stage = ns_stage::stage_mgr::instance();
  // Seeded so that a line left alone can be told from one that was blanked: the record below has
  // no gold yet.
  txt[0]->set_text("old gold");
  ns_record::record_brief_data r;
  r.set_starstone(1500);
  r.set_pick_normal_equipment_weapon_count(12);
  r.set_stage_lv_current(0);  // below 1: that part stays empty
  r.set_stage_chapter_current(3);
  r.set_stage_stage_current(7);
  r.set_stage_lv_last(2);
  r.set_stage_chapter_last(5);
  ASSERT_TRUE(rec->set_info(&r));
  const auto& lang = lang_mgr::instance();
  EXPECT_EQ(txt[0]->get_text(), "old gold");  // a null gold amount leaves the line
  EXPECT_EQ(txt[1]->get_text(), lang.get_text("STAR_STONE") + " : 1,500");
  EXPECT_EQ(txt[5]->get_text(), lang_mgr::fill_placeholder(lang.get_text("RECORD_PICK_NORMAL_WEAPON"), 0, "12"));
  // The missing level still leaves its separator, hence the leading space before chapter 3 and
  // stage 7.
  EXPECT_EQ(txt[7]->get_text(),
            lang_mgr::fill_placeholder(lang.get_text("RECORD_STAGE_CURRENT"), 0, " " + stage.str_chapter(3) + " 7"));
  // No last stage number was set, so the line ends after chapter 5 with no trailing space.
  EXPECT_EQ(txt[8]->get_text(), lang_mgr::fill_placeholder(lang.get_text("RECORD_STAGE_MAX"), 0,
                                                           stage.str_lv(2) + " " + stage.str_chapter(5)));

  r.set_gold(std::make_shared<lib_infinity_number::infinity_number>(std::int64_t{250}));
  rec->set_info(&r);
  EXPECT_EQ(txt[0]->get_text(), lang.get_text("GOLD") + " : " + r.gold()->ToString());
  EXPECT_FALSE(rec->set_info(nullptr));

  // The live game: the wallet, the play record and the stage progress.
  ns_user::user_info_mgr::instance().add_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 42, false, "");
  // The 42 replaces the 1,500 shown from the record; the two sources are not added up.
  ns_record::record_info_mgr::instance().set_pick_normal_equipment_weapon_count(3);
  auto& stages = ns_stage::stage_info_mgr::instance();
  stages.add_item(1);
  stages.add_item(2);
  // Item 2 is the furthest one added, and its chapter 4 feeds the RECORD_STAGE_MAX line. The
  // current line stays on level 1 and takes chapter 6 from set_current_chapter.
  stages.get_item(2)->chapter = 4;
  stages.set_current_chapter(6);
  ASSERT_TRUE(rec->set_info_client());
  EXPECT_EQ(txt[1]->get_text(), lang.get_text("STAR_STONE") + " : 42");
  EXPECT_EQ(txt[5]->get_text(), lang_mgr::fill_placeholder(lang.get_text("RECORD_PICK_NORMAL_WEAPON"), 0, "3"));
  EXPECT_EQ(txt[7]->get_text(), lang_mgr::fill_placeholder(lang.get_text("RECORD_STAGE_CURRENT"), 0,
                                                           stage.str_lv(1) + " " + stage.str_chapter(6) + " 1"));
  EXPECT_EQ(txt[8]->get_text(), lang_mgr::fill_placeholder(lang.get_text("RECORD_STAGE_MAX"), 0,
                                                           stage.str_lv(2) + " " + stage.str_chapter(4)));
}

TEST_F(shell_widgets_test, each_window_size_applies_at_once_and_says_so) {
  popup_layers::build();
  ns_popup::popup_mgr::instance().init();
  auto* obj = engine::game_object::create("resolution_select");
  auto* sel = obj->add_component<resolution_select>();
  struct row {
    // A member pointer lets one loop drive all four click handlers.
    void (resolution_select::*click)();
    int width, height;
    bool full;
  };
  // Order matters: full screen comes between windowed rows, so the last row proves that the flag
  // is cleared again while the size stays 1360 by 768.
  for (const row& r : {row{&resolution_select::onWindowedSmallClick, 952, 538, false},
                       row{&resolution_select::onWindowedBigClick, 2040, 1152, false},
                       row{&resolution_select::onFullScreenClick, 1360, 768, true},
                       row{&resolution_select::onWindowedClick, 1360, 768, false}}) {
    (sel->*r.click)();
    // Read with no frame stepped since the click, so a resize put off to a later frame would fail
    // here.
    EXPECT_EQ(engine::screen::width(), r.width);
    EXPECT_EQ(engine::screen::height(), r.height);
    EXPECT_EQ(engine::screen::full_screen(), r.full);
  }
  // The toast opens through the popup manager, which defers the open, so frames must pass before
  // it can be looked up.
  frames(3);
  auto* toast =
      dynamic_cast<ns_notice::notice*>(ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::NOTICE));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->txt()->get_text(), lang_mgr::instance().get_text("RESOLUTION_SUCC_NOTICE"));
  // This suite's TearDown does not reset the popup manager, so the test drops its toast itself.
  ns_popup::popup_mgr::instance().init();
}

}  // namespace
