// The fixture of the tests that drive the campaign's battle themselves (a headless_battle of the
// test's own over app_): a running app with the game's content and services, the game state and
// the campaign record fresh once the services are built, and the battle's singletons fresh after.
// Unlike main_stage_fixture, which resets the state before the app is made, this one resets it
// after the services are built.
#pragma once

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/main/composition_root.h"
#include "tests/services/app/app_fixture.h"

namespace tw_battle {

class campaign_battle_fixture : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    tenthwave::composition_root::reset_state();
    ns_stage::stage_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_stage::stage_info_mgr::instance().init();
    app_.reset();
    battle_mgr::instance().reset_for_test();
    ns_unit::unit_pool::instance().dispose();
    tenthwave::composition_root::reset_state();
    app_fixture::TearDown();
  }
};

}  // namespace tw_battle
