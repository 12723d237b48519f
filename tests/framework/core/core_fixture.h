// A running app with the persistent frame-clock and timer objects of the first scene, and every
// singleton of the game back at a new process's state.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/main/composition_root.h"

class core_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    app_ = std::make_unique<engine::app>();
    root_ = engine::game_object::create("persistent");
    root_->add_component<time_updater>();
    timer_ = root_->add_component<ns_timer::timer>();
  }
  void TearDown() override {
    app_.reset();
    tenthwave::composition_root::reset_state();
  }

  ns_timer::timer& t() { return *ns_timer::timer::instance(); }
  void frames(int n, float seconds = 1.0f / 60.0f) { app_->run_frames(n, seconds); }

  std::unique_ptr<engine::app> app_;
  engine::game_object* root_ = nullptr;
  ns_timer::timer* timer_ = nullptr;
};
