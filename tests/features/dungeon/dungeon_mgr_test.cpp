// The dungeon facade: each dungeon's fixed rules, every popup it opens with its parameters (and
// what it refuses to open), its refusal notices, the stage point a dungeon opens at, and its
// events and auto switch.
#include "src/features/dungeon/dungeon_mgr.h"

#include <gtest/gtest.h>

#include <string>

#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/services/app/popup/popup.h"
#include "tests/features/dungeon/dungeon_popup_stand_in.h"
#include "tests/services/app/popup_fixture.h"

namespace {

using ns_dungeon::dungeon_enum;
using dungeon = dungeon_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using number = lib_infinity_number::infinity_number;

// The managers are singletons that outlive a case. Both the stage records and the dungeon state
// are therefore reset before each case and again after it, so that a level added or a flag set in
// one case is not seen by the next.
class dungeon_mgr_test : public popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    // The four tables are loaded before the managers are reset. A failed load is fatal here, and
    // gtest then skips the case's body but still runs TearDown.
    ASSERT_TRUE(ns_dungeon::dwarf::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::flame::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::gate::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::vorun::local_data::instance().load_data());
    ns_stage::stage_info_mgr::instance().init();
    mgr().init();
  }
  void TearDown() override {
    ns_stage::stage_info_mgr::instance().init();
    mgr().init();
    popup_fixture::TearDown();
  }
  static ns_dungeon::dungeon_mgr& mgr() { return ns_dungeon::dungeon_mgr::instance(); }
  static void add_test_template(index in_index) { tw_dungeon::add_stand_in(in_index); }
  // The parameters the popup at in_index was last opened with; null when it was not.
  template <class Params>
  const Params* opened_with(index in_index) {
    // A popup is not up in the same frame as the call that opens it, so two frames run before the
    // parameters are looked up.
    frames(2);
    return tw_dungeon::shown_params<Params>(in_index);
  }
};

// NONE and END stand for values that are no dungeon. They get neutral answers instead of an error:
// no key, -1 for both needs, a time of 0 and an empty name.
TEST_F(dungeon_mgr_test, each_dungeon_has_its_key_entry_point_time_limit_name_and_reward) {
  struct row {
    dungeon d;
    goods key;
    int need_lv;
    int need_chapter;
    float time;
    const char* name_key;
    // GATE has reward data whose own index is -1, so the mark for no data has to be another
    // number.
    int reward_index;  // -2: no reward data
  };
  const row rows[] = {
      {dungeon::DWARF, goods::KEY_DUNGEON_DWARF, -1, -1, 60.0f, "DUNGEON_DWARF", 3},
      {dungeon::GATE, goods::KEY_DUNGEON_GATE, 1, 9999, 60.0f, "DUNGEON_GATE", -1},
      {dungeon::FLAME, goods::KEY_DUNGEON_FLAME, 1, 2, 60.0f, "DUNGEON_FLAME", 4},
      {dungeon::VORUN, goods::KEY_DUNGEON_VORUN, 1, 5, 40.0f, "DUNGEON_VORUN", -2},
      {dungeon::NONE, goods::NONE, -1, -1, 0.0f, nullptr, -2},
      {dungeon::END, goods::NONE, -1, -1, 0.0f, nullptr, -2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.d));
    EXPECT_EQ(mgr().get_key_index(r.d), r.key);
    EXPECT_EQ(mgr().get_need_lv(r.d), r.need_lv);
    EXPECT_EQ(mgr().get_need_chapter(r.d), r.need_chapter);
    EXPECT_EQ(mgr().get_time(r.d), r.time);
    // The null name of NONE and END is turned into an empty string here, because a std::string
    // must not be built from a null pointer.
    EXPECT_EQ(mgr().str_name(r.d), r.name_key ? text(r.name_key) : std::string());
    const auto reward = mgr().get_reward_data(r.d, 1);
    if (r.reward_index == -2) continue;
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type(), ns_reward::reward_enum::type::GOODS);
    EXPECT_EQ(reward->index(), r.reward_index);
    EXPECT_EQ(reward->value(), 1);
  }
  // The rows marked -2 leave the loop before the reward checks; the null answer is checked here,
  // for NONE.
  EXPECT_EQ(mgr().get_reward_data(dungeon::NONE, 1), nullptr);
  // The overloads that take a scene give an empty name and no sprite for a scene that is not a
  // dungeon, and the dungeon's own name for one that is.
  EXPECT_EQ(mgr().str_name(ns_scene::scene_enum::index::GAME), "");
  EXPECT_EQ(mgr().str_name(ns_scene::scene_enum::index::DUNGEON_FLAME), text("DUNGEON_FLAME"));
  EXPECT_EQ(mgr().get_sprite(ns_scene::scene_enum::index::GAME), nullptr);
  EXPECT_EQ(mgr().str_lv_brief(0), "");
}

