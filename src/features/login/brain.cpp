/*
 * Sets up and tears down the login scene's state machine. The constructor calls init, which
 * creates the helper for the scene and then registers one object per state type under the type's
 * integer value. Updates, state changes and lookups in the class go through that helper with the
 * same integers.
 */
#include "src/features/login/brain.h"

#include "src/features/login/scene_login.h"
#include "src/features/login/state_account_make.h"
#include "src/features/login/state_basic_info_get.h"
#include "src/features/login/state_data_load.h"
#include "src/features/login/state_enter_game.h"
#include "src/features/login/state_input_ready.h"
#include "src/features/login/state_ip_get.h"
#include "src/features/login/state_login.h"
#include "src/features/login/state_maintenance_check.h"
#include "src/features/login/state_nickname_make.h"
#include "src/features/login/state_platform_login.h"
#include "src/features/login/state_register.h"
#include "src/features/login/state_resource_load.h"
#include "src/features/login/state_save_data_basic_load.h"
#include "src/features/login/state_save_data_load.h"
#include "src/features/login/state_server_save_data_load.h"
#include "src/features/login/state_service_terms_check.h"
#include "src/features/login/state_sound_load.h"
#include "src/features/login/state_version_get.h"

namespace ns_scene_login {

brain::~brain() {
  // The helper is disposed explicitly before its memory is released; it is null when the brain was
  // made with a null scene.
  if (helper_) helper_->dispose();
}

void brain::init(scene_login* in_scene) {
  // A null scene leaves helper_ unset, and the class's accessors then answer false, null or NONE
  // instead of failing.
  if (!in_scene) return;
  // The helper must exist before init_state, which returns at once without one.
  helper_ = std::make_unique<state_helper<scene_login*>>(in_scene);
  init_state();
}

void brain::init_state() {
  if (!helper_) return;
  for (int t = 0; t < static_cast<int>(state_type::END); ++t) {
    // The loop number is the key that change_state and get_state later cast their type to. A type
    // for which make_state gives null is left unregistered.
    if (state_ptr s = make_state(static_cast<state_type>(t))) helper_->add_state(t, std::move(s));
  }
}

// Each call makes a new object, so this does not return the registered state; get_state does. A
// new state type needs a case here and a value from 0 to below END, or the machine will not have
// it.
brain::state_ptr brain::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::ACCOUNT_MAKE: return std::make_shared<state_account_make>();
    case state_type::BASIC_INFO_GET: return std::make_shared<state_basic_info_get>();
    case state_type::DATA_LOAD: return std::make_shared<state_data_load>();
    case state_type::ENTER_GAME: return std::make_shared<state_enter_game>();
    case state_type::PLATFORM_LOGIN: return std::make_shared<state_platform_login>();
    case state_type::RESOURCE_LOAD: return std::make_shared<state_resource_load>();
    case state_type::SOUND_LOAD: return std::make_shared<state_sound_load>();
    case state_type::SAVE_DATA_LOAD: return std::make_shared<state_save_data_load>();
    case state_type::SAVE_DATA_BASIC_LOAD: return std::make_shared<state_save_data_basic_load>();
    case state_type::IP_GET: return std::make_shared<state_ip_get>();
    case state_type::LOGIN: return std::make_shared<state_login>();
    case state_type::REGISTER: return std::make_shared<state_register>();
    case state_type::SERVICE_TERMS_CHECK: return std::make_shared<state_service_terms_check>();
    case state_type::VERSION_GET: return std::make_shared<state_version_get>();
    case state_type::NICKNAME_MAKE: return std::make_shared<state_nickname_make>();
    case state_type::MAINTENANCE_CHECK: return std::make_shared<state_maintenance_check>();
    case state_type::SERVER_SAVE_DATA_LOAD: return std::make_shared<state_server_save_data_load>();
    case state_type::INPUT_READY: return std::make_shared<state_input_ready>();
    default: return nullptr;
  }
}

}  // namespace ns_scene_login
