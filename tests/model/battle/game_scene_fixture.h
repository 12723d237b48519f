// The GAME scene as ./play runs it, for tests of what its HUD and popups show: every singleton
// back at a new process's state, the texts in English, and the scene loaded and stepped into the
// fight of its first wave by start_game.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/input/input.h"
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
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

  std::unique_ptr<hb> battle_;
};

}  // namespace tw_battle
