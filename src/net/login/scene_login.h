// ns_scene_login::scene_login: the login scene's controller, the first scene and the way back in
// after a relogin.
// least form: only the server steps run, in their order and with their time-outs: the address
// list (5 s), the client version (10 s), maintenance, then login, or account creation and
// registration for a player without an account; the server save step is the server-state check
// alone (the server copy's exchange, sign-in, service terms, nickname, the local loading steps,
// the title and touch to start come with the login itself), then the server clock, then the game
// scene. Every failure is the session's (its popups); the scene waits where it is.
#pragma once

#include "engine/core/routine.h"
#include "src/app/scene/scene_abstract.h"

namespace ns_scene_login {

class enums {
 public:
  enum class state_type : int {
    NONE = -1,
    ACCOUNT_MAKE = 0,
    BASIC_INFO_GET = 1,
    ENTER_GAME = 3,
    IP_GET = 9,
    LOGIN = 10,
    REGISTER = 11,
    VERSION_GET = 13,
    MAINTENANCE_CHECK = 15,
    SERVER_SAVE_DATA_LOAD = 16,
  };
};

class scene_login : public ns_scene::scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_login.scene_login";
  using state_type = enums::state_type;
  static constexpr float IP_GET_MAX_TIME = 5.0f;
  static constexpr float VERSION_GET_MAX_TIME = 10.0f;

  // Moves on only from the expected state (NONE: from any); false when refused.
  bool change_state(state_type in_type, state_type in_check_current_type);
  state_type current_state() const { return state_; }

  void onIpGetSucc();
  void onVersionGetSucc();
  void onMaintenanceCheckSucc();
  void onAccountMake();
  void onAccountMakeSucc();
  void onLoginSucc();
  void onBasicInfoGetSucc();

 protected:
  void start() override;
  void update() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::routine init();
  void enter(state_type in_type);

  state_type state_ = state_type::NONE;
  float time_ = 0.0f;
  bool did_error_ = false;
};

}  // namespace ns_scene_login
