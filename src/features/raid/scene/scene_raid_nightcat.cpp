/*
 * Assembles the night cat battle: the brain and controller are made for this scene, and the
 * background comes from the template. The controller finds the brain through the scene, so both
 * have to hang on the same one.
 */
#include "src/features/raid/scene/scene_raid_nightcat.h"

#include "src/features/dungeon/scene/background.h"
#include "src/features/raid/scene/controller.h"
#include "src/features/raid/scene/states.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_raid_nightcat {

// Defined here because the header only declares the controller and background classes, which are
// complete in this file.
scene_raid_nightcat::~scene_raid_nightcat() = default;

void scene_raid_nightcat::set_background(ns_scene_dungeon::background* in_background) { background_ = in_background; }

ns_scene_dungeon::background* scene_raid_nightcat::background() const { return background_.get(); }

// Null before init_internal has made the controller.
ns_scene_raid_nightcat::controller* scene_raid_nightcat::controller_concrete() const {
  return dynamic_cast<ns_scene_raid_nightcat::controller*>(controller_.get());
}

bool scene_raid_nightcat::init_internal() {
  // The result is not used: setup goes on without a background, and refresh_chapter then answers
  // false.
  util_mgr::instance().check_null(TAG, background_.get(), "background");
  brain_ = std::make_unique<ns_scene_raid_nightcat::brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<ns_scene_raid_nightcat::controller>(this);
  // The chat's ticker polls at once as the scene starts (the chat listens for it).
  return true;
}

// With NONE the change is accepted from whatever state the last battle ended in; the flag makes no
// difference, so reset and next_stage both arrive at SETTING.
bool scene_raid_nightcat::set_state_after_reset(bool in_use_reset_time) {
  (void)in_use_reset_time;
  return change_state(state_type::SETTING, state_type::NONE);
}

bool scene_raid_nightcat::refresh_chapter() {
  if (!background_) return false;
  background_->refresh(false);
  background_->set_normal_mode();
  return true;
}

}  // namespace ns_scene_raid_nightcat
