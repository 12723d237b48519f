// A running app with the persistent set of the first scene (frame clock, timer, scene manager,
// sound, loaders, material manager, loading canvas), every folder's content registered, and every
// singleton of the game and the engine's registries back at a new process's state.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/app.h"
#include "engine/render/sprites.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/tween/tweener.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/loading/loading_obj_mgr.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/main/persistent_objects.h"
#include "src/services/app/scene/scene_abstract.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/main/composition_root.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

class app_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clean();
    app_ = std::make_unique<engine::app>();
    tenthwave::composition_root::register_content(*app_);
    tenthwave::composition_root::build_services();
  }
  void TearDown() override {
    app_.reset();
    clean();
  }
  static void clean() {
    engine::tweener::instance().reset();
    engine::templates::clear();
    ns_popup::util_popup_info::clear_installed();
    engine::resources::reset();
    engine::sprites::reset();
    engine::audio_clips::reset();
    engine::audio_mixer::instance().reset();
    game_mgr::instance().reset_for_test();
    tenthwave::composition_root::reset_state();
  }

  void frames(int n, float seconds = engine::app::default_frame_seconds) { app_->run_frames(n, seconds); }
  ns_scene::scene_mgr& scenes() { return *ns_scene::scene_mgr::instance(); }
  ns_sound::sound_mgr& sound() { return *ns_sound::sound_mgr::instance(); }
  loading_obj_mgr& canvas() { return *loading_obj_mgr::instance(); }

  std::unique_ptr<engine::app> app_;
};