// A dungeon opens once the record on the need level has passed the chapter before the need
// chapter's last stage.
TEST_F(dungeon_mgr_test, a_dungeon_opens_past_the_last_stage_of_the_chapter_before) {
  ns_stage::stage_info_mgr& stages = ns_stage::stage_info_mgr::instance();
  // A level has no record until it is added. The loop then moves this one record through the rows.
  ASSERT_TRUE(stages.add_item(1));
  const struct {
    int chapter;
    int stage;
    bool arrived;
  } rows[] = {{1, 1, false}, {1, 100, false}, {2, 1, true}, {3, 50, true}};
  // The need chapter is 2, so the last stage before it is 1-100. Standing on 1-100 is not enough,
  // as that stage is not yet passed; 2-1 is the first position that counts, and any later one such
  // as 3-50 does too.
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.chapter << "-" << r.stage);
    stages.get_item(1)->chapter = r.chapter;
    stages.get_item(1)->stage = r.stage;
    EXPECT_EQ(mgr().is_stage_arrived(1, 2), r.arrived);
    // The need of chapter 2 on level 1 must agree with the stage manager's answer for level 1,
    // chapter 1, stage 100.
    EXPECT_EQ(mgr().is_stage_arrived(1, 2), ns_stage::stage_mgr::instance().is_clear_already(1, 1, 100));
  }
  EXPECT_FALSE(mgr().is_stage_arrived(2, 2));  // a level never played
  // -1 is what get_need_lv and get_need_chapter give for DWARF and NONE. Passed on unchanged, it
  // counts as not arrived.
  EXPECT_FALSE(mgr().is_stage_arrived(-1, -1));
}

TEST_F(dungeon_mgr_test, the_overviews_enter_and_info_popups_open_with_their_dungeon_and_level) {
  for (index i : {index::DUNGEON_OVERVIEW_DWARF, index::DUNGEON_OVERVIEW_GATE, index::DUNGEON_OVERVIEW_FLAME,
                  index::DUNGEON_OVERVIEW_VORUN, index::DUNGEON_SELECT, index::DUNGEON_ENTER,
                  index::DUNGEON_INFO_VORUN}) {
    add_test_template(i);
  }
  // The overview numbers do not follow the dungeon order.
  const struct {
    dungeon d;
    index overview;
  } overviews[] = {{dungeon::DWARF, index::DUNGEON_OVERVIEW_DWARF},
                   {dungeon::GATE, index::DUNGEON_OVERVIEW_GATE},
                   {dungeon::FLAME, index::DUNGEON_OVERVIEW_FLAME},
                   {dungeon::VORUN, index::DUNGEON_OVERVIEW_VORUN}};
  // Each overview must both open under its own popup index and carry its own dungeon, so a mix-up
  // in either place fails the row.
  for (const auto& o : overviews) {
    SCOPED_TRACE(static_cast<int>(o.d));
    ASSERT_TRUE(mgr().show_overview(o.d));
    const auto* p = opened_with<ns_dungeon::overview_params>(o.overview);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dungeon, o.d);
  }
  EXPECT_FALSE(mgr().show_overview(dungeon::END));
  EXPECT_FALSE(mgr().show_overview(dungeon::NONE));

  ASSERT_TRUE(mgr().show_select(ns_dungeon::select::tab_type::PVP));
  const auto* select = opened_with<ns_dungeon::select::select_params>(index::DUNGEON_SELECT);
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->tab, ns_dungeon::select::tab_type::PVP);

  // Each refused call breaks one rule alone: NONE comes with a valid level, and FLAME comes with
  // level 0. Levels start at 1.
  EXPECT_FALSE(mgr().show_enter_popup(dungeon::NONE, 3));
  EXPECT_FALSE(mgr().show_enter_popup(dungeon::FLAME, 0));
  ASSERT_TRUE(mgr().show_enter_popup(dungeon::FLAME, 3));
  const auto* enter = opened_with<ns_dungeon::enter_params>(index::DUNGEON_ENTER);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->dungeon, dungeon::FLAME);
  EXPECT_EQ(enter->lv, 3);

  EXPECT_FALSE(mgr().show_info_vorun(0));
  ASSERT_TRUE(mgr().show_info_vorun(6));
  const auto* info = opened_with<ns_dungeon::info_vorun_params>(index::DUNGEON_INFO_VORUN);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->lv, 6);
}

