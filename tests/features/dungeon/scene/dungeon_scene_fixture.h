// The fixture of the tests that run a dungeon's battle scene as ./play runs it: a running app with
// the game's content and services and the battle's singletons fresh before and after, driving the
// scene through headless_dungeon.
#pragma once

#include <memory>

#include "src/main/composition_root.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "tests/features/dungeon/scene/headless_dungeon.h"
#include "tests/services/app/app_fixture.h"

namespace tw_dungeon_scene {

class dungeon_scene_fixture : public app_fixture {
 protected:
  static constexpr float DT = headless_dungeon::DT;

  void SetUp() override {
    tenthwave::composition_root::reset_state();
    ns_stage::stage_info_mgr::instance().init();
    app_fixture::SetUp();
    run_ = std::make_unique<headless_dungeon>(*app_);
  }
  void TearDown() override {
    run_.reset();
    app_.reset();
    ns_stage::stage_info_mgr::instance().init();
    ns_unit::unit_pool::instance().dispose();
    battle_mgr::instance().reset_for_test();
    tenthwave::composition_root::reset_state();
    app_fixture::TearDown();
  }

  bool enter(dungeon in_dungeon, int in_lv, std::int64_t in_keys = 5, int in_attack_lv = 300) {
    return run_->enter(in_dungeon, in_lv, in_keys, in_attack_lv);
  }
  std::int64_t keys() const { return run_->keys(); }
  ns_scene_dungeon::scene_dungeon* scene() const { return run_->scene(); }
  ns_scene_dungeon::controller_dungeon* controller() const { return run_->controller(); }
  state current() const { return run_->current(); }
  void step(float in_dt = DT) { run_->step(in_dt); }
  template <class Condition>
  bool run_until(Condition&& in_condition, int in_max_frames, float in_dt = DT) {
    return run_->run_until(std::forward<Condition>(in_condition), in_max_frames, in_dt);
  }
  static int alive_enemies() { return headless_dungeon::alive_enemies(); }

  std::unique_ptr<headless_dungeon> run_;
};

}  // namespace tw_dungeon_scene
