// The dungeons' rules in the GAME scene as ./play runs it: the entry checks in their order (the
// stage requirement before the level lock, the key last, each with its notice or the shortage
// popup), the entry itself (the level kept, the dungeon's scene, which says "coming soon" until
// the dungeon battles come, and back to the campaign with nothing spent), results, sweeps and
// the vorun dungeon's pick keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/finger.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_enum.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using dungeon = ns_dungeon::dungeon_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using scene = ns_scene::scene_enum::index;
using popup_index = ns_popup::popup_enum::index;

// What the wallet asked the shop to offer.
struct shortage_log {
  int count = 0;
  goods type = goods::NONE;
  std::int64_t amount = 0;
};
shortage_log g_shortage;
void on_shortage(goods in_type, std::int64_t in_amount, const lib_infinity_number::infinity_number*) {
  ++g_shortage.count;
  g_shortage.type = in_type;
  g_shortage.amount = in_amount;
}

int g_restarts = 0;
void on_restart() { ++g_restarts; }

class dungeon_rules_test : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(5);
    g_shortage = {};
    ns_goods::goods_mgr::instance().event_goods_shortage.add(&on_shortage);
  }
  void TearDown() override {
    ns_goods::goods_mgr::instance().event_goods_shortage.remove(&on_shortage);
    game_scene_fixture::TearDown();
  }
  static ns_dungeon::dungeon_mgr& mgr() { return ns_dungeon::dungeon_mgr::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static void give(goods in_key, int in_count) { ASSERT_TRUE(wallet().add_goods(in_key, in_count, false, "test")); }
  // The quest that opens the dwarf dungeon done.
  static void dwarf_quest_done() {
    ns_quest::quest_info_mgr::instance().set_current_index(
        static_cast<ns_quest::quest_enum::index>(ns_dungeon::dungeon_enum::QUEST_INDEX_DWARF + 1));
  }
  // The campaign on difficulty 1 at that chapter.
  static void campaign_at(int in_chapter) { ns_stage::stage_info_mgr::instance().get_item(1)->chapter = in_chapter; }
  template <class Store, class Info>
  static void unlock_first(Store& io_store) {
    typename Store::saved_data record;
    record.items.add(1, std::make_shared<Info>());
    ASSERT_TRUE(io_store.load_from_data(serializer::ObjectToByteArraySerialize(record)));
  }
  static bool in_scene(scene in_scene) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->current_scene_index() == in_scene && !scenes->is_changing();
  }
  // Runs frames until the condition holds; false after in_max_frames (the campaign's hero walks
  // out of the GAME scene before it changes).
  template <class Condition>
  bool run_until(Condition&& in_condition, int in_max_frames = 9000) {
    for (int i = 0; i < in_max_frames; ++i) {
      if (in_condition()) return true;
      run(1);
    }
    return in_condition();
  }
  static ns_popup::popup* common_popup() {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(popup_index::COMMON_POPUP) ? popups.get_item(popup_index::COMMON_POPUP) : nullptr;
  }
  static std::string common_text() {
    ns_popup::popup* p = common_popup();
    engine::transform* desc = p ? p->transform().find("window/txt_desc") : nullptr;
    const auto* txt = desc ? desc->game_obj().get_component<engine::ui::text>() : nullptr;
    return txt ? txt->get_text() : "";
  }
};

