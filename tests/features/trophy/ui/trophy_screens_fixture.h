// The trophy and collection screens in the GAME scene as ./play runs it: the HUD's trophy button
// opens the manage popup; helpers own trophies and collections of the shipped tables, tap and hold
// buttons, read the toast and read a save kind back from its file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/ui/manage/trophy_manage.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/services/save/save_folder.h"

class trophy_screens_fixture : public tw_battle::game_scene_fixture {
 protected:
  // Each test saves into a folder of its own, through the save-data manager as ./play makes it.
  void SetUp() override {
    game_scene_fixture::SetUp();
    folder_.make("tw_trophy");
  }
  void TearDown() override {
    game_scene_fixture::TearDown();
    folder_.remove();
  }

  using index = ns_popup::popup_enum::index;
  using tab = ns_trophy::manage::trophy_manage::type;
  using kind = ns_save_data::save_data_enum::type;
  using collection_index = ns_collection::collection_enum::index;

  // The scene set up, and the frames of the popups its set-up opens.
  void start_scene() {
    set_up_game(3);
    run(12);
  }
  // The shipped tables, so that trophies and collections can be owned before the scene starts.
  static void load_tables() { ASSERT_TRUE(game_mgr::instance().did_load_json_data() || game_mgr::instance().load_json_data()); }

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_trophy::trophy_info_mgr& trophies() { return ns_trophy::trophy_info_mgr_my::instance(); }
  static ns_collection::collection_info_mgr& collections() { return ns_collection::collection_info_mgr_my::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }

  // The player owns the trophy at that level with that many spare cards.
  static void own(int in_index, int in_lv, std::int64_t in_cards) {
    ASSERT_TRUE(trophies().add_item(in_index, false, false));
    auto info = trophies().get_item(in_index);
    info->set_lv(in_lv);
    info->set_count(in_cards);
  }

  template <class T>
  static T* held(index in_index) {
    return dynamic_cast<T*>(popups().get_item(in_index));
  }
  // The HUD's trophy button, then the popup's opening frames.
  ns_trophy::manage::trophy_manage* open_from_hud() {
    engine::game_object* btn = app_->find("btn_trophy");
    EXPECT_NE(btn, nullptr);
    if (!btn || !engine::ui::click(btn)) return nullptr;
    run(12);
    return held<ns_trophy::manage::trophy_manage>(index::TROPHY_MANAGE);
  }
  // A tap on an object, then the frames of what it opens.
  void tap(engine::game_object* in_obj) {
    ASSERT_NE(in_obj, nullptr);
    ASSERT_TRUE(engine::ui::click(in_obj));
    run(12);
  }
  void tap(engine::component* in_c) {
    ASSERT_NE(in_c, nullptr);
    tap(&in_c->game_obj());
  }
  // One press and release of a hold-to-repeat button: one touch.
  void touch(engine::component* in_btn) {
    ASSERT_NE(in_btn, nullptr);
    ASSERT_TRUE(engine::ui::press(&in_btn->game_obj()));
    engine::ui::release();
    run(1);
  }
  void close(index in_index) {
    auto* p = popups().get_item(in_index);
    ASSERT_NE(p, nullptr);
    tap(util_mgr::instance().find_game_obj(&p->transform(), "window/btn_close"));
    EXPECT_FALSE(popups().is_show(in_index));
  }
  // The toast shown now ("" for none); it is closed after reading.
  std::string toast() {
    run(3);
    auto* shown = held<ns_notice::notice>(index::NOTICE);
    const std::string out = shown && shown->game_obj().active_in_hierarchy() ? shown->txt()->get_text() : "";
    if (shown) {
      ns_notice::notice_mgr::instance().hide_notice();
      run(12);
    }
    return out;
  }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static bool shown(const engine::game_object* in_obj) { return in_obj && in_obj->active_in_hierarchy(); }
  static std::string text_of(const engine::ui::text* in_txt) { return in_txt ? in_txt->get_text() : "<none>"; }
  static std::string red(const std::string& in_s) { return "<color=#FF0000>" + in_s + "</color>"; }

  // The bytes of a save kind's file as written now ("" when there is none).
  static std::vector<std::uint8_t> saved(kind in_kind) {
    return ns_save_data::util_save::read_payload(ns_save_data::util_save::get_path(in_kind));
  }

 private:
  save_folder folder_;
};