TEST_F(dungeon_mgr_test, the_result_and_sweep_popups_carry_the_run_and_the_reward) {
  // The four dungeons each have a result popup, but there are only three sweeps: none is opened
  // for VORUN here.
  for (index i : {index::DUNGEON_RESULT_DWARF, index::DUNGEON_RESULT_FLAME, index::DUNGEON_RESULT_GATE,
                  index::DUNGEON_RESULT_VORUN, index::DUNGEON_SWEEP_DWARF, index::DUNGEON_SWEEP_FLAME,
                  index::DUNGEON_SWEEP_GATE}) {
    add_test_template(i);
  }
  const number reward(940);
  // Level, normal kills and boss kills are three different numbers, so arguments passed on in the
  // wrong order would show up.
  ASSERT_TRUE(mgr().show_result_dwarf(4, 7, 2, reward, false));
  const auto* dwarf = opened_with<ns_dungeon::result_params>(index::DUNGEON_RESULT_DWARF);
  ASSERT_NE(dwarf, nullptr);
  EXPECT_EQ(dwarf->dungeon, dungeon::DWARF);
  EXPECT_EQ(dwarf->lv, 4);
  EXPECT_EQ(dwarf->normal_kill_count, 7);
  EXPECT_EQ(dwarf->boss_kill_count, 2);
  EXPECT_EQ(dwarf->reward.ToString(false), "940");
  EXPECT_FALSE(dwarf->is_clear);

  const struct {
    // FLAME and GATE share one signature with a single kill total, so a member pointer lets one
    // loop check both. DWARF counts normal and boss kills apart, and VORUN takes neither kills nor
    // reward, so those two are called on their own.
    bool (ns_dungeon::dungeon_mgr::*open)(int, int, const number&, bool) const;
    index popup;
    dungeon d;
  } totals[] = {{&ns_dungeon::dungeon_mgr::show_result_flame, index::DUNGEON_RESULT_FLAME, dungeon::FLAME},
                {&ns_dungeon::dungeon_mgr::show_result_gate, index::DUNGEON_RESULT_GATE, dungeon::GATE}};
  for (const auto& t : totals) {
    SCOPED_TRACE(static_cast<int>(t.d));
    // The inner parentheses are needed, because a call binds tighter than the member pointer
    // operator. Level 0 is refused before the valid level 2 is tried.
    EXPECT_FALSE((mgr().*t.open)(0, 5, reward, true));
    ASSERT_TRUE((mgr().*t.open)(2, 5, reward, true));
    const auto* p = opened_with<ns_dungeon::result_params>(t.popup);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dungeon, t.d);
    EXPECT_EQ(p->total_kill_count, 5);
    EXPECT_TRUE(p->is_clear);
  }
  EXPECT_FALSE(mgr().show_result_vorun(0, true));
  ASSERT_TRUE(mgr().show_result_vorun(8, true));
  const auto* vorun = opened_with<ns_dungeon::result_params>(index::DUNGEON_RESULT_VORUN);
  ASSERT_NE(vorun, nullptr);
  EXPECT_EQ(vorun->lv, 8);
  EXPECT_TRUE(vorun->is_clear);

  const struct {
    bool (ns_dungeon::dungeon_mgr::*open)(const number*) const;
    index popup;
    dungeon d;
  } sweeps[] = {{&ns_dungeon::dungeon_mgr::show_sweep_dwarf, index::DUNGEON_SWEEP_DWARF, dungeon::DWARF},
                {&ns_dungeon::dungeon_mgr::show_sweep_flame, index::DUNGEON_SWEEP_FLAME, dungeon::FLAME},
                {&ns_dungeon::dungeon_mgr::show_sweep_gate, index::DUNGEON_SWEEP_GATE, dungeon::GATE}};
  for (const auto& s : sweeps) {
    SCOPED_TRACE(static_cast<int>(s.d));
    // A sweep takes its reward by pointer, and null means there is nothing to show, so no popup
    // opens.
    EXPECT_FALSE((mgr().*s.open)(nullptr));
    ASSERT_TRUE((mgr().*s.open)(&reward));
    const auto* p = opened_with<ns_dungeon::sweep_params>(s.popup);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dungeon, s.d);
    EXPECT_EQ(p->reward.ToString(false), "940");
  }
}