TEST_F(dungeon_rules_test, each_entry_refusal_reports_in_order_and_keeps_the_selected_level) {
  const std::string quest_name =
      ns_quest::local_data::instance().get_data_using_index(ns_dungeon::dungeon_enum::QUEST_INDEX_DWARF)->name();
  const std::string flame_stage = ns_stage::stage_mgr::instance().str_lv_chapter(1, 2);
  struct row {
    const char* name;
    dungeon d;
    int lv;
    bool show_error;
    bool quest_done;
    int chapter;
    bool unlocked;
    int keys;
    std::string toast;  // "" for none
    bool shortage;
  };
  const row rows[] = {
      {"no level chosen", dungeon::FLAME, 0, true, true, 2, true, 1, text("DUNGEON_ERROR_LV_SELECT"), false},
      {"no level chosen, quietly", dungeon::FLAME, 0, false, true, 2, true, 1, "", false},
      {"no such level", dungeon::FLAME, 999, true, true, 2, true, 1, text("ERROR_NONE"), false},
      {"stage not reached on a locked level", dungeon::FLAME, 1, true, true, 1, false, 1,
       lang_mgr::fill_placeholder(text("DUNGEON_ERROR_STAGE_CLEAR"), 0, flame_stage), false},
      {"stage not reached, quietly", dungeon::FLAME, 1, false, true, 1, false, 1, "", false},
      {"level locked", dungeon::FLAME, 1, true, true, 2, false, 1, text("DUNGEON_ERROR_LV_CLEAR"), false},
      {"dwarf quest not done", dungeon::DWARF, 1, true, false, 2, false, 1,
       lang_mgr::fill_placeholder(text("DUNGEON_ERROR_QUEST"), 0, quest_name), false},
      {"no key", dungeon::FLAME, 1, true, true, 2, true, 0, "", true},
      {"no key, quietly", dungeon::FLAME, 1, false, true, 2, true, 0, "", false},
      {"the vorun dungeon before chapter 5", dungeon::VORUN, 1, true, true, 4, true, 1,
       lang_mgr::fill_placeholder(text("DUNGEON_ERROR_STAGE_CLEAR"), 0,
                                  ns_stage::stage_mgr::instance().str_lv_chapter(1, 5)),
       false},
      {"the gate dungeon is out of reach", dungeon::GATE, 1, true, true, 100, true, 1,
       lang_mgr::fill_placeholder(text("DUNGEON_ERROR_STAGE_CLEAR"), 0,
                                  ns_stage::stage_mgr::instance().str_lv_chapter(1, 9999)),
       false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    ns_notice::notice_mgr::instance().hide_notice();
    run(15);
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().init();
    ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().init();
    if (r.unlocked) {
      unlock_first<ns_dungeon::dwarf::dungeon_dwarf_info_mgr, ns_dungeon::dwarf::dungeon_dwarf_info>(
          ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance());
      unlock_first<ns_dungeon::flame::dungeon_flame_info_mgr, ns_dungeon::flame::dungeon_flame_info>(
          ns_dungeon::flame::dungeon_flame_info_mgr::instance());
      unlock_first<ns_dungeon::vorun::dungeon_vorun_info_mgr, ns_dungeon::vorun::dungeon_vorun_info>(
          ns_dungeon::vorun::dungeon_vorun_info_mgr::instance());
    }
    ns_quest::quest_info_mgr::instance().set_current_index(
        r.quest_done ? static_cast<ns_quest::quest_enum::index>(ns_dungeon::dungeon_enum::QUEST_INDEX_DWARF + 1)
                     : static_cast<ns_quest::quest_enum::index>(1));
    campaign_at(r.chapter);
    const goods key = mgr().get_key_index(r.d);
    wallet().set_goods(key, r.keys, "test");
    g_shortage = {};
    const int lv_before = mgr().get_select_lv(r.d);
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().set_select_lv(7);
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().set_select_lv(7);

    EXPECT_FALSE(mgr().enter(r.d, r.lv, r.show_error));
    EXPECT_EQ(toast(), r.toast);
    EXPECT_EQ(g_shortage.count, r.shortage ? 1 : 0);
    if (r.shortage) {
      EXPECT_EQ(g_shortage.type, key);
      EXPECT_EQ(g_shortage.amount, 1);
    }
    if (r.d == dungeon::FLAME || r.d == dungeon::DWARF) {
      EXPECT_EQ(mgr().get_select_lv(r.d), 7);
    } else {
      EXPECT_EQ(mgr().get_select_lv(r.d), lv_before);
    }
    EXPECT_EQ(wallet().get_goods(key), r.keys);
    EXPECT_TRUE(in_scene(scene::GAME));
  }
}

// Entering plays the run in the dungeon's scene, whose battle spends the key; a new run chosen
// inside the scene restarts it in place and spends another at its battle; leaving for the campaign
// gives none back and keeps the level.
TEST_F(dungeon_rules_test, entering_plays_the_run_in_the_dungeons_scene_and_leaving_keeps_the_keys_spent) {
  dwarf_quest_done();
  unlock_first<ns_dungeon::dwarf::dungeon_dwarf_info_mgr, ns_dungeon::dwarf::dungeon_dwarf_info>(
      ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance());
  give(goods::KEY_DUNGEON_DWARF, 3);
  ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().set_select_lv(5);

  ASSERT_TRUE(mgr().enter_dwarf(1, true));
  EXPECT_EQ(mgr().get_select_lv(dungeon::DWARF), 1);
  ASSERT_TRUE(run_until([] { return in_scene(scene::DUNGEON_DWARF) && wallet().get_goods(goods::KEY_DUNGEON_DWARF) == 2; }));
  g_restarts = 0;
  mgr().event_restart.add(&on_restart);
  EXPECT_TRUE(mgr().enter_dwarf(1, true));
  mgr().event_restart.remove(&on_restart);
  EXPECT_EQ(g_restarts, 1);
  ASSERT_TRUE(run_until([] { return wallet().get_goods(goods::KEY_DUNGEON_DWARF) == 1; }));
  EXPECT_TRUE(in_scene(scene::DUNGEON_DWARF));
  game_event_mgr::instance().dispatch_scene_change(scene::GAME);
  ASSERT_TRUE(run_until([] { return in_scene(scene::GAME); }));
  EXPECT_EQ(wallet().get_goods(goods::KEY_DUNGEON_DWARF), 1);
  EXPECT_EQ(mgr().get_select_lv(dungeon::DWARF), 1);
}

// After a cleared run with the auto switch on, the dungeon is entered again at its highest
// unlocked level, without notices; with the switch off nothing happens.
TEST_F(dungeon_rules_test, the_auto_entry_plays_the_highest_unlocked_level) {
  dwarf_quest_done();
  ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data record;
  for (int lv : {1, 2}) record.items.add(lv, std::make_shared<ns_dungeon::dwarf::dungeon_dwarf_info>());
  ASSERT_TRUE(ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().load_from_data(
      serializer::ObjectToByteArraySerialize(record)));
  give(goods::KEY_DUNGEON_DWARF, 1);
  EXPECT_FALSE(mgr().enter_auto(dungeon::DWARF));
  EXPECT_EQ(mgr().get_select_lv(dungeon::DWARF), 1);
  mgr().set_is_enter_auto(true);
  EXPECT_TRUE(mgr().enter_auto(dungeon::DWARF));
  EXPECT_EQ(mgr().get_select_lv(dungeon::DWARF), 2);
  // Without a key the automatic entry fails quietly (the result popup follows it then).
  wallet().set_goods(goods::KEY_DUNGEON_DWARF, 0, "test");
  EXPECT_FALSE(mgr().enter_auto(dungeon::DWARF));
  EXPECT_EQ(toast(), "");
  EXPECT_EQ(g_shortage.count, 0);
}

}  // namespace
