// ns_scene_login::scene_login: the login scene, the first scene of the process and the way back
// in after every relogin. Its start-up routine makes the brain and starts the machine: a cold
// start at the local basic save, a return to the title (a relogin, the end of the opening story)
// at the server address list. It hears each step's success and moves the machine on; the server
// steps' failures are the session's popups, and the machine waits where it is.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/services/app/scene/scene_abstract.h"
#include "src/features/login/brain.h"
#include "src/features/login/enums.h"

namespace ns_scene_login {

class scene_login : public ns_scene::scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_login.scene_login";
  using state_type = enums::state_type;

  ~scene_login() override;

  // The live login scene, or null.
  static scene_login* instance() { return instance_.get(); }

  brain* get_brain() const { return brain_.get(); }
  // The brain's change; false without a brain.
  bool change_state(state_type in_type, state_type in_check_current_type);
  // NONE without a brain.
  state_type current_state() const { return brain_ ? brain_->current_state_type() : state_type::NONE; }

  void onSaveDataBasicLoadSucc() { change_state(state_type::SOUND_LOAD, state_type::SAVE_DATA_BASIC_LOAD); }
  void onSoundLoadSucc() { change_state(state_type::DATA_LOAD, state_type::SOUND_LOAD); }
  void onDataLoadSucc() { change_state(state_type::SAVE_DATA_LOAD, state_type::DATA_LOAD); }
  void onSaveDataLoadSucc() { change_state(state_type::RESOURCE_LOAD, state_type::SAVE_DATA_LOAD); }
  void onResourceLoadSucc();
  void onIpGetSecc() { change_state(state_type::VERSION_GET, state_type::IP_GET); }
  void onVersionGetSucc() { change_state(state_type::MAINTENANCE_CHECK, state_type::VERSION_GET); }
  void onMaintenanceCheckSucc() { change_state(state_type::PLATFORM_LOGIN, state_type::MAINTENANCE_CHECK); }
  void onPlatformLoginSucc() { change_state(state_type::SERVICE_TERMS_CHECK, state_type::PLATFORM_LOGIN); }
  void onServiceTermsSucc();
  void onAccountMake() { change_state(state_type::ACCOUNT_MAKE, state_type::LOGIN); }
  void onAccountMakeSucc() { change_state(state_type::REGISTER, state_type::ACCOUNT_MAKE); }
  void onLoginSucc();
  void onServerSaveDataLoadSucc();
  void onNicknameSetSucc() { change_state(state_type::BASIC_INFO_GET, state_type::NICKNAME_MAKE); }
  void onNicknameSetCancel() { change_state(state_type::PLATFORM_LOGIN, state_type::NICKNAME_MAKE); }
  void onPlatformUpdateSucc() { change_state(state_type::PLATFORM_LOGIN, state_type::NICKNAME_MAKE); }
  void onBasicInfoGetSucc() { change_state(state_type::INPUT_READY, state_type::BASIC_INFO_GET); }

  // The back key: closes EXIT_CONFIRM when it is open, else opens it.
  void onTouchBackBtn();
  virtual void onExitYes();
  void onExitNo() {}

 protected:
  void start() override;
  void update() override;
  void on_destroyed() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::routine init();
  void init_brain();

  std::unique_ptr<brain> brain_;
  static inline engine::ref<scene_login> instance_;
};

}  // namespace ns_scene_login
