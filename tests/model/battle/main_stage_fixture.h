// The fixture of the tests that run the GAME scene's main stage: a running app with the game's
// content and services, the campaign record and the battle's singletons fresh before and after,
// and start(seed) to load the scene through the headless driver.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/main/composition_root.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace tw_battle {

class main_stage_fixture : public app_fixture {
 protected:
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    ns_stage::stage_info_mgr::instance().init();
    app_fixture::SetUp();
  }
  void TearDown() override {
    battle_.reset();
    app_.reset();
    ns_stage::stage_info_mgr::instance().init();
    ns_unit::unit_pool::instance().dispose();
    battle_mgr::instance().reset_for_test();
    tenthwave::composition_root::reset_state();
    app_fixture::TearDown();
  }
  headless_battle& start(std::uint64_t in_seed) {
    battle_ = std::make_unique<headless_battle>(*app_);
    EXPECT_TRUE(battle_->set_up(in_seed));
    return *battle_;
  }

  std::unique_ptr<headless_battle> battle_;
};

}  // namespace tw_battle
