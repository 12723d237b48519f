#include "src/features/raid/scene/brain.h"

#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/features/raid/scene/states.h"

namespace ns_scene_raid_nightcat {

brain::~brain() {
  if (state_helper_) state_helper_->dispose();
}

void brain::init(ns_scene_ingame::scene_ingame_abstract* in_scene) {
  auto* scene = dynamic_cast<scene_raid_nightcat*>(in_scene);
  if (!scene) return;
  game_data_ = std::make_unique<ns_scene_raid::game_data_raid>();
  state_helper_ = std::make_unique<helper>(scene);
  for (int i = 0; i < static_cast<int>(state_type::END); ++i) {
    if (state_ptr s = make_state(static_cast<state_type>(i))) state_helper_->add_state(i, std::move(s));
  }
}

brain::state_ptr brain::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::IDLE: return std::make_shared<state_idle>();
    case state_type::BRIDGE: return std::make_shared<state_bridge>();
    case state_type::MAKE_MY_TEAM: return std::make_shared<state_make_my_team>();
    case state_type::MAKE_ENEMY_TEAM: return std::make_shared<state_make_enemy_team>();
    case state_type::MAKE_OTHER_TEAM: return std::make_shared<state_make_other_team>();
    case state_type::MAKE_ETC: return std::make_shared<state_make_etc>();
    case state_type::READY: return std::make_shared<state_ready>();
    case state_type::BATTLE: return std::make_shared<state_battle>();
    case state_type::SETTING: return std::make_shared<state_setting>();
    case state_type::CLEAR: return std::make_shared<state_clear>();
    case state_type::FAIL: return std::make_shared<state_fail>();
    case state_type::RESULT: return std::make_shared<state_result>();
    case state_type::SCENE_CHANGE: return std::make_shared<state_scene_change>();
    default: return nullptr;
  }
}

bool brain::update_state(float in_time_elapsed) { return state_helper_ && state_helper_->update(in_time_elapsed); }

bool brain::is_battle_mode() const { return current_state_type() == state_type::BATTLE; }

bool brain::change_state(state_type in_type, state_type in_check_current_type) const {
  return state_helper_ && state_helper_->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type));
}

brain::state_ptr brain::get_state(state_type in_type) const {
  return state_helper_ ? state_helper_->get_state(static_cast<int>(in_type)) : nullptr;
}

brain::state_type brain::current_state_type() const {
  return state_helper_ ? static_cast<state_type>(state_helper_->current_type()) : state_type::NONE;
}

brain::state_type brain::prev_state_type() const {
  return state_helper_ ? static_cast<state_type>(state_helper_->prev_type()) : state_type::NONE;
}

brain::state_ptr brain::current_state() const { return state_helper_ ? state_helper_->current_state() : nullptr; }

ns_scene_raid::game_data_raid* brain::game_data_concrete() const {
  return dynamic_cast<ns_scene_raid::game_data_raid*>(game_data_.get());
}

}  // namespace ns_scene_raid_nightcat