TEST_F(dungeon_mgr_test, the_common_popups_need_a_description_and_keep_the_callers_callbacks) {
  add_test_template(index::DUNGEON_COMMON_POPUP);
  add_test_template(index::DUNGEON_COMMON_CONFIRM_POPUP);
  EXPECT_FALSE(mgr().show_common_popup("title", ""));
  EXPECT_FALSE(mgr().show_common_confirm_popup({}));
  // These are the frames in which a popup would have come up; checked at once, is_show could be
  // false for an accepted popup as well.
  frames(2);
  EXPECT_FALSE(popups().is_show(index::DUNGEON_COMMON_POPUP));
  EXPECT_FALSE(popups().is_show(index::DUNGEON_COMMON_CONFIRM_POPUP));

  ASSERT_TRUE(mgr().show_common_popup("title", "desc"));
  const auto* common = opened_with<ns_dungeon::common_params>(index::DUNGEON_COMMON_POPUP);
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->title, "title");
  EXPECT_EQ(common->desc, "desc");
  // The caller gave only a title and a description, so these are the defaults: no callbacks, the
  // back key closes the popup and there is no close button.
  EXPECT_FALSE(common->on_ok);
  EXPECT_FALSE(common->on_cancel);
  EXPECT_TRUE(common->is_hide_using_back_btn);
  EXPECT_FALSE(common->use_close_btn);

  int oks = 0;
  ns_dungeon::common_confirm_params confirm;
  confirm.desc = "sure?";
  confirm.confirm_text = "SWEEP";
  // The callback only counts. Running the one found in the shown popup's parameters and seeing oks
  // rise to 1 proves that it is the caller's own.
  confirm.on_ok = [&oks](const logic::enums::obj_list&) { ++oks; };
  ASSERT_TRUE(mgr().show_common_confirm_popup(confirm));
  const auto* shown = opened_with<ns_dungeon::common_confirm_params>(index::DUNGEON_COMMON_CONFIRM_POPUP);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->confirm_text, "SWEEP");
  ASSERT_TRUE(shown->on_ok);
  shown->on_ok(nullptr);
  EXPECT_EQ(oks, 1);
}

TEST_F(dungeon_mgr_test, each_refusal_shows_its_notice) {
  const struct {
    dungeon_enum::error e;
    const char* key;
  } rows[] = {{dungeon_enum::error::STRANGE, "ERROR_NONE"},
              {dungeon_enum::error::LV_NOT_SELECT, "DUNGEON_ERROR_LV_SELECT"},
              {dungeon_enum::error::LV_NOT_ENABLE, "DUNGEON_ERROR_LV_CLEAR"},
              {dungeon_enum::error::REWARD_BEST_EMPTY, "SWEEP_ERROR_REWARD"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    // These four notices have no place for the extra text, so the toast must equal the plain
    // language text even though "ignored" is passed.
    ASSERT_TRUE(mgr().show_error_notice(r.e, "ignored"));
    EXPECT_EQ(toast(), text(r.key));
    // The toast is cleared so that the next row cannot pass on the notice of this one.
    clear_toast();
  }
  // This notice does use the extra text: "1-2" goes into placeholder 0 of the message.
  ASSERT_TRUE(mgr().show_error_notice(dungeon_enum::error::STAGE_NOT_CLEAR, "1-2"));
  EXPECT_EQ(toast(), lang_mgr::fill_placeholder(text("DUNGEON_ERROR_STAGE_CLEAR"), 0, "1-2"));
  // 9 matches no error that has a notice, so the call reports false.
  EXPECT_FALSE(mgr().show_error_notice(static_cast<dungeon_enum::error>(9), ""));
}

// It does not register itself, so the case has to add each counter and remove it again.
struct refresh_counter {
  int count = 0;
  void on() { ++count; }
};

TEST_F(dungeon_mgr_test, the_info_refresh_comes_once_a_frame_later_and_the_auto_switch_is_heard) {
  EXPECT_FALSE(mgr().dispatch_info_refresh());  // nobody listens: nothing scheduled
  refresh_counter info;
  refresh_counter autos;
  mgr().event_info_refresh.add(&info, &refresh_counter::on);
  mgr().event_auto_refresh.add(&autos, &refresh_counter::on);
  EXPECT_TRUE(mgr().dispatch_info_refresh());
  // Each further request in the same frame is accepted with true but joins the one already
  // waiting: three requests, a count of 0 now and of 1 after the frames.
  EXPECT_TRUE(mgr().dispatch_info_refresh());
  EXPECT_TRUE(mgr().dispatch_info_refresh());
  EXPECT_EQ(info.count, 0);
  frames(3);
  EXPECT_EQ(info.count, 1);

  EXPECT_FALSE(mgr().is_enter_auto());
  mgr().set_is_enter_auto(true);
  EXPECT_TRUE(mgr().is_enter_auto());
  mgr().set_is_enter_auto(false);
  // Unlike the info refresh, the switch raises its event at once. No frame passes between the two
  // settings and this check, and each of them counts.
  EXPECT_EQ(autos.count, 2);
  // No listener was added for a restart, and the call reports false.
  EXPECT_FALSE(mgr().dispatch_restart());
  // Both counters are locals while the manager lives on, so they must be taken off its events
  // before the case ends.
  mgr().event_info_refresh.remove(&info, &refresh_counter::on);
  mgr().event_auto_refresh.remove(&autos, &refresh_counter::on);
}

}  // namespace
