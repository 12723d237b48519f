// ns_scene_login::brain: the login scene's state machine, one registered state per state type
// 0 to 17, owned by the scene. Plain object, one per scene object.
#pragma once

#include <memory>

#include "src/framework/core/state_helper.h"
#include "src/features/login/enums.h"

namespace ns_scene_login {

class scene_login;

class brain {
 public:
  using state_type = enums::state_type;
  using state_ptr = state_helper<scene_login*>::state_ptr;

  explicit brain(scene_login* in_scene) { init(in_scene); }
  ~brain();

  // Nothing for a null scene; else a machine owned by the scene with every state registered.
  void init(scene_login* in_scene);
  // The state object of a type; null outside 0 to 17.
  static state_ptr make_state(state_type in_type);
  void init_state();
  bool update_state(float in_time_elapsed) { return helper_ && helper_->update(in_time_elapsed); }
  bool change_state(state_type in_type, state_type in_check_current_type) {
    return helper_ && helper_->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type));
  }
  state_ptr get_state(state_type in_type) const {
    return helper_ ? helper_->get_state(static_cast<int>(in_type)) : nullptr;
  }
  state_type current_state_type() const {
    return helper_ ? static_cast<state_type>(helper_->current_type()) : state_type::NONE;
  }
  state_type prev_state_type() const {
    return helper_ ? static_cast<state_type>(helper_->prev_type()) : state_type::NONE;
  }
  state_ptr current_state() const { return helper_ ? helper_->current_state() : nullptr; }
  bool is_input_ready_state() const { return current_state_type() == state_type::INPUT_READY; }

 private:
  std::unique_ptr<state_helper<scene_login*>> helper_;
};

}  // namespace ns_scene_login
