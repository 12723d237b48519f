// The GAME scene as ./play runs it, for tests of what its HUD and popups show: every singleton
// back at a new process's state, the texts in English, and the scene loaded and stepped into the
// fight of its first wave by start_game.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "engine/ui/text.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/main/composition_root.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace tw_battle {

class game_scene_fixture : public app_fixture {
 protected:
  using hb = headless_battle;

  void SetUp() override {
    tenthwave::composition_root::reset_state();
    ns_stage::stage_info_mgr::instance().init();
    engine::input::reset();
    app_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    ASSERT_TRUE(lang_mgr::instance().init(true));
  }
  void TearDown() override {
    battle_.reset();
    app_.reset();
    ns_stage::stage_info_mgr::instance().init();
    ns_unit::unit_pool::instance().dispose();
    battle_mgr::instance().reset_for_test();
    tenthwave::composition_root::reset_state();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    lang_mgr::instance().reset_for_test();
    // The input keeps its key stamps by frame number, which the next app counts again from 0.
    engine::input::reset();
    app_fixture::TearDown();
  }
  // Loads the GAME scene (its party made, the scene ready).
  void set_up_game(std::uint64_t in_seed) {
    battle_ = std::make_unique<hb>(*app_);
    ASSERT_TRUE(battle_->set_up(in_seed));
  }
  // Loads the GAME scene and steps it into the first fight.
  void start_game(std::uint64_t in_seed) {
    set_up_game(in_seed);
    ASSERT_TRUE(battle_->run_until([&] { return battle_->state() == ns_scene_game::enums::state_type::BATTLE; }, 600));
  }
  void run(int in_frames) { app_->run_frames(in_frames, hb::DT); }
  // Level 1's furthest point (its record made when missing).
  static void reach(int in_chapter, int in_stage) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = in_chapter;
    place.get_item(1)->stage = in_stage;
  }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

  // The toast on screen once a deferred open has run; "" when none.
  std::string toast() {
    run(2);
    auto& popups = ns_popup::popup_mgr::instance();
    const auto* shown = dynamic_cast<const ns_notice::notice*>(popups.get_item(ns_popup::popup_enum::index::NOTICE));
    return shown && popups.is_show(ns_popup::popup_enum::index::NOTICE) ? shown->txt()->get_text() : std::string();
  }
  // The description of the shared confirmation on screen; "" when none.
  std::string confirm_text() {
    run(15);  // the opening and its fade
    engine::transform* desc = confirm_part("window/txt_desc");
    const auto* txt = desc ? desc->game_obj().get_component<engine::ui::text>() : nullptr;
    return txt ? txt->get_text() : "";
  }
  // Taps the shared confirmation's button; false when none is on screen.
  bool confirm() {
    engine::transform* ok = confirm_part("window/btn_confirm");
    const bool clicked = ok && engine::ui::click(&ok->game_obj());
    run(15);
    return clicked;
  }

  std::unique_ptr<hb> battle_;

 private:
  static engine::transform* confirm_part(const char* in_path) {
    auto& popups = ns_popup::popup_mgr::instance();
    if (!popups.is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)) return nullptr;
    return popups.get_item(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)->game_obj().transform().find(in_path);
  }
};

}  // namespace tw_battle
