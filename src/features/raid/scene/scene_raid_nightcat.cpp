#include "src/features/raid/scene/scene_raid_nightcat.h"

#include "src/features/dungeon/scene/background.h"
#include "src/features/raid/scene/controller.h"
#include "src/features/raid/scene/states.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_raid_nightcat {

scene_raid_nightcat::~scene_raid_nightcat() = default;

void scene_raid_nightcat::set_background(ns_scene_dungeon::background* in_background) { background_ = in_background; }

ns_scene_dungeon::background* scene_raid_nightcat::background() const { return background_.get(); }

ns_scene_raid_nightcat::controller* scene_raid_nightcat::controller_concrete() const {
  return dynamic_cast<ns_scene_raid_nightcat::controller*>(controller_.get());
}

ns_scene_raid::game_data_raid* scene_raid_nightcat::game_data_concrete() const {
  const ns_scene_raid_nightcat::brain* b = brain_concrete();
  return b ? b->game_data_concrete() : nullptr;
}

bool scene_raid_nightcat::change_state(state_type in_type, state_type in_check_current_type) const {
  const ns_scene_raid_nightcat::brain* b = brain_concrete();
  return b && b->change_state(in_type, in_check_current_type);
}

brain::state_ptr scene_raid_nightcat::get_state(state_type in_type) const {
  const ns_scene_raid_nightcat::brain* b = brain_concrete();
  return b ? b->get_state(in_type) : nullptr;
}

bool scene_raid_nightcat::set_bridge_state(state_type in_next_type, float in_time, bool in_use_origin_time) const {
  auto bridge = std::dynamic_pointer_cast<state_bridge>(get_state(state_type::BRIDGE));
  if (!bridge) return false;
  bridge->set_time(in_time);
  bridge->set_next_state(in_next_type);
  bridge->set_use_origin_time(in_use_origin_time);
  return change_state(state_type::BRIDGE, state_type::NONE);
}

bool scene_raid_nightcat::init_internal() {
  util_mgr::instance().check_null(TAG, background_.get(), "background");
  brain_ = std::make_unique<ns_scene_raid_nightcat::brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<ns_scene_raid_nightcat::controller>(this);
  // The chat's ticker polls at once as the scene starts (the chat listens for it).
  return true;
}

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
