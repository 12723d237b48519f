// A running app with the persistent set of the first scene (frame clock, timer, scene manager,
// sound, loaders, material manager, loading canvas), every scene registered, and the process-wide
// registries back at a clean state.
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
#include "src/app/atlas_mgr.h"
#include "src/app/loading_obj_mgr.h"
#include "src/app/persistent_objects.h"
#include "src/app/scene_abstract.h"
#include "src/app/scene_builders.h"
#include "src/app/scene_mgr.h"
#include "src/app/sound_mgr.h"
#include "src/core/game_info_mgr.h"
#include "src/core/game_mgr.h"

// Gives each test a fresh app on clean global state. The registries outlive a single test, so they
// are reset both before the app is built and after it is gone.
class app_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clean();
    app_ = std::make_unique<engine::app>();
    game_info_mgr::instance().init();
    // Scenes are registered on the app before the persistent set is built, so the app must already
    // exist here.
    ns_scene::scene_builders::register_all(*app_);
    persistent_objects::build();
  }
  void TearDown() override {
    // The app goes first, so clean() does not empty the registries under a live app.
    app_.reset();
    clean();
  }
  static void clean() {
    engine::tweener::instance().reset();
    engine::templates::clear();
    engine::resources::reset();
    engine::sprites::reset();
    engine::audio_clips::reset();
    engine::audio_mixer::instance().reset();
    ns_atlas::atlas_mgr::instance().init();
    // Assigning empty hooks drops callbacks a test installed, which could otherwise run in the
    // next test.
    ns_scene::scene_mgr::hooks() = {};
    ns_scene::scene_abstract::hooks() = {};
    game_mgr::instance().reset_for_test();
  }

  void frames(int n, float seconds = engine::app::default_frame_seconds) { app_->run_frames(n, seconds); }
  // This and the next two accessors dereference without a check, so use them only between SetUp
  // and TearDown.
  ns_scene::scene_mgr& scenes() { return *ns_scene::scene_mgr::instance(); }
  ns_sound::sound_mgr& sound() { return *ns_sound::sound_mgr::instance(); }
  loading_obj_mgr& canvas() { return *loading_obj_mgr::instance(); }

  std::unique_ptr<engine::app> app_;
};
